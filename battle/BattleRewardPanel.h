#pragma once
// The rewards a battle collected so far, one row per goods id that can drop, on the pause, game-over and clearance
// panels. The rows only show: every reward was granted when it dropped.
#include <vector>

#include "data/SharedRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace gg {

class BattleRewardItem : public engine::Behaviour {
public:
    /// The goods id this row shows, fixed by the scene.
    int rewardID = 0;
    int totalRewardCount = 0;
    engine::Ref<engine::Text> text_RewardItemCount;

    /// Shows the row with `count` in plain decimal.
    void SetReward(int count);
    /// Shows the row with `count` in the currency form ("1.2K"), as the offline rewards show it.
    void GetReward(int count);
};

class BattleRewardPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<BattleRewardItem>> rewardItemList;

    /// Hides every row, then shows each row whose id is among `rewards` with that reward's count.
    void SetItem(const std::vector<RewardData>& rewards);
    void CloseItem();
};

}  // namespace gg
