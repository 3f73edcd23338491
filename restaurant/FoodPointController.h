#pragma once
// FoodPointController: where the i-th carried item of a kind sits on a character, per scene, vehicle and skin row.
// Twelve layout tables ("ExcelConfig/Point_<Scene>_<Vehicle>") load asynchronously when the controller starts; a
// lookup before its table has arrived, or for a missing row or an unreadable cell, answers the zero vector (logged
// once per table and row), so a carried stack is never placed from garbage.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/DataRows.h"
#include "engine/core/Math.h"

namespace gg {

class FoodPointController : public Singleton<FoodPointController> {
public:
    using PointList = std::vector<DataCollection::ResourcesPoint>;

    PointList hospital_noVehiclePoint;
    PointList hospital_wheelVehiclePoint;
    PointList hospital_carVehiclePoint;
    PointList hospital_duckVehiclePoint;
    PointList hamburger_noVehiclePoint;
    PointList hamburger_wheelVehiclePoint;
    PointList hamburger_carVehiclePoint;
    PointList hamburger_duckVehiclePoint;
    PointList factory_noVehiclePoint;
    PointList factory_wheelVehiclePoint;
    PointList factory_carVehiclePoint;
    PointList factory_duckVehiclePoint;

    void Start() override;
    /// Starts the twelve asynchronous loads; each list is replaced when its asset arrives.
    void LoadData();

    engine::Vector3 GetSceneResourceNoVehiclePoint(int typeIndex, int skinIndex, int childCount) const;
    engine::Vector3 GetSceneResourceWheelVehiclePoint(int typeIndex, int skinIndex, int childCount) const;
    engine::Vector3 GetSceneResourceCarVehiclePoint(int typeIndex, int skinIndex, int childCount) const;
    engine::Vector3 GetSceneResourceDuckVehiclePoint(int typeIndex, int skinIndex, int childCount) const;

    /// Vehicle tables, in the order of the four lookups.
    enum class Vehicle { No, Wheel, Car, Duck };
    /// The list of the active scene (by the map flags) and `vehicle`; null when no restaurant scene is active.
    const PointList* SceneList(Vehicle vehicle) const;
    /// The stacking step of kind `typeIndex` in the active scene; 0 for the banknote, an unknown kind or no scene.
    static float Step(int typeIndex);
    /// Parses the JSON array of one layout table; false (logged) when the text is no such array.
    static bool ParsePoints(std::string_view text, PointList& out);

private:
    engine::Vector3 Lookup(Vehicle vehicle, int typeIndex, int skinIndex, int childCount) const;
};

}  // namespace gg
