/*
 * Loads each map's layout tables into the shared configuration and keeps furniture layouts and
 * player positions in the preferences. Start requests the tables; their callbacks may come much
 * later, so each load records per map whether it was requested, has settled and, for furniture,
 * was really read. Scene builders wait on the settled state, while saving depends on the read
 * state, so a failed load ends the wait without allowing a write. Positions share one stored list,
 * indexed by build index.
 */
#include "flow/AppEnter.h"

#include "actors/PlayerController.h"
#include "core/ResourceLoader.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace gg {

namespace {

constexpr int kBattleScene = BuildIndex(SceneId::Battle);

void RegisterKey(std::string_view key) {
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
}

}  // namespace

void AppEnter::Awake() {
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

void AppEnter::Start() {
    const int count = static_cast<int>(mapNames.size());
    // The first and the last name are left out: five names load maps 1, 2 and 3, and two names or
    // fewer load nothing.
    for (int index = 1; index < count - 1; ++index) {
        LoadPanelsDataDetails(index);
        if (isSaveWithPlayerPrefs) LoadDataDetailsWithPlayerPrefs(index);
    }
}

AppEnter::MapTables* AppEnter::Tables(int index) {
    if (index < 0 || index >= static_cast<int>(mapNames.size())) return nullptr;
    // The table list grows to the number of names on first use. Growing can move the elements, so
    // the asynchronous callbacks look their entry up again by index instead of keeping a pointer.
    if (tables_.size() < mapNames.size()) tables_.resize(mapNames.size());
    return &tables_[static_cast<std::size_t>(index)];
}

const AppEnter::MapTables* AppEnter::Tables(int index) const {
    // This overload never grows the list; an index nobody has asked for yet gives null, which
    // AreLayoutTablesSettled treats as nothing to wait for.
    if (index < 0 || static_cast<std::size_t>(index) >= tables_.size()) return nullptr;
    return &tables_[static_cast<std::size_t>(index)];
}

std::string AppEnter::MapNameAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mapNames.size()) {
        engine::Log::Error("AppEnter: no map name for index {} ({} names)", index, mapNames.size());
        return {};
    }
    return mapNames[static_cast<std::size_t>(index)];
}

bool AppEnter::IsFurnitureTableRead(int index) const {
    const MapTables* t = Tables(index);
    return t && t->furnitureRead;
}

bool AppEnter::AreLayoutTablesSettled(int index) const {
    const MapTables* t = Tables(index);
    if (!t) return true;  // nothing was or will be asked for this index
    // A table that was never requested counts as settled. With isSaveWithPlayerPrefs off, Start
    // asks for no furniture, and a scene would otherwise wait for it forever.
    const bool panels = !t->panelsRequested || t->panelsSettled;
    const bool furniture = !t->furnitureRequested || t->furnitureSettled;
    return panels && furniture;
}

void AppEnter::LoadPanelsDataDetails(int index) {
    const std::string mapName = MapNameAt(index);
    MapTables* tables = Tables(index);
    if (mapName.empty() || !tables) return;
    tables->panelsRequested = true;
    // A repeated request makes the map unsettled again until the new load has ended.
    tables->panelsSettled = false;
    const std::string path = DataSaveFolder + "/" + mapName + PanelDataSaveFiles;
    engine::Ref<AppEnter> self(this);
    // The load can outlast this component, so the callbacks hold a weak reference. Success and
    // failure share one settle step.
    auto settle = [self, index] {
        if (AppEnter* enter = self.Get())
            if (MapTables* t = enter->Tables(index)) t->panelsSettled = true;
    };
    ResourceLoader::LoadResourceAsync(
        path,
        [self, index, path, settle](std::shared_ptr<engine::TextAsset> asset) {
            // Settled before any early return, so that a missing asset or unreadable text still
            // releases whoever waits for this map.
            settle();
            if (!self || !asset) return;
            std::vector<DataCollection::PanelsDataDetailsJson> rows;
            if (!engine::FromJsonText(asset->text, rows)) {
                engine::Log::Error("AppEnter: \"{}\" is not a list of panel rows; the map's panels stay as they were",
                                   path);
                return;
            }
            if (AppConfig* config = AppConfig::Instance()) config->SetPanelsDataDetailsJson(index, std::move(rows));
        },
        [settle](const std::string&) { settle(); });
}

bool AppEnter::ApplyFurnitureText(int index, const std::string& text, const std::string& source) {
    auto rows = PlayerPrefsKeys::ParseFurnitureRows(text, source);
    // Unreadable text leaves the text, the configured rows and the read flag as they were.
    if (!rows) return false;
    initObjectDataDetailsStr = text;
    if (AppConfig* config = AppConfig::Instance()) config->SetInitialDataDetailsJson(index, std::move(*rows));
    // From here on SaveDataDetailsWithPlayerPrefs may write this map.
    if (MapTables* t = Tables(index)) t->furnitureRead = true;
    return true;
}

