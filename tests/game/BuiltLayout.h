#pragma once
// A returning player's layout: the shipped rows with the named pieces standing and every build panel paid
// and gone, stored where the game reads the layout from. Shared by the game tests and the benchmarks.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/DataRows.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg::testworld {

/// Map `map`'s shipped layout with `built` standing (every piece when `built` is empty) and every panel paid. False
/// when the shipped layout does not read.
inline bool StoreBuiltLayout(const std::string& assetsDir, const std::string& map,
                             const std::vector<std::string>& built) {
    std::ifstream in(assetsDir + "/Resources/ExcelConfig/" + map + "_FurnitureDataDetailsProperty.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<DataCollection::InitialDataDetailsJson> rows;
    if (!engine::FromJsonText(text, rows)) return false;
    for (auto& row : rows) {
        if (built.empty() ? row.Name != "InitMoney" : std::find(built.begin(), built.end(), row.Name) != built.end())
            row.IsActive = "1";
        if (row.Name.find("Panel") != std::string::npos) {
            row.IsActive = "0";
            row.IsDestroy = "1";
        }
    }
    engine::PlayerPrefs::SetString(map + "_FurnitureDataDetailsProperty", engine::ToJsonText(rows, 2));
    engine::PlayerPrefs::Save();
    return true;
}

/// The hospital's shipped layout with `built` standing and every panel paid.
inline bool StoreBuiltHospitalLayout(const std::string& assetsDir, const std::vector<std::string>& built) {
    return StoreBuiltLayout(assetsDir, "HospitalScene", built);
}

}  // namespace gg::testworld
