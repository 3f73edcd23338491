#pragma once
// STAND-IN for the deployment field and its manager: the members the merge grid, the panels and the battle run reach.
// Replace with the full classes.
#include <vector>

#include "battle/Gun.h"
#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"

namespace gg {

class EquipmentDeployment : public engine::Behaviour {
public:
    /// The guns mounted in this battle, in slot order.
    std::vector<engine::Ref<Gun>> currentGunItems;
    /// The field's guns and slots; hidden when the battle is left.
    engine::Ref<engine::GameObject> equipmentObj;
    /// Pause flags read by the bullets.
    bool isPause = false;
    bool isResume = false;

    void ResetGun() { currentGunItems.clear(); }
    void PauseGun() {
        isPause = true;
        isResume = false;
    }
    void ResumeGun() {
        isPause = false;
        isResume = true;
    }
};

class EquipmentDeploymentManager : public Singleton<EquipmentDeploymentManager> {
public:
    engine::Ref<EquipmentDeployment> equipmentDeployment;
    /// The vertical scale that turns attack distances into world units.
    float directionY = 0;

    /// Mounts the carried equipment at battle start.
    void EnterBattle(const std::vector<Equipment>& /*equipmentsList*/) {}
    /// The merge effect at `target`'s position.
    void CreateSynthesisEquipmentEffect(engine::Transform* /*target*/) {}
};

}  // namespace gg
