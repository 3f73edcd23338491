#pragma once
// A small persistent world for the persistence tests: the start scene's managers, a saveable that keeps one table
// record, and five empty scenes by build index. EnterRestaurant does what the scene-content loader does for the
// saves: load the scene, load the global data, then restore the slot while the loading flag is set.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "data/save/DataGUID.h"
#include "data/save/ISaveable.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "flow/GlobalSaveSteps.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/EngineFixture.h"

namespace gg::testworld {

/// A saveable with one table record: the garbage lying on it.
class TableRecordSave : public engine::Behaviour, public ISaveable {
public:
    int garbageCount = 0;
    int restores = 0;
    bool failGenerate = false;

    void Start() override { RegisterSaveable(); }
    std::string GUID() const override { return SceneGUID(GetComponent<DataGUID>()->guid); }
    GameSaveData GenerateSaveData() override {
        if (failGenerate) throw std::runtime_error("broken record");
        GameSaveData data;
        DataCollection::TableDataDetails row;
        row.garbageCount = garbageCount;
        data.tableDataDict.emplace();
        (*data.tableDataDict)[GUID()] = {row};
        return data;
    }
    void RestoreData(const GameSaveData& saveData) override {
        ++restores;
        if (!saveData.tableDataDict) return;
        auto it = saveData.tableDataDict->find(GUID());
        if (it == saveData.tableDataDict->end() || it->second.empty()) return;
        garbageCount = it->second.front().garbageCount;
    }
};

inline const std::vector<std::string> kMapNames = {"StartScene", "HospitalScene", "HamburgerScene", "FactoryScene",
                                                   "BattleScene"};

/// Every stored row of the preferences file: key -> (kind, value as SQL text).
using StoredTable = std::map<std::string, std::tuple<int, std::string>>;

inline StoredTable ReadStoredTable(const std::filesystem::path& dataDir) {
    StoredTable table;
    sqlite3* db = nullptr;
    const auto file = dataDir / "prefs.sqlite3";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return table;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto text = [&](int col) {
                const unsigned char* t = sqlite3_column_text(stmt, col);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            table[text(0)] = {sqlite3_column_int(stmt, 1), text(2)};
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return table;
}

class SaveWorldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallGlobalSaveParts();  // as the game does when it registers its scenes
        BuildWorld();
    }

    /// The start scene's persistent objects, as a launch creates them.
    void BuildWorld() {
        for (int i = 0; i < static_cast<int>(kMapNames.size()); ++i)
            engine::SceneManager::RegisterScene(i, kMapNames[static_cast<std::size_t>(i)], [](engine::Scene&) {});
        engine::SceneManager::LoadScene(0);
        StepFrame();
        engine::GameObject* root = engine::GameObject::Create("Managers");
        enter = root->AddComponent<AppEnter>();
        enter->mapNames = kMapNames;
        config = root->AddComponent<AppConfig>();
        config->appEnter = enter;
        global = root->AddComponent<GlobalData>();
        info = root->AddComponent<PlayerInfo>();
        skins = root->AddComponent<SkinSave>();
        map = root->AddComponent<UIMapManagerSave>();
        saves = root->AddComponent<SaveLoadManager>();
        engine::GameObject* tableSave = engine::GameObject::Create("TableSaveData", root->transform());
        tableSave->AddComponent<DataGUID>("table-guid-");
        table = tableSave->AddComponent<TableRecordSave>();
        StepFrame();  // the saveable registers at its first frame
    }

    /// Loads a scene and restores it the way the scene-content loader does.
    void EnterRestaurant(int index) {
        engine::SceneManager::LoadScene(index);
        StepFrame();
        enter->isLoading = true;
        config->GetScene();
        global->LoadGlobalData();
        saves->ReadSaveData();
        enter->isLoading = false;
    }

    void Relaunch() {
        Shutdown();
        Boot();
        BuildWorld();
    }

    /// The stored slot of `index` as the saveable's garbage count; -1 when there is none.
    int StoredGarbage(int index) {
        const std::string key = kMapNames[static_cast<std::size_t>(index)] + "_SaveData";
        if (!engine::PlayerPrefs::HasKey(key)) return -1;
        DataSlot slot;
        if (!engine::FromJsonText(engine::PlayerPrefs::GetString(key), slot)) return -2;
        auto it = slot.dataDict.find("table-guid-" + std::to_string(index));
        if (it == slot.dataDict.end() || !it->second.tableDataDict) return -3;
        return it->second.tableDataDict->begin()->second.front().garbageCount;
    }

    AppEnter* enter = nullptr;
    AppConfig* config = nullptr;
    GlobalData* global = nullptr;
    PlayerInfo* info = nullptr;
    SkinSave* skins = nullptr;
    UIMapManagerSave* map = nullptr;
    SaveLoadManager* saves = nullptr;
    TableRecordSave* table = nullptr;
};

}  // namespace gg::testworld
