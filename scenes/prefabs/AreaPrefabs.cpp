#include "scenes/prefabs/AreaPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/CreateAreaManager.h"
#include "progression/FactoryArea.h"
#include "progression/HospitalArea.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kAreas = 10;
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

/// The areas and decorations every map has: `decorations` of them, decoration i in the area that opens after the
/// stages that show it, at its upper edge or, once every area has one, its lower edge. `look` names the map's
/// placeholder sprites ("Area_Zone<look>", "Area_Barrier<look>").
void FillAreas(AreaManagerBase& area, GameObject& root, int decorations, const std::string& look) {
    GameObject* areas = GameObject::Create("Areas", root.transform());
    for (int i = 0; i < kAreas; ++i) {
        GameObject* zone = SpriteObject("Area-" + std::to_string(i), areas->transform(), ("Area_Zone" + look).c_str(),
                                        prefab::Layer::Floor, 0, AreaCentre(i));
        auto* renderer = zone->GetComponent<engine::SpriteRenderer>();
        renderer->drawMode = engine::SpriteDrawMode::Sliced;
        renderer->size = {kAreaWidth - 0.1f, kAreaHeight - 0.1f};
        zone->SetActive(false);
        area.areaList.emplace_back(zone);
    }
    GameObject* list = GameObject::Create("TemporaryAppearance", root.transform());
    for (int i = 0; i < decorations; ++i) {
        const int inArea = 1 + i % (kAreas - 1);
        Vector3 at = AreaCentre(inArea);
        at.y += (i / (kAreas - 1)) == 0 ? 0.5f : -0.5f;
        GameObject* deco = SpriteObject("TemporaryAppearance-" + std::to_string(i), list->transform(),
                                        ("Area_Barrier" + look).c_str(), prefab::Layer::Furniture, 0, at);
        deco->SetActive(false);
        area.temporaryAppearance.emplace_back(deco);
    }
}

/// Stage-opening effects: effect i in the area stage i + 1 opens.
void FillFires(std::vector<engine::Ref<GameObject>>& fires, GameObject& root, int count) {
    GameObject* group = GameObject::Create("ParticleFire", root.transform());
    for (int i = 0; i < count; ++i) {
        GameObject* fire = SpriteObject("ParticleFire-" + std::to_string(i), group->transform(), "Area_Fire",
                                        prefab::Layer::Effects, 0, AreaCentre(i + 1));
        fire->SetActive(false);
        fires.emplace_back(fire);
    }
}

}  // namespace

HospitalArea* BuildHospitalAreas(engine::Transform* parent) {
    GameObject* root = GameObject::Create("HospitalArea", parent);
    auto* area = root->AddComponent<HospitalArea>();
    FillAreas(*area, *root, 11, "");

    GameObject* special =
        SpriteObject("Special", root->transform(), "Area_Special", prefab::Layer::Furniture, 0, AreaCentre(4));
    special->SetActive(false);
    area->special = special;
    FillFires(area->particleFire, *root, 8);

    GameObject* doorParent = GameObject::Create("HospitalDoorParent", root->transform());
    doorParent->transform()->SetPosition({0, kFloorBottom, 0});
    area->hospitalDoorParent = doorParent->transform();
    return area;
}

CreateAreaManager* BuildHamburgerAreas(engine::Transform* parent) {
    GameObject* root = GameObject::Create("HamburgerArea", parent);
    auto* area = root->AddComponent<CreateAreaManager>();
    // The stage table names decorations 0 to 18 and effects 0 to 6.
    FillAreas(*area, *root, 19, "_Hamburger");
    FillFires(area->particleFire, *root, 7);
    return area;
}

FactoryArea* BuildFactoryAreas(engine::Transform* parent) {
    GameObject* root = GameObject::Create("FactoryArea", parent);
    auto* area = root->AddComponent<FactoryArea>();
    // The stage table names decorations 0 to 12; the factory lights no effects.
    FillAreas(*area, *root, 13, "_Factory");
    return area;
}

}  // namespace gg
