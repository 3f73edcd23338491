#pragma once
// The waiter's carry point: the items it carries are its children and lie on its stack, top last. The count the
// machines check against the waiter's capacity is `currentResCount`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class Waiter;

class WaiterResource : public engine::Behaviour {
public:
    engine::Ref<Waiter> waiter;
    std::vector<engine::Ref<engine::GameObject>> resourcesStack;
    int currentResCount = 0;
    std::string resName;

    void Awake() override;

    /// One item of pool `resourceIndex` flies from `initalTransform` onto the stack.
    void AddResource(int resourceIndex, engine::Transform* initalTransform);
    /// The same from a position read before the giver's item went back to its pool (which may hand it out again).
    void AddResourceFrom(int resourceIndex, const engine::Vector3& from);
    /// Pops the top item back to its pool.
    void RemoveResource(int index);
    /// Throws the top item into garbage bin `index`; the count is 0 afterwards.
    void CleanGarbage(int index);
    /// Pops the top item still alive (null when none).
    engine::GameObject* Pop();
};

}  // namespace gg
