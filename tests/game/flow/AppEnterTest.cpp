/*
 * Runs the start-up component through stepped frames and checks which furniture and panel rows
 * reach the config, what is written to the preferences and where the player is placed. A test
 * first writes JSON tables to a temporary folder or text to the preferences, then starts the
 * objects, so everything read at start-up must be in place beforehand. Row counts differ between
 * the asset and the stored layout, and the count that arrives shows which source was used. The
 * later fixtures start without layout tables and add a player, to cover the stored position list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/PlayerController.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

// A name's place in this list is also the scene index it is registered under, and the name is the
// prefix of its table and preference keys. The order therefore matters: index 1 means
// HospitalScene throughout.
const std::vector<std::string> kNames = {"StartScene", "HospitalScene", "HamburgerScene", "FactoryScene",
                                         "BattleScene"};

// The comma goes in front of every row but the first, so a count of 0 gives "[]" and a count of 2
// gives rows with ID 1 and 2. The text has no line breaks, which lets a test tell it from a layout
// that was written back indented.
std::string Rows(int count) {
    std::string text = "[";
    for (int i = 1; i <= count; ++i)
        text += std::string(i > 1 ? "," : "") + R"({"ID":)" + std::to_string(i) + R"(,"Name":"Cash-0)" +
                std::to_string(i) + R"(","IsActive":"1","IsDestroy":"0","PosX":"1.5","PosY":"2","StartMoney":"0"})";
    return text + "]";
}

// The start-up component alone, on layout tables of its own (a temporary Resources folder).
class AppEnterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An output stream does not create folders and fails silently, so without this step the
        // tables would never be written.
        std::filesystem::create_directories(Folder());
        for (int i = 0; i < 5; ++i)
            engine::SceneManager::RegisterScene(i, kNames[static_cast<std::size_t>(i)], [](engine::Scene&) {});
    }
    std::filesystem::path Folder() const { return assets.path() / "Resources" / "ExcelConfig"; }
    void WriteAsset(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a launch reads it.
        std::ofstream(Folder() / (name + ".json")) << text;
    }
    void WriteMapAssets(const std::string& map, int furnitureRows) {
        WriteAsset(map + "_PanelsDataDetailsProperty", R"([{"ID":1,"Name":"Panel-CreateCash","ConstMoney":"100"}])");
        WriteAsset(map + "_FurnitureDataDetailsProperty", Rows(furnitureRows));
    }
    /// The start scene with the start-up objects; their first frame (the table loads) has run when this returns.
    void Start(std::vector<std::string> names = kNames, bool withPrefs = true) {
        engine::Resources::SetRoot(assets.path());
        engine::SceneManager::LoadScene(0);
        StepFrame();
        engine::GameObject* root = engine::GameObject::Create("Manager");
        enter = root->AddComponent<AppEnter>();
        // The fields are set after AddComponent but before the first frame is stepped, because the
        // table loads run in those frames.
        enter->mapNames = std::move(names);
        enter->isSaveWithPlayerPrefs = withPrefs;
        // Slots 1 to 3 hold distinct positions, so the player's place tells which slot was used.
        // Slots 0 and 4 are equal and cannot be told apart.
        enter->playerMapPosition = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {0, 0, 0}};
        config = root->AddComponent<AppConfig>();
        config->appEnter = enter;
        root->AddComponent<PlayerInfo>();
        StepFrames(4);
    }
    // Scenes are registered again after the boot because Start loads scene 0. The enter and config
    // pointers belong to the previous launch until Start assigns them anew.
    void Relaunch() {
        Shutdown();
        Boot();
        for (int i = 0; i < 5; ++i)
            engine::SceneManager::RegisterScene(i, kNames[static_cast<std::size_t>(i)], [](engine::Scene&) {});
    }
    std::size_t FurnitureRows(int index) { return config->GetInitialDataDetailsJson(index)->size(); }

    // The folder belongs to the fixture, not to a launch, so tables stay in place across Relaunch
    // and can be changed in between.
    testsupport::TempDir assets;
    AppEnter* enter = nullptr;
    AppConfig* config = nullptr;
};

TEST_F(AppEnterTest, TheFirstLaunchStoresEachLayoutOnceItArrivesAndTheNextReadsThePreference) {
    for (const char* map : {"HospitalScene", "HamburgerScene", "FactoryScene"}) WriteMapAssets(map, 3);
    Start();
    EXPECT_EQ(FurnitureRows(1), 3u);
    EXPECT_EQ(config->GetPanelsDataDetailsJson(2)->size(), 1u);
    for (const char* map : {"HospitalScene", "HamburgerScene", "FactoryScene"}) {
        const std::string key = std::string(map) + "_FurnitureDataDetailsProperty";
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
        // The asset has its rows on one line, so a line break and two spaces before a brace show
        // that the layout was written out anew and not copied.
        EXPECT_NE(engine::PlayerPrefs::GetString(key).find("\n  {"), std::string::npos) << "written indented";
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges()) << "the layout is flushed";

    // The asset changes; the stored layout is what the next launch reads.
    Relaunch();
    // The asset now has 1 row against 3 stored, so a count of 3 can come only from the preference.
    WriteMapAssets("HospitalScene", 1);
    Start();
    EXPECT_EQ(FurnitureRows(1), 3u);
    EXPECT_TRUE(enter->IsFurnitureTableRead(1));
}

TEST_F(AppEnterTest, OnlyTheMapsBetweenTheFirstAndLastNameAreLoaded) {
    for (const char* map : {"HospitalScene", "HamburgerScene", "FactoryScene"}) WriteMapAssets(map, 2);
    // With three names only index 1 lies between the first and the last. HamburgerScene has a
    // table on disk, yet as the last name it stays at 0 rows and gets no key.
    Start({"StartScene", "HospitalScene", "HamburgerScene"});
    EXPECT_EQ(FurnitureRows(1), 2u);
    EXPECT_EQ(FurnitureRows(2), 0u) << "the last name is not a map that loads";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HamburgerScene_FurnitureDataDetailsProperty"));
}

TEST_F(AppEnterTest, WithoutPreferenceLayoutsOnlyThePanelsLoad) {
    WriteMapAssets("HospitalScene", 2);
    Start(kNames, false);
    EXPECT_EQ(config->GetPanelsDataDetailsJson(1)->size(), 1u);
    EXPECT_EQ(FurnitureRows(1), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HospitalScene_FurnitureDataDetailsProperty"));
}

TEST_F(AppEnterTest, AMissingLayoutLeavesNoKeyAndIsNeverStoredEmpty) {
    WriteMapAssets("HospitalScene", 2);  // the other maps have no tables
    Start();
    // Settled and read are separate states: a map whose table is missing counts as settled but not
    // as read.
    EXPECT_TRUE(enter->AreLayoutTablesSettled(2));
    EXPECT_FALSE(enter->IsFurnitureTableRead(2));
    // Index 1 is left out because its table exists. Indices 0 and 4 are the ends of the name list,
    // and 2 and 3 have no asset.
    for (int index : {0, 2, 3, 4}) enter->SaveDataDetailsWithPlayerPrefs(index);
    for (const char* key : {"StartScene_FurnitureDataDetailsProperty", "HamburgerScene_FurnitureDataDetailsProperty",
                            "FactoryScene_FurnitureDataDetailsProperty", "BattleScene_FurnitureDataDetailsProperty"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

TEST_F(AppEnterTest, ASaveBeforeTheTableArrivesDoesNotStoreAnEmptyLayout) {
    WriteMapAssets("HospitalScene", 4);
    engine::PlayerPrefs::SetString("HospitalScene_FurnitureDataDetailsProperty", Rows(5));
    engine::PlayerPrefs::Save();
    // The start-up is spelled out here because Start steps frames itself, which would leave no
    // moment to save before the tables are read.
    engine::Resources::SetRoot(assets.path());
    engine::SceneManager::LoadScene(0);
    StepFrame();
    engine::GameObject* root = engine::GameObject::Create("Manager");
    enter = root->AddComponent<AppEnter>();
    enter->mapNames = kNames;
    enter->isSaveWithPlayerPrefs = true;
    config = root->AddComponent<AppConfig>();
    config->appEnter = enter;
    // Before the first frame nothing was read: a save now must keep the player's layout.
    enter->SaveDataDetailsWithPlayerPrefs(1);
    // The comparison is with the exact one-line text, so even a rewrite of the same rows in
    // another format would fail.
    EXPECT_EQ(engine::PlayerPrefs::GetString("HospitalScene_FurnitureDataDetailsProperty"), Rows(5));
    StepFrames(3);
    // Five rows are the stored layout; the asset has four.
    EXPECT_EQ(FurnitureRows(1), 5u);
}

class StoredLayoutTest : public AppEnterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredLayoutTest, AnUnreadableStoredLayoutIsReplacedByTheMapsDefault) {
    WriteMapAssets("HospitalScene", 2);
    engine::PlayerPrefs::SetString("HospitalScene_FurnitureDataDetailsProperty", GetParam());
    // The capture must exist before Start, since the warning is logged while the tables load.
    engine::LogCapture log;
    Start();
    EXPECT_EQ(FurnitureRows(1), 2u);
    std::vector<DataCollection::InitialDataDetailsJson> stored;
    // The replacement is parsed back to prove that it is readable. A failed parse ends the test
    // before the row count is looked at.
    ASSERT_TRUE(
        engine::FromJsonText(engine::PlayerPrefs::GetString("HospitalScene_FurnitureDataDetailsProperty"), stored));
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_TRUE(log.Contains("HospitalScene_FurnitureDataDetailsProperty", engine::LogLevel::Warn));
}

// Being valid JSON is not enough: an object and a bare number parse but are not lists of rows, and
// "[1,2" is cut off.
INSTANTIATE_TEST_SUITE_P(Cases, StoredLayoutTest, ::testing::Values("", "not json", "{\"ID\":1}", "[1,2", "42"),
                         testsupport::CaseName());

class PlayerMapPositionTest : public AppEnterTest {
protected:
    void SetUp() override {
        AppEnterTest::SetUp();
        // No tables are written before this start, so the position tests do not depend on any
        // layout.
        Start();
        engine::GameObject* go = engine::GameObject::Create("Player");
        player = go->AddComponent<PlayerController>();
        StepFrame();
    }
    engine::Vector3 PlayerAt() const { return player->transform()->position(); }
    PlayerController* player = nullptr;
};

TEST_F(PlayerMapPositionTest, TheFirstVisitStoresTheDefaultPositions) {
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("PlayerInfo"));
    enter->LoadPlayerMapPosition(2);
    EXPECT_EQ(PlayerAt(), (engine::Vector3{2, 2, 0}));
    // The whole list of five slots is stored on a first visit, not just the visited one.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerInfo"),
              R"([{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":1.0,"z":0.0},{"x":2.0,"y":2.0,"z":0.0},)"
              R"({"x":3.0,"y":3.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0}])");
    EXPECT_EQ(PlayerInfo::Instance()->playerPosition, (SerializableVector3{2, 2, 0}));
}

TEST_F(PlayerMapPositionTest, ThePositionIsSavedPerMapAndPlacesThePlayerNextTime) {
    enter->LoadPlayerMapPosition(1);
    player->transform()->SetPosition({-1.25f, 0.5f, 0});
    enter->SavePlayerMapPosition(1);
    // Overwriting the slot in memory makes the source visible: {9, 9, 0} would mean the default
    // was used. The saved -1.25 and 0.5 are exact in binary, so the equality check needs no
    // tolerance.
    enter->playerMapPosition[1] = {9, 9, 0};  // a new process starts from the scene's defaults
    enter->LoadPlayerMapPosition(1);
    EXPECT_EQ(PlayerAt(), (engine::Vector3{-1.25f, 0.5f, 0}));
    // Map 3 was never saved with a position of its own, so its default must have survived the save
    // for map 1.
    enter->LoadPlayerMapPosition(3);
    EXPECT_EQ(PlayerAt(), (engine::Vector3{3, 3, 0}));
}

struct StoredPositions {
    const char* name;
    const char* text;
    // The expected position after loading map 3, whose default slot is {3, 3, 0}.
    engine::Vector3 atMap3;
};

class StoredPositionsTest : public PlayerMapPositionTest, public ::testing::WithParamInterface<StoredPositions> {};

TEST_P(StoredPositionsTest, AShortOrUnreadableListFallsBackToTheDefaults) {
    engine::PlayerPrefs::SetString("PlayerInfo", GetParam().text);
    enter->LoadPlayerMapPosition(3);
    EXPECT_EQ(PlayerAt(), GetParam().atMap3);
}

// "Short" has one entry, so index 3 lies past its end and the default {3, 3, 0} applies, not {5,
// 5, 0}. "Full" has five entries and its slot 3 gives {-4, 1, 0}; the empty objects around it do
// not spoil the list. The names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPositionsTest,
    ::testing::Values(StoredPositions{"Corrupt", "{{{", {3, 3, 0}}, StoredPositions{"NotAList", "{\"x\":1}", {3, 3, 0}},
                      StoredPositions{"Short", R"([{"x":5,"y":5,"z":0}])", {3, 3, 0}},
                      StoredPositions{"Empty", "[]", {3, 3, 0}},
                      StoredPositions{"Full", R"([{},{},{},{"x":-4,"y":1,"z":0},{}])", {-4, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMapPositionTest, AnIndexWithoutASlotIsRefused) {
    engine::LogCapture log;
    // There are five slots, so 9 is out of range. The save must stop before it writes, leaving no
    // key and an error in the log.
    enter->SavePlayerMapPosition(9);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerInfo"));
    EXPECT_TRUE(log.Contains("no position slot", engine::LogLevel::Error));
}

}  // namespace
}  // namespace gg
