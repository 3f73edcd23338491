#pragma once
// STAND-IN for the pause, game-over and clearance panels: one panel that halts the battle while open, with a
// continue button (pause only) and a button that leaves the battle back to the deployment panel. Replace with the
// full class (reward rows, ranking, the clearance's way back to the restaurant).
#include <string>
#include <vector>

#include "battle/BattleFreeze.h"
#include "battle/CombatDeploymentManager.h"
#include "battle/ZombieSpawner.h"
#include "data/SharedRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

class BattlePausePanel : public engine::Behaviour {
public:
    enum class Kind { None, Pause, GameOver, Clearance };

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::Button> btn_Leave;
    /// One row per reward kind, hidden until a reward of its kind is shown.
    std::vector<engine::Ref<engine::GameObject>> rewardItemList;
    Kind kind = Kind::None;

    void Start() override {
        if (engine::Button* b = btn_Continue.Get()) b->onClick.AddListener([this] { BtnContinueOnClick(); });
        if (engine::Button* b = btn_Leave.Get()) b->onClick.AddListener([this] { BtnLeaveOnClick(); });
    }

    void OpenPausePanel(const std::vector<RewardData>& /*totalReward*/,
                        const std::vector<EquipmentRankingData>& /*ranking*/) {
        Open(Kind::Pause, "Pause");
    }
    void OpenGameOverPanel(const std::vector<RewardData>& /*totalReward*/,
                           const std::vector<EquipmentRankingData>& /*ranking*/) {
        Open(Kind::GameOver, "Defeat");
    }
    void OpenClearancePanel(const std::vector<RewardData>& /*totalReward*/,
                            const std::vector<EquipmentRankingData>& /*ranking*/) {
        Open(Kind::Clearance, "Victory");
    }

    void BtnContinueOnClick() {
        Close();
        BattleFreeze::Unfreeze();
    }
    /// Ends the battle and goes back to the deployment panel.
    void BtnLeaveOnClick() {
        Close();
        if (ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance())
            if (ZombieSpawner* spawner = zombies->zombieSpawner.Get()) spawner->ExitBattle();
        if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->ExitBattle();
        if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance())
            deployment->BackCombatDeploymentPanel();
    }

private:
    void Open(Kind opened, const char* title) {
        kind = opened;
        gameObject()->SetActive(true);
        if (engine::Text* text = text_Title.Get()) text->text = title;
        if (engine::Button* b = btn_Continue.Get()) b->gameObject()->SetActive(opened == Kind::Pause);
        BattleFreeze::Freeze();
    }
    void Close() {
        kind = Kind::None;
        gameObject()->SetActive(false);
    }
};

}  // namespace gg
