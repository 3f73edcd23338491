#pragma once
// STAND-IN for the counter upgrade manager of the build and upgrade panels: only what the furniture base calls. It
// records the requests so that the furniture flow is observable; the full class fills the tips and opens the panel.
// Replace with the full class.
#include <string>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class CounterUpgradeManager : public Singleton<CounterUpgradeManager> {
public:
    bool isFirstUpgrade = false;
    bool isAddStarCount = false;
    /// The upgrade also adds a cashier once a look is chosen (set by a paid upgrade panel).
    bool isAddCasher = false;
    /// Visited by the camera after the next look choice (set by the guided start).
    std::string lookAtObjectName;
    /// The panel's root.
    engine::Ref<engine::GameObject> counterUpgradePanel;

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
