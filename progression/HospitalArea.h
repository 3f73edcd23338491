#pragma once
// The hospital map's area controller. Its `special` object is shown only at stages 3 and 4, and the doors the scene
// loader creates are put under `hospitalDoorParent`.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "progression/AreaManagerBase.h"

namespace gg {

class HospitalArea : public AreaManagerBase {
public:
    HospitalArea();

    /// Parent of the hospital's doors.
    engine::Ref<engine::Transform> hospitalDoorParent;
    /// Effect objects the guided start switches on when a stage opens.
    std::vector<engine::Ref<engine::GameObject>> particleFire;
    engine::Ref<engine::GameObject> special;

    /// Hides `special`, then every temporary decoration.
    void SetTemporaryAppearanceClose() override;
    /// Shows temporary decoration `index` when the list has it.
    void SetTemporaryAppearanceActive(int index) { ShowTemporaryAppearance(index); }

    static const AreaStageTable& Stages();

protected:
    void ShowSpecial() override;
};

}  // namespace gg
