/*
 * Keeps one configuration object alive across scenes and ties the map flags to the scene index.
 * Enabling writes the flags out to the scene index preference, while GetScene works the other way
 * and derives them from the active scene. The row setters go through the pointer-returning
 * getters, so an unknown map index is ignored in one place. The static queries fall back to a
 * neutral answer while no instance exists.
 */
#include "data/AppConfig.h"

#include <algorithm>

#include "core/SceneIds.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void AppConfig::Awake() {
    Singleton<AppConfig>::Awake();
    // The base Awake has to run first, as it settles whether this is a duplicate; a duplicate must
    // leave before it is made persistent.
    if (isDuplicate()) return;
    // The root is what persists, so everything else under it survives scene changes too.
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    if (engine::GameObject* button = btn_GM.Get()) button->SetActive(!isOfficialPackage);
}

// The first flag set wins. With none set, or only the battle flag, the stored index stays as it
// was, though its key is still listed.
void AppConfig::OnEnable() {
    AddKeyInPlayerPrefsList(PlayerPrefsKeys::sceneIndex);
    if (isMap_Hospital)
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, BuildIndex(SceneId::Hospital));
    else if (isMap_Hamburger)
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, BuildIndex(SceneId::Hamburger));
    else if (isMap_Factory)
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, BuildIndex(SceneId::Factory));
}

void AppConfig::GetScene() {
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    // Outside the map scenes the flags and the multiplier keep their last values. The range test
    // relies on Hospital having the lowest and Battle the highest of the four indices.
    if (index < BuildIndex(SceneId::Hospital) || index > BuildIndex(SceneId::Battle)) return;
    isMap_Hospital = index == BuildIndex(SceneId::Hospital);
    isMap_Hamburger = index == BuildIndex(SceneId::Hamburger);
    isMap_Factory = index == BuildIndex(SceneId::Factory);
    isMap_Battle = index == BuildIndex(SceneId::Battle);
    if (isMap_Battle) return;  // the battle keeps the multiplier of the restaurant it was entered from
    // The build index doubles as the multiplier: 2 in the hamburger restaurant gives moneyValue 2.
    if (PlayerInfo* info = PlayerInfo::Instance()) info->moneyValue = index;
}

void AppConfig::AddKeyInPlayerPrefsList(std::string_view key) {
    if (std::find(playerPrefsList.begin(), playerPrefsList.end(), key) == playerPrefsList.end())
        playerPrefsList.emplace_back(key);
}

// The pointer leads to the member list itself, so changes made through it change the
// configuration.
std::vector<DataCollection::PanelsDataDetailsJson>* AppConfig::GetPanelsDataDetailsJson(int index) {
    switch (index) {
        case 1:
            return &configHospitalPanelsDataDetails;
        case 2:
            return &configHamburgerPanelsDataDetails;
        case 3:
            return &configFactoryPanelsDataDetails;
        default:
            return nullptr;
    }
}

void AppConfig::SetPanelsDataDetailsJson(int index, std::vector<DataCollection::PanelsDataDetailsJson> list) {
    if (auto* target = GetPanelsDataDetailsJson(index)) *target = std::move(list);
}

std::vector<DataCollection::InitialDataDetailsJson>* AppConfig::GetInitialDataDetailsJson(int index) {
    switch (index) {
        case 1:
            return &configHospitalFurnitureDataDetails;
        case 2:
            return &configHamburgerFurnitureDataDetails;
        case 3:
            return &configFactoryFurnitureDataDetails;
        default:
            return nullptr;
    }
}

void AppConfig::SetInitialDataDetailsJson(int index, std::vector<DataCollection::InitialDataDetailsJson> list) {
    if (auto* target = GetInitialDataDetailsJson(index)) *target = std::move(list);
}

void AppConfig::SetInitialDataDetailsJson(int index, const DataCollection::InitialDataDetailsJson& row) {
    auto* rows = GetInitialDataDetailsJson(index);
    if (!rows) return;
    // There is no early exit, so rows sharing a name are all updated. ID and position stay, and an
    // unknown name adds no row.
    for (auto& r : *rows) {
        if (r.Name != row.Name) continue;
        r.IsActive = row.IsActive;
        r.IsDestroy = row.IsDestroy;
        r.StartMoney = row.StartMoney;
    }
}

std::string AppConfig::MapName(int buildIndex) const {
    const AppEnterState* enter = appEnter.Get();
    if (!enter) {
        engine::Log::Warn("no start-up object: no map name for build index {}", buildIndex);
        return {};
    }
    // With five names, indices 0 to 4 pass and 5 is logged.
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= enter->mapNames.size()) {
        engine::Log::Warn("no map name for build index {} ({} names)", buildIndex, enter->mapNames.size());
        return {};
    }
    return enter->mapNames[static_cast<std::size_t>(buildIndex)];
}

std::string AppConfig::ActiveMapName() {
    const AppConfig* config = Instance();
    if (!config) return {};
    return config->MapName(engine::SceneManager::GetActiveScene().buildIndex());
}

int AppConfig::MapFlagIndex() {
    const AppConfig* config = Instance();
    if (!config) return -1;
    if (config->isMap_Hospital) return 0;
    if (config->isMap_Hamburger) return 1;
    if (config->isMap_Factory) return 2;
    return -1;
}

bool AppConfig::IsLoading() {
    const AppConfig* config = Instance();
    // A missing configuration and a missing start-up object both end as null here, which reads as
    // not loading.
    const AppEnterState* enter = config ? config->appEnter.Get() : nullptr;
    return enter && enter->isLoading;
}

}  // namespace gg
