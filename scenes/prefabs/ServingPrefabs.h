#pragma once
// Builders of the furniture triggers the player's own collider acts on (serving spots, offices, toilets, the skin
// room) and of the serving-spot marker. Furniture templates call them; a scene can too.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "restaurant/furniture/ColliderComp.h"

namespace gg {

class CirCleCollider;

struct FurnitureTriggerDef {
    ColliderActionType type = ColliderActionType::None;
    std::string name = "Trigger";
    /// Relative to the furniture.
    engine::Vector3 local{};
    engine::Vector2 size{1, 1};
};

/// A box trigger with its ColliderComp, two levels below `furniture` (Furniture/Serving/<name>) where the player's
/// collider looks for the furniture. Answers the trigger object.
engine::GameObject* AddFurnitureTrigger(engine::GameObject& furniture, const FurnitureTriggerDef& def);
/// The serving-spot marker on `where`, normal look "ServeCircle", lit look "ServeCircleIn".
CirCleCollider* AddServingCircle(engine::GameObject& where);

}  // namespace gg
