#pragma once
// The kills of one battle: an "X n" counter that grows and changes colour by stage, a bonus at the tenth kill, and
// the next unclaimed kill-streak step once its kill count is reached, at most one per kill. Both rewards spend the
// day's allowance; with none left the counter still runs and nothing is claimed.
//
// The day's steps and the allowance live in the map's save, which sits above the battle; the scene hands them over
// through `killStreakRewards` and `canGetRewardAmount` (none installed: no step and no allowance).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace gg {

class KillTipManager : public Singleton<KillTipManager> {
public:
    static constexpr int kBonusKill = 10;
    static constexpr int kBonusGoodsId = 40008;

    int currentKillAmount = 0;
    int currentKillStage = 0;
    /// The pending step: its id, the kills it needs and its reward "id|count".
    int killRewardId = 0;
    int killCondition = 0;
    std::string killReward;
    /// No unclaimed step is left.
    bool killConditionMet = false;
    engine::Ref<engine::Text> text_KillAmount;
    engine::Ref<engine::Text> text_KillTip;
    /// Kill counts that raise the stage, ascending.
    std::vector<int> killStageAmountList;
    /// Counter font size per stage: one more entry than the thresholds.
    std::vector<int> killStageFontSizeList;
    std::vector<engine::VerticalGradient> killStageGradientList;
    engine::Ref<engine::GameObject> rewardPanel;
    /// Marks the tenth-kill bonus and the streak reward in the pop-up.
    engine::Ref<engine::GameObject> reward01;
    engine::Ref<engine::GameObject> reward02;

    std::function<std::vector<std::shared_ptr<KillStreakRewardsData>>*()> killStreakRewards;
    std::function<int*()> canGetRewardAmount;

    /// Joins the battle run (which resets it at each battle) and counts the spawner's kills.
    void Start() override;

    void EnterBattle();
    void KillEnemy();
    /// The first unclaimed step in list order becomes pending; with none, `killConditionMet`.
    void GetKillStreakRewardsData();
    void SetKillStreakRewardsData(int id, int isGet);

    /// Money and diamonds to the battle screen, blueprints and fragments to their lists, other goods to the goods.
    static void Grant(int id, int count);

private:
    void ShowStage();
    static void UpgradeSound();
};

}  // namespace gg
