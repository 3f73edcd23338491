#include "scenes/prefabs/AreaPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/HospitalArea.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kAreas = 10;
constexpr int kDecorations = 11;
constexpr int kFires = 8;
// The floor in five rows of two areas, opened from the door (bottom) upwards, right before left.
constexpr float kFloorLeft = -7.5f, kFloorBottom = -5.5f, kAreaWidth = 7.5f, kAreaHeight = 2.2f;

Vector3 AreaCentre(int area) {
    const int row = area / 2;
    const int column = area % 2 == 0 ? 1 : 0;
    return {kFloorLeft + kAreaWidth * (static_cast<float>(column) + 0.5f),
            kFloorBottom + kAreaHeight * (static_cast<float>(row) + 0.5f), 0};
}

GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const char* sprite, prefab::Layer layer,
                         int order, Vector3 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    prefab::Look(*go, sprite, layer, order);
    return go;
}

}  // namespace

HospitalArea* BuildHospitalAreas(engine::Transform* parent) {
    GameObject* root = GameObject::Create("HospitalArea", parent);
    auto* area = root->AddComponent<HospitalArea>();

    GameObject* areas = GameObject::Create("Areas", root->transform());
    for (int i = 0; i < kAreas; ++i) {
        GameObject* zone = SpriteObject("Area-" + std::to_string(i), areas->transform(), "Area_Zone",
                                        prefab::Layer::Floor, 0, AreaCentre(i));
        auto* renderer = zone->GetComponent<engine::SpriteRenderer>();
        renderer->drawMode = engine::SpriteDrawMode::Sliced;
        renderer->size = {kAreaWidth - 0.1f, kAreaHeight - 0.1f};
        zone->SetActive(false);
        area->areaList.emplace_back(zone);
    }

    // Decoration i stands in the area that opens after the stages that show it, at its upper edge.
    GameObject* decorations = GameObject::Create("TemporaryAppearance", root->transform());
    for (int i = 0; i < kDecorations; ++i) {
        const int inArea = 1 + i % (kAreas - 1);
        Vector3 at = AreaCentre(inArea);
        at.y += (i / (kAreas - 1)) == 0 ? 0.5f : -0.5f;
        GameObject* deco = SpriteObject("TemporaryAppearance-" + std::to_string(i), decorations->transform(),
                                        "Area_Barrier", prefab::Layer::Furniture, 0, at);
        deco->SetActive(false);
        area->temporaryAppearance.emplace_back(deco);
    }

    GameObject* special =
        SpriteObject("Special", root->transform(), "Area_Special", prefab::Layer::Furniture, 0, AreaCentre(4));
    special->SetActive(false);
    area->special = special;

    GameObject* fires = GameObject::Create("ParticleFire", root->transform());
    for (int i = 0; i < kFires; ++i) {
        GameObject* fire = SpriteObject("ParticleFire-" + std::to_string(i), fires->transform(), "Area_Fire",
                                        prefab::Layer::Effects, 0, AreaCentre(i + 1));
        fire->SetActive(false);
        area->particleFire.emplace_back(fire);
    }

    GameObject* doorParent = GameObject::Create("HospitalDoorParent", root->transform());
    doorParent->transform()->SetPosition({0, kFloorBottom, 0});
    area->hospitalDoorParent = doorParent->transform();
    return area;
}

}  // namespace gg
