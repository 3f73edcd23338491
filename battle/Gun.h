#pragma once
// STAND-IN for a mounted gun and its character slot: the members the merge grid and the airdrops reach. Replace with
// the full classes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "equipment/SmallItem.h"

namespace engine {
class Text;
}  // namespace engine

namespace gg {

class BattleItem;
class Gun;

/// One character slot of the deployment field.
class EquipmentDeploymentItem : public engine::Behaviour {
public:
    int index = 0;
    engine::Ref<Gun> gun;
    /// Shown for a moment when a merge raises the gun's grade.
    engine::Ref<engine::Text> textUp;
    engine::Ref<engine::GameObject> upParticle;
};

class Gun : public engine::Behaviour {
public:
    /// The gun holds its equipment and can fire.
    bool isEquipmentLoaded = false;
    /// The kind id this gun object serves.
    int equipmentTypeId = 0;
    /// `ID` of the mounted equipment.
    int equipmentId = 0;
    /// Battle grade.
    int level = 1;
    engine::Ref<SmallItem> smallItem;
    engine::Ref<EquipmentDeploymentItem> deploymentItem;

    /// Recomputes the derived values after `level` changed.
    void Refresh() {}
    /// A grid item was dropped on the gun while it was empty.
    void EquipmentLoaded(BattleItem& battleItem);
};

}  // namespace gg
