/*
 * Counts the kills of a battle, shows the streak counter in growing stages and pays out streak
 * rewards. Start hooks KillEnemy into the zombie spawner, and EnterBattle resets the count and
 * stage for a new battle. KillEnemy then does the work per kill: it updates the counter, pays the
 * bonus and, if due, the next streak step. Both payouts draw on one shared allowance, reached
 * through a pointer, so spending it here changes the owner's value.
 */
#include "battle/KillTipManager.h"

#include <algorithm>

#include "battle/BattleMainManager.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "data/DataChange.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void KillTipManager::Start() {
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->killTipManager = this;
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    ZombieSpawner* spawner = zombies ? zombies->zombieSpawner.Get() : nullptr;
    if (!spawner) return;
    engine::Ref<KillTipManager> self(this);
    // The spawner may outlive this component, so the callback holds a Ref and does nothing once it
    // is gone.
    spawner->killEnemy = [self] {
        if (KillTipManager* tips = self.Get()) tips->KillEnemy();
    };
}

void KillTipManager::EnterBattle() {
    currentKillAmount = 0;
    currentKillStage = 0;
    if (engine::Text* counter = text_KillAmount.Get()) counter->text = "X0";
    ShowStage();
    // Both texts stay hidden until the first kill shows them.
    Show(text_KillAmount, false);
    Show(text_KillTip, false);
    GetKillStreakRewardsData();
}

// The font size and gradient lists are checked separately because they may differ in length; a
// stage beyond a list keeps the look last set from it.
void KillTipManager::ShowStage() {
    const auto stage = static_cast<std::size_t>(currentKillStage);
    if (engine::Text* counter = text_KillAmount.Get(); counter && stage < killStageFontSizeList.size())
        counter->fontSize = static_cast<float>(killStageFontSizeList[stage]);
    if (stage >= killStageGradientList.size()) return;
    for (engine::Text* text : {text_KillAmount.Get(), text_KillTip.Get()})
        if (text) text->gradient = killStageGradientList[stage];
}

// Picks the first step in list order that has not been taken, so the list should run from the
// lowest condition to the highest. With no list or nothing left, killConditionMet becomes true,
// which KillEnemy reads as "nothing more to pay".
void KillTipManager::GetKillStreakRewardsData() {
    const auto* steps = killStreakRewards ? killStreakRewards() : nullptr;
    if (steps)
        for (const auto& step : *steps)
            if (step && step->IsGet == 0) {
                killReward = step->Reward;
                killRewardId = step->ID;
                killCondition = step->KillCondition;
                killConditionMet = false;
                return;
            }
    killConditionMet = true;
}

void KillTipManager::SetKillStreakRewardsData(int id, int isGet) {
    auto* steps = killStreakRewards ? killStreakRewards() : nullptr;
    if (!steps) return;
    for (const auto& step : *steps)
        if (step && step->ID == id) step->IsGet = isGet;
}

void KillTipManager::UpgradeSound() {
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->isOpenSoundEffects) audio->PlayUpgradeSound();
}

// The first two ids go to the battle screen and need no ResourceData, so they are tested before
// the check for it. After that the range decides: 41500 is added as a blueprint, 42000 and above
// as a fragment, and the rest, such as 40003 or 41000, as a plain reward.
void KillTipManager::Grant(int id, int count) {
    ResourceData* resources = ResourceData::Instance();
    BattleMainManager* screen = BattleMainManager::Instance();
    if (id == 40001) {
        if (screen) screen->UpdateEndMoney(count);
    } else if (id == 40002) {
        if (screen) screen->UpdateDiamondText(count);
    } else if (!resources) {
        engine::Log::Warn("kill reward {} x {} with no owned resources to take it", id, count);
    } else if (id >= 41001 && id <= 41999) {
        resources->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{id, count}));
    } else if (id >= 42000) {
        resources->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{id, count}));
    } else {
        resources->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
    }
}

void KillTipManager::KillEnemy() {
    // Switching the texts off and on again gives them a fresh enable on each kill, even when they
    // are already showing.
    Show(text_KillAmount, false);
    Show(text_KillTip, false);
    Show(text_KillAmount, true);
    Show(text_KillTip, true);
    currentKillAmount += 1;
    if (engine::Text* counter = text_KillAmount.Get()) counter->text = "X" + std::to_string(currentKillAmount);
    // The list holds the kill count that ends each stage. With 5 and 10 in it, the fifth kill
    // moves stage 0 to 1 and the tenth moves it to 2, where the size check stops further growth.
    if (static_cast<std::size_t>(currentKillStage) < killStageAmountList.size() &&
        currentKillAmount >= killStageAmountList[static_cast<std::size_t>(currentKillStage)])
        currentKillStage += 1;
    ShowStage();

    int* allowance = canGetRewardAmount ? canGetRewardAmount() : nullptr;
    bool soundPlayed = false;
    if (currentKillAmount == kBonusKill && allowance && *allowance > 0) {
        Show(rewardPanel, true);
        Grant(kBonusGoodsId, 1);
        *allowance -= 1;
        Show(reward01, true);
        UpgradeSound();
        soundPlayed = true;
    }
    // The step is read again on each kill, so changes to the list made elsewhere are picked up.
    GetKillStreakRewardsData();
    // The allowance is tested again because the bonus above may have used the last of it; the step
    // then stays untaken and can be paid on a later kill. At most one step is paid per kill, even
    // if several conditions are met.
    if (allowance && *allowance > 0 && !killConditionMet && currentKillAmount >= killCondition) {
        // A reward "40001|50" becomes Grant(40001, 50). Without the bar the method leaves before
        // the allowance is spent or the step marked, so the same step comes up again on the next
        // kill.
        const std::size_t bar = killReward.find('|');
        if (bar == std::string::npos) {
            engine::Log::Error("kill streak {}: the reward \"{}\" is not \"id|count\"", killRewardId, killReward);
            return;
        }
        Show(rewardPanel, true);
        Grant(DataCollection::DataChange::StringReturnInt(killReward.substr(0, bar)),
              DataCollection::DataChange::StringReturnInt(killReward.substr(bar + 1)));
        *allowance -= 1;
        Show(reward02, true);
        // One kill plays the sound once, even if it earns both rewards.
        if (!soundPlayed) UpgradeSound();
        // The step must be marked before the list is read again; otherwise the same step would be
        // found and paid once more on the next kill.
        SetKillStreakRewardsData(killRewardId, 1);
        GetKillStreakRewardsData();
    }
}

}  // namespace gg
