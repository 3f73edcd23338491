#pragma once
// STAND-IN for the counter upgrade manager of the build and upgrade panels: only what the furniture base calls. It
// records the requests so that the furniture flow is observable; the full class fills the tips and opens the panel.
// Replace with the full class.
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class CounterUpgradeManager : public Singleton<CounterUpgradeManager> {
public:
    bool isFirstUpgrade = false;
    bool isAddStarCount = false;

    /// The piece whose tips were last asked for.
    engine::Ref<engine::GameObject> lastTipObject;
    /// The last panel request: piece, highlight, level.
    engine::Ref<engine::GameObject> lastPanelObject;
    bool lastPanelSelected = false;
    int lastPanelLevel = 0;

    void OpenTip(engine::GameObject* obj) { lastTipObject = obj; }
    void OpenCounterUpgradePanel(engine::GameObject* obj, bool isSelected, int level) {
        lastPanelObject = obj;
        lastPanelSelected = isSelected;
        lastPanelLevel = level;
    }
};

}  // namespace gg
