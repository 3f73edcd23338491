#pragma once
// A group of object pools on the battle screen, found by position or by the name of their template: the grid items,
// the zombies and their drops, the bullets and the gun effects each come from such a group.
//
// Pool names are chosen so that one pool matches each pooled object; names are compared without the "(Clone)"
// that an instantiated copy carries.
#include <string_view>
#include <vector>

#include "core/PoolTool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class SynthesisEquipmentPools : public engine::Behaviour {
public:
    /// In the order the scene gives.
    std::vector<engine::Ref<PoolTool>> poolTools;

    /// Rebuilds every pool, in list order.
    void Init();
    void Clear();
    /// An active object of pool `index`, its "(Clone)" suffix removed; null (logged) for a pool that is not there.
    engine::GameObject* GetObjectFromPoolWithIndex(int index);
    /// An object of the first pool whose template name contains `name`; null when none matches.
    engine::GameObject* GetObjectFromPoolWithName(std::string_view name);
    /// Every pool whose template name contains the object's name takes it back; an object no pool matches keeps its
    /// state.
    void ReturnObjectToPool(engine::GameObject* obj);

private:
    static std::string PoolName(const PoolTool& pool);
};

}  // namespace gg
