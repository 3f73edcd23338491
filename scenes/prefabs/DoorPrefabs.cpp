/*
 * Registers one door template under three map keys, such as "HospitalDoor". Each door is a
 * FurnitureManager with a sprite and a hidden fire child.
 */
#include "scenes/prefabs/DoorPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

namespace {

// Adds a renderer on the "Floor" layer, where the higher order draws on top: the fire's 3 covers
// the door's 2.
engine::SpriteRenderer* Look(engine::GameObject& go, const char* sprite, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSortingLayerName("Floor");
    renderer->sortingOrder = order;
    return renderer;
}

void BuildDoor(engine::GameObject& root) {
    auto* door = root.AddComponent<FurnitureManager>();
    door->furnitureName = "Door";
    door->selfSpriteRender = Look(root, "Door", 2);
    engine::GameObject* fire = engine::GameObject::Create("fire", root.transform());
    fire->transform()->SetLocalPosition({0, 0.4f, 0});
    Look(*fire, "Door_Fire", 3);
    // The fire starts inactive, so a door shows no flames until other code activates this child.
    fire->SetActive(false);
}

}  // namespace

void RegisterDoorPrefabs() {
    for (const char* map : {"Hospital", "Hamburger", "Factory"})
        engine::PrefabRegistry::Register(std::string(map) + "Door", BuildDoor);
}

}  // namespace gg
