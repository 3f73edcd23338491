/*
 * Loads twelve layout tables and turns a kind, skin row and stack number into a local position.
 * LoadData fills the lists in the background, so a lookup can come before its table. The four
 * public lookups differ only in the vehicle they pass to Lookup, which picks the list through
 * SceneList and the spacing through Step. Scenes and vehicles are plain indexes, so their order
 * must agree in the name tables, both list arrays and the Step values.
 */
#include "restaurant/FoodPointController.h"

#include <array>

#include "core/ResourceLoader.h"
#include "data/AppConfig.h"
#include "data/DataChange.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"

namespace gg {

namespace {

// The positions here are the scene numbers that AppConfig::MapFlagIndex is expected to answer; a
// negative answer means no scene.
const char* const kScenes[] = {"Hospital", "Hamburger", "Factory"};
const char* const kVehicles[] = {"NoVehicle", "WheelVehicle", "CarVehicle", "DuckVehicle"};

int ActiveSceneIndex() {
    return AppConfig::MapFlagIndex();
}

}  // namespace

void FoodPointController::Start() {
    LoadData();
}

bool FoodPointController::ParsePoints(std::string_view text, PointList& out) {
    // Parsing into a separate list means that an unreadable text leaves the table in use
    // untouched.
    PointList parsed;
    if (!engine::FromJsonText(text, parsed)) return false;
    out = std::move(parsed);
    return true;
}

void FoodPointController::LoadData() {
    std::array<PointList*, 12> lists = {
        &hospital_noVehiclePoint,   &hospital_wheelVehiclePoint, &hospital_carVehiclePoint,
        &hospital_duckVehiclePoint, &hamburger_noVehiclePoint,   &hamburger_wheelVehiclePoint,
        &hamburger_carVehiclePoint, &hamburger_duckVehiclePoint, &factory_noVehiclePoint,
        &factory_wheelVehiclePoint, &factory_carVehiclePoint,    &factory_duckVehiclePoint};
    engine::Ref<FoodPointController> self = this;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Four vehicles per scene: i = 6 gives scene 1 and vehicle 2, so
        // "ExcelConfig/Point_Hamburger_CarVehicle", which belongs to the seventh list above.
        const std::string path = std::string("ExcelConfig/Point_") + kScenes[i / 4] + "_" + kVehicles[i % 4];
        // The pointer is only followed while the controller lives; the Ref says whether it does.
        PointList* target = lists[i];
        ResourceLoader::LoadResourceAsync(path, [self, target, path](std::shared_ptr<engine::TextAsset> asset) {
            if (!self || !asset) return;
            if (!ParsePoints(asset->text, *target)) engine::Log::Error("[FoodPointController] unreadable {}", path);
        });
    }
}

const FoodPointController::PointList* FoodPointController::SceneList(Vehicle vehicle) const {
    const std::array<const PointList*, 12> lists = {
        &hospital_noVehiclePoint,   &hospital_wheelVehiclePoint, &hospital_carVehiclePoint,
        &hospital_duckVehiclePoint, &hamburger_noVehiclePoint,   &hamburger_wheelVehiclePoint,
        &hamburger_carVehiclePoint, &hamburger_duckVehiclePoint, &factory_noVehiclePoint,
        &factory_wheelVehiclePoint, &factory_carVehiclePoint,    &factory_duckVehiclePoint};
    const int scene = ActiveSceneIndex();
    // This has to come before the cast, which would turn a negative index into a huge one. For
    // scene 2 and Wheel the index is 2 * 4 + 1 = 9, factory_wheelVehiclePoint.
    if (scene < 0) return nullptr;
    return lists[static_cast<std::size_t>(scene * 4 + static_cast<int>(vehicle))];
}

// The height one item adds to the pile. Kinds 0 and 4 have one value per scene, in scene order, so
// kind 0 in scene 1 gives 0.19; garbage and packed boxes use the same step everywhere.
float FoodPointController::Step(int typeIndex) {
    const int scene = ActiveSceneIndex();
    if (scene < 0) return 0;
    switch (typeIndex) {
        case 0:
            return std::array<float, 3>{0.15f, 0.19f, 0.115f}[static_cast<std::size_t>(scene)];
        case 1:
        case 3:
            return 0.25f;
        case 4:
            return std::array<float, 3>{0.23f, 0.23f, 0.285f}[static_cast<std::size_t>(scene)];
        default:
            return 0;
    }
}

engine::Vector3 FoodPointController::Lookup(Vehicle vehicle, int typeIndex, int skinIndex, int childCount) const {
    const PointList* list = SceneList(vehicle);
    const float step = Step(typeIndex);
    // Step answers an exact 0 for kinds without a layout, so the comparison is reliable. It also
    // keeps kind 2 and unknown kinds from reaching the default case below, which would read the
    // ice cream cell.
    if (!list || step == 0) return {};
    // A table that has not arrived yet is empty, so each skin index fails here.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(list->size())) {
        engine::Log::Warn("[FoodPointController] no point row {} (table has {} rows)", skinIndex, list->size());
        return {};
    }
    const DataCollection::ResourcesPoint& row = (*list)[static_cast<std::size_t>(skinIndex)];
    const std::string* cell = nullptr;
    switch (typeIndex) {
        case 0:
            cell = &row.Burger;
            break;
        case 1:
            cell = &row.GarBage;
            break;
        case 3:
            cell = &row.PackBox;
            break;
        default:
            cell = &row.IceCream;
            break;
    }
    const auto bar = cell->find('|');
    if (bar == std::string::npos) {
        engine::Log::Warn("[FoodPointController] point cell \"{}\" of row {} is not \"x|y\"", *cell, skinIndex);
        return {};
    }
    const std::string_view text(*cell);
    const engine::Vector2 xy =
        DataCollection::DataChange::StringReturnVector2(text.substr(0, bar), text.substr(bar + 1));
    // The cell gives the place of item 0 and the pile grows upward from it: a y of 0.5 with step
    // 0.19 puts item number 2 at 0.88.
    return {xy.x, xy.y + static_cast<float>(childCount) * step, 0};
}

engine::Vector3 FoodPointController::GetSceneResourceNoVehiclePoint(int typeIndex, int skinIndex,
                                                                    int childCount) const {
    return Lookup(Vehicle::No, typeIndex, skinIndex, childCount);
}
engine::Vector3 FoodPointController::GetSceneResourceWheelVehiclePoint(int typeIndex, int skinIndex,
                                                                       int childCount) const {
    return Lookup(Vehicle::Wheel, typeIndex, skinIndex, childCount);
}
engine::Vector3 FoodPointController::GetSceneResourceCarVehiclePoint(int typeIndex, int skinIndex,
                                                                     int childCount) const {
    return Lookup(Vehicle::Car, typeIndex, skinIndex, childCount);
}
engine::Vector3 FoodPointController::GetSceneResourceDuckVehiclePoint(int typeIndex, int skinIndex,
                                                                      int childCount) const {
    return Lookup(Vehicle::Duck, typeIndex, skinIndex, childCount);
}

}  // namespace gg
