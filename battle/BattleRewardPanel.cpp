/*
 * Fills reward rows by matching ids: a matching row turns its own object on, keeps the count and
 * writes it as text, so the panel only has to hide the rows beforehand.
 */
#include "battle/BattleRewardPanel.h"

#include <string>

#include "data/StringUtils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace gg {

void BattleRewardItem::SetReward(int count) {
    gameObject()->SetActive(true);
    totalRewardCount = count;
    if (engine::Text* text = text_RewardItemCount.Get()) text->text = std::to_string(count);
}

void BattleRewardItem::GetReward(int count) {
    gameObject()->SetActive(true);
    totalRewardCount = count;
    if (engine::Text* text = text_RewardItemCount.Get())
        text->text = DataCollection::StringUtils::FormatCurrency(count, 1);
}

void BattleRewardPanel::SetItem(const std::vector<RewardData>& rewards) {
    CloseItem();
    for (const auto& ref : rewardItemList) {
        BattleRewardItem* row = ref.Get();
        if (!row) continue;
        // The search goes on after a match, so when an id occurs twice in `rewards` the later
        // entry wins: counts of 5 and then 3 leave the row at 3.
        for (const RewardData& reward : rewards)
            if (reward.rewardID == row->rewardID) row->SetReward(reward.rewardCount);
    }
}

void BattleRewardPanel::CloseItem() {
    for (const auto& ref : rewardItemList)
        if (BattleRewardItem* row = ref.Get()) row->gameObject()->SetActive(false);
}

}  // namespace gg
