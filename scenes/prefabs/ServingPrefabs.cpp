/*
 * Hangs box triggers under one shared "Serving" child of a furniture, each carrying its action
 * type in a ColliderComp, and dresses an object as a serving marker by handing its new renderer
 * and two sprite names to a CirCleCollider.
 */
#include "scenes/prefabs/ServingPrefabs.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/furniture/CirCleCollider.h"

namespace gg {

engine::GameObject* AddFurnitureTrigger(engine::GameObject& furniture, const FurnitureTriggerDef& def) {
    engine::Transform* group = furniture.transform()->Find("Serving");
    // The group is made by the first trigger and found again by later ones, so one furniture's
    // triggers end up as siblings.
    if (!group) group = engine::GameObject::Create("Serving", furniture.transform())->transform();
    engine::GameObject* trigger = engine::GameObject::Create(def.name, group);
    trigger->transform()->SetLocalPosition(def.local);
    auto* box = trigger->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = def.size;
    trigger->AddComponent<ColliderComp>()->mColliderActionType = def.type;
    return trigger;
}

CirCleCollider* AddServingCircle(engine::GameObject& where) {
    auto* renderer = where.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "ServeCircle";
    auto* circle = where.AddComponent<CirCleCollider>();
    circle->spriteRenderer = renderer;
    circle->normalSprite = "ServeCircle";
    circle->inSprite = "ServeCircleIn";
    return circle;
}

}  // namespace gg
