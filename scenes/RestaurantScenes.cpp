// The three restaurant scenes. Their furniture is built at run time by the scene-content loader from the map's
// layout tables; what stands here is what every restaurant has: the floor, the player, the registry of the scene's
// managers and the loader. The camera is the persistent main camera of the start scene.
#include <string>

#include "actors/ArrowRotation.h"
#include "actors/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "progression/AAPackLoader.h"
#include "progression/AllObjectManager.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "scenes/Scenes.h"

namespace gg::scenes {

namespace {

using namespace engine;

struct MapLook {
    const char* floorSprite;
    const char* templatePrefix;
};

MapLook LookOf(int buildIndex) {
    switch (buildIndex) {
        case kHamburgerScene:
            return {"Floor_Hamburger", "Hamburger"};
        case kFactoryScene:
            return {"Floor_Factory", "Factory"};
        default:
            return {"Floor_Hospital", "Hospital"};
    }
}

SpriteRenderer* AddSprite(GameObject* go, const char* sprite, const char* layer, int order) {
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSortingLayerName(layer);
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

void BuildRestaurantScene(Scene& /*scene*/, int buildIndex) {
    const MapLook look = LookOf(buildIndex);

    GameObject* floor = GameObject::Create("Floor");
    auto* floorSprite = AddSprite(floor, look.floorSprite, "Background", 0);
    floorSprite->drawMode = SpriteDrawMode::Sliced;
    floorSprite->size = {5.2f, 9.2f};

    GameObject* furniture = GameObject::Create("Furniture");

    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    auto* controller = player->AddComponent<PlayerController>();
    AddSprite(player, "Player", "Characters", 0);
    GameObject* arrow = GameObject::Create("ArrowRotation", player->transform());
    controller->arrowRotation = arrow->AddComponent<ArrowRotation>();

    GameObject* registry = GameObject::Create("AllObjectManager");
    auto* objects = registry->AddComponent<AllObjectManager>();
    objects->propsSpawner = registry->AddComponent<PropsSpawner>();
    objects->randomPropsManager = registry->AddComponent<RandomPropsManager>();

    GameObject* loaderObj = GameObject::Create("AAPackLoader");
    auto* loader = loaderObj->AddComponent<AAPackLoader>();
    loader->mapName = look.templatePrefix;
    loader->mapIndex = std::to_string(buildIndex);
    loader->furnitureTran = furniture->transform();
}

}  // namespace gg::scenes