void AppEnter::LoadDataDetailsWithPlayerPrefs(int index) {
    const std::string mapName = MapNameAt(index);
    MapTables* tables = Tables(index);
    if (mapName.empty() || !tables) return;
    tables->furnitureRequested = true;
    tables->furnitureSettled = false;
    const std::string key = mapName + FurnitureDataSaveFiles;
    if (engine::PlayerPrefs::HasKey(key)) {
        if (ApplyFurnitureText(index, engine::PlayerPrefs::GetString(key), key)) {
            // A readable stored layout settles at once, within this call, and the text asset is
            // not requested.
            tables->furnitureSettled = true;
            return;
        }
        // The stored layout does not read: the map's default layout replaces it once it has arrived.
        engine::Log::Warn("AppEnter: the stored layout \"{}\" is replaced by the map's default layout", key);
    }
    // Reached when nothing is stored or the stored text did not parse; the map stays unsettled
    // until the asset load ends.
    LoadFurnitureAsset(index);
}

void AppEnter::LoadFurnitureAsset(int index) {
    const std::string key = MapNameAt(index) + FurnitureDataSaveFiles;
    const std::string path = DataSaveFolder + "/" + key;
    engine::Ref<AppEnter> self(this);
    ResourceLoader::LoadResourceAsync(
        path,
        [self, index, path](std::shared_ptr<engine::TextAsset> asset) {
            AppEnter* enter = self.Get();
            if (!enter) return;
            if (MapTables* t = enter->Tables(index)) t->furnitureSettled = true;
            if (!asset) return;
            // Saving works only after the text has been applied, because applying sets the read
            // flag that the save checks. The next run then finds the layout in the preferences.
            if (enter->ApplyFurnitureText(index, asset->text, path)) enter->SaveDataDetailsWithPlayerPrefs(index);
        },
        [self, index](const std::string&) {
            if (AppEnter* enter = self.Get())
                if (MapTables* t = enter->Tables(index)) t->furnitureSettled = true;
        });
}

void AppEnter::SaveDataDetailsWithPlayerPrefs(int index) {
    if (!IsFurnitureTableRead(index)) {
        engine::Log::Debug("AppEnter: the layout of map {} was not read in this run; nothing written", index);
        return;
    }
    // The rows are taken from the configuration, not from initObjectDataDetailsStr, so changes
    // made since loading are stored too.
    AppConfig* config = AppConfig::Instance();
    const auto* rows = config ? config->GetInitialDataDetailsJson(index) : nullptr;
    if (!rows) return;
    const std::string key = MapNameAt(index) + FurnitureDataSaveFiles;
    RegisterKey(key);
    engine::PlayerPrefs::SetString(key, engine::ToJsonText(*rows, 2));
    engine::PlayerPrefs::Save();
}

void AppEnter::MovePlayerTo(const SerializableVector3& position) {
    // The recorded position is updated even when no player object exists yet.
    if (PlayerInfo* info = PlayerInfo::Instance()) info->playerPosition = position;
    if (PlayerController* player = PlayerController::Instance()) player->transform()->SetPosition(position.ToVector3());
}

void AppEnter::LoadPlayerMapPosition(int index) {
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::PlayerInfo)) {
        // The current list is passed along as the replacement for text that does not parse.
        playerMapPosition = PlayerPrefsKeys::ParsePlayerMapPositions(
            engine::PlayerPrefs::GetString(PlayerPrefsKeys::PlayerInfo), playerMapPosition);
    } else {
        RegisterKey(PlayerPrefsKeys::PlayerInfo);
        engine::PlayerPrefs::SetString(PlayerPrefsKeys::PlayerInfo, engine::ToJsonText(playerMapPosition));
        engine::PlayerPrefs::Save();
    }
    // Used when the list offers no position for this index: the recorded position, or a default
    // vector without a PlayerInfo.
    const SerializableVector3 fallback =
        PlayerInfo::Instance() ? PlayerInfo::Instance()->playerPosition : SerializableVector3{};
    MovePlayerTo(PlayerPrefsKeys::PositionAt(playerMapPosition, index, fallback));
}

void AppEnter::SavePlayerMapPosition(int index) {
    // The test looks at the active scene and not at `index`, so nothing is stored during a battle,
    // whichever map is named.
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleScene) return;
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // The list is not grown here: with four slots, index 4 is logged and dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= playerMapPosition.size()) {
        engine::Log::Error("AppEnter: no position slot for build index {} ({} slots)", index, playerMapPosition.size());
        return;
    }
    playerMapPosition[static_cast<std::size_t>(index)] = SerializableVector3(player->transform()->position());
    RegisterKey(PlayerPrefsKeys::PlayerInfo);
    // The text holds the positions of all maps, so each save rewrites the whole list.
    engine::PlayerPrefs::SetString(PlayerPrefsKeys::PlayerInfo, engine::ToJsonText(playerMapPosition));
}

}  // namespace gg
