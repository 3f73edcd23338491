#pragma once
// The long run's milestones, read from the running game: what the recording must reach before it is written and
// what its replay must reach again.
#include <string>
#include <vector>

#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/MapItem.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"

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

/// Restaurant `scene` showing, at star level 11 or more (which opens the next map once its battle is cleared).
inline bool AtMapUnlockLevel(int scene) {
    return engine::SceneManager::GetActiveScene().buildIndex() == scene && StarLevel() >= 11;
}

/// Restaurant `scene` showing with every build panel paid and star level 11 or more.
inline bool RestaurantDone(int scene) {
    return AtMapUnlockLevel(scene) && UnpaidPanels(scene).empty();
}

/// The restaurant's Battle button showing (from star level 6 until the map's battle is cleared).
inline bool BattleButtonShown() {
    const BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
    const engine::Button* battle = buttons ? buttons->btn_MapBattle.Get() : nullptr;
    return battle && battle->gameObject()->activeInHierarchy();
}

/// The stored battle progress: the level the next battle starts at.
inline int BattleLevel() {
    const ResourceData* data = ResourceData::Instance();
    return data ? data->currentZombieLevelID : 0;
}

/// Whether map entry `item` (0 hospital, 1 burger bar, 2 factory) is open and whether its battle was cleared.
inline bool MapOpen(int item) {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const MapManager* maps = save ? save->mapManager.Get() : nullptr;
    const MapItem* entry = maps ? maps->Item(item) : nullptr;
    return entry && !entry->isLocked;
}
inline bool MapCleared(int item) {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const MapManager* maps = save ? save->mapManager.Get() : nullptr;
    const MapItem* entry = maps ? maps->Item(item) : nullptr;
    return entry && entry->isClearanceBattle;
}

}  // namespace gg::bots
