/*
 * Turns one panel into the pause, game over or clearance screen and carries out the button that
 * ends it. Each opening goes through NormalOpen, which clears old click actions, freezes the
 * battle and fills the rows, and then binds its own buttons. Give up and collect share a delayed
 * exit to the deployment panel; clearance empties the field on opening and leaves at once when its
 * button is pressed.
 */
#include "battle/BattlePausePanel.h"

#include <utility>

#include "battle/BattleFreeze.h"
#include "battle/BattleMainManager.h"
#include "battle/BattleRewardPanel.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/MultilingualConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentRanking.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

constexpr const char* kTable = "BattleNormalTable";

}  // namespace

// A level that was already advanced maps to itself: 30020 gives 30021, and 30021 stays 30021, so a
// repeated call does not skip a level.
int BattlePausePanel::LevelAfterClearance(int level) {
    // The first two maps go on into the next map's levels; the last map's final level stays.
    if (level == 30020) return 30021;
    if (level == 30070) return 30071;
    return level;
}

// An empty action hides the button. AddListener adds to what is bound, so one action per button
// holds only because NormalOpen strips the old ones first. A missing button is logged only when an
// action was meant for it.
void BattlePausePanel::SetButton(std::size_t index, std::function<void()> action) {
    engine::Button* button = index < buttonList.size() ? buttonList[index].Get() : nullptr;
    if (!button) {
        if (action) engine::Log::Warn("BattlePausePanel: no button {}", index);
        return;
    }
    button->gameObject()->SetActive(static_cast<bool>(action));
    if (action) button->onClick.AddListener(std::move(action));
}

// Removes the actions but leaves the buttons visible.
void BattlePausePanel::StripButtons() {
    for (const auto& ref : buttonList)
        if (engine::Button* button = ref.Get()) button->onClick.RemoveAllListeners();
}

void BattlePausePanel::ShowTitles(bool paused) {
    if (engine::Text* title = text_Pause.Get()) title->gameObject()->SetActive(paused);
    if (engine::Text* title = text_Over.Get()) title->gameObject()->SetActive(!paused);
}

// Must run before the opening binds its buttons, or StripButtons would remove the new actions. It
// does not switch on the panel's own object, which the closing paths switch off.
void BattlePausePanel::NormalOpen(const std::vector<RewardData>& rewards,
                                  const std::vector<EquipmentRankingData>& equipments) {
    StripButtons();
    // Zombies already at the refuge keep attacking under the pause.
    BattleFreeze::Freeze();
    rewardDataList = rewards;
    if (BattleRewardPanel* rows = battleRewardPanel.Get()) rows->SetItem(rewards);
    if (EquipmentRanking* ranking = equipmentRanking.Get()) ranking->SetEquipmentRankingItem(equipments);
}

void BattlePausePanel::OpenPausePanel(const std::vector<RewardData>& rewards,
                                      const std::vector<EquipmentRankingData>& equipments) {
    NormalOpen(rewards, equipments);
    ShowTitles(true);
    SetButton(kContinue, [this] { BtnContinueOnClick(); });
    SetButton(kGiveUpOrLeave, [this] { BtnGameOverOnClick(); });
    SetButton(kCollect, nullptr);
    if (MultilingualConfig* caption = mult_GiveUpOrLeave.Get()) caption->ChangeKey(kGiveUpKey, kTable);
}

void BattlePausePanel::OpenGameOverPanel(const std::vector<RewardData>& rewards,
                                         const std::vector<EquipmentRankingData>& equipments) {
    NormalOpen(rewards, equipments);
    ShowTitles(false);
    SetButton(kContinue, nullptr);
    SetButton(kGiveUpOrLeave, nullptr);
    SetButton(kCollect, [this] { BtnGetRewardOnClick(); });
}

void BattlePausePanel::OpenClearancePanel(const std::vector<RewardData>& rewards,
                                          const std::vector<EquipmentRankingData>& equipments) {
    NormalOpen(rewards, equipments);
    ShowTitles(false);
    SetButton(kContinue, nullptr);
    SetButton(kGiveUpOrLeave, [this] { BtnClearanceOnClick(); });
    SetButton(kCollect, nullptr);
    if (MultilingualConfig* caption = mult_GiveUpOrLeave.Get()) caption->ChangeKey(kLeaveKey, kTable);
    if (ResourceData* resources = ResourceData::Instance()) {
        // The stored level moves when the panel opens, not when its button is pressed.
        const int next = LevelAfterClearance(resources->currentZombieLevelID);
        if (next != resources->currentZombieLevelID)
            engine::Log::Info("battle: cleared; the stored level goes from {} to {}", resources->currentZombieLevelID,
                              next);
        resources->currentZombieLevelID = next;
    }
    // Comes after NormalOpen, which has already passed the rewards to the rows; only the panel's
    // own copy is emptied here.
    ClearField();
}

void BattlePausePanel::ClearField() {
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    if (ZombieSpawner* spawner = zombies ? zombies->zombieSpawner.Get() : nullptr) spawner->ExitBattle();
    rewardDataList.clear();
}

// The click actions stay bound on the hidden panel; the next opening strips them.
void BattlePausePanel::BtnContinueOnClick() {
    BattleFreeze::Unfreeze();
    gameObject()->SetActive(false);
}

void BattlePausePanel::BtnGameOverOnClick() {
    LeaveToDeployment();
}

void BattlePausePanel::BtnGetRewardOnClick() {
    LeaveToDeployment();
}

// Stripping comes first, so the wait starts with no action left to press. The fade object stays on
// for 0.4 s and the switch happens at 0.28 s, so the deployment panel is called up while the fade
// still has about 0.12 s to run.
void BattlePausePanel::LeaveToDeployment() {
    StripButtons();
    if (BattleMainManager* screen = BattleMainManager::Instance()) screen->PlayFadeAnim();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    engine::ActionKit::Delay(kLeaveDelay, [this] {
        // The spawner exits before the equipment manager, and the panel hides itself last.
        ClearField();
        if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->ExitBattle();
        if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance())
            deployment->BackCombatDeploymentPanel();
        gameObject()->SetActive(false);
    }).Start(this);
}

// Needs no ClearField, since OpenClearancePanel has already done that. There is no fade or wait
// either: the panel is hidden and the scene change follows directly.
void BattlePausePanel::BtnClearanceOnClick() {
    StripButtons();
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->ExitBattle();
    gameObject()->SetActive(false);
    HudLink::ClearanceBackToMainScene();
}

}  // namespace gg
