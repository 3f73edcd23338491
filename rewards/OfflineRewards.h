#pragma once
// STAND-IN for the offline-reward panel: the button that opens it and the two offline counts the HUD reads. Replace
// with the full class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class OfflineRewards : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> btn_Offline;
    /// Whole hours of offline time to be paid.
    int timeHour = 0;
    /// Offline seconds not yet paid.
    int timeSeconds = 0;
};

}  // namespace gg
