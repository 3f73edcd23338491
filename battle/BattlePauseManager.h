#pragma once
// Holds the battle's pause panel, which the pause button and the defeat and clearance sequences open.
#include "battle/BattlePausePanel.h"
#include "battle/BattleRewardPanel.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class BattlePauseManager : public Singleton<BattlePauseManager> {
public:
    engine::Ref<BattlePausePanel> pausePanel;

    /// Hides every reward row of the pause panel.
    void Awake() override {
        Singleton::Awake();
        if (isDuplicate()) return;
        if (BattlePausePanel* panel = pausePanel.Get())
            if (BattleRewardPanel* rows = panel->battleRewardPanel.Get()) rows->CloseItem();
    }
};

}  // namespace gg
