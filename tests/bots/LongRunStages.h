#pragma once
// The long run's milestones, read from the running game: what the recording must reach before it is written and
// what its replay must reach again.
#include <string>
#include <vector>

#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "engine/scene/SceneManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"

namespace gg::bots {

/// The build panels of restaurant `scene` that are not yet paid, in the table's order (the guided start's signs
/// aside).
inline std::vector<std::string> UnpaidPanels(int scene) {
    std::vector<std::string> left;
    AppConfig* config = AppConfig::Instance();
    const auto* panels = config ? config->GetPanelsDataDetailsJson(scene) : nullptr;
    const auto* state = config ? config->GetInitialDataDetailsJson(scene) : nullptr;
    if (!panels || !state) return {"(no tables)"};
    for (const auto& def : *panels) {
        if (def.InstantiateType == "Panel-UnLock") continue;
        bool paid = false;
        for (const auto& row : *state)
            if (row.Name == def.Name) paid = row.IsDestroy == "1";
        if (!paid) left.push_back(def.Name);
    }
    return left;
}

inline int WaiterCount() {
    WaiterSave* save = WaiterSave::Instance();
    const WaiterManager* waiters = save ? save->waiterManager.Get() : nullptr;
    return waiters ? waiters->currentWaiterCount : 0;
}

inline int StarLevel() {
    const UIManagerSave* save = UIManagerSave::Instance();
    const UIManager* hud = save ? save->UIManager.Get() : nullptr;
    return hud ? hud->currentStartLevel : 0;
}

/// The build panels of the hospital's first part: its guided start up to the first district.
inline const std::vector<std::string>& HospitalFirstPart() {
    static const std::vector<std::string> panels = {
        "Panel-CreateDoor",       "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash",
        "Panel-CreateTableTwo02", "Panel-CreateHROffice",   "Panel-CreateUpgradeOffice",   "Panel-CreateDistrict"};
    return panels;
}

/// The hospital with its first part paid.
inline bool HospitalDistrictDone(int scene) {
    if (engine::SceneManager::GetActiveScene().buildIndex() != scene) return false;
    const std::vector<std::string> left = UnpaidPanels(scene);
    for (const std::string& p : HospitalFirstPart())
        for (const std::string& l : left)
            if (p == l) return false;
    return true;
}

/// The hospital at star level 11 or more with every panel paid.
inline bool HospitalDone(int scene) {
    return engine::SceneManager::GetActiveScene().buildIndex() == scene && StarLevel() >= 11 &&
           UnpaidPanels(scene).empty();
}

}  // namespace gg::bots
