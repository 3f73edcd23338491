/*
 * Checks how AppConfig follows the active scene, keeps per-restaurant tables and records
 * preference keys, and how PlayerPrefsKeys turns stored values and texts back into usable data.
 * The AppConfig tests share a fixture that registers five empty scenes and puts AppConfig and
 * PlayerInfo on one object; a scene has to be entered before GetScene() can derive flags and the
 * money multiplier from it. The PlayerPrefsKeys tests need no such components and call static
 * functions directly. Bad input is expected to end in a default, an empty result or no change, in
 * several cases with a warning in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

using DataCollection::InitialDataDetailsJson;

// AppConfig and PlayerInfo sit on the same object, and GetScene() on the first changes moneyValue
// on the second. The fixture keeps plain pointers to both, so a test that destroys the object must
// not use them afterwards.
class AppConfigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Build indices 0 to 4 are registered with empty builders, so entering one changes the
        // active index and adds no objects.
        for (int i = 0; i <= 4; ++i) SceneManager::RegisterScene(i, "Scene" + std::to_string(i), [](Scene&) {});
        GameObject* root = GameObject::Create("Managers");
        config = root->AddComponent<AppConfig>();
        info = root->AddComponent<PlayerInfo>();
    }
    // The frame step lets the requested load take effect, so the caller sees the new scene as the
    // active one.
    void Enter(int index) {
        SceneManager::LoadScene(index);
        StepFrame();
    }
    AppConfig* config = nullptr;
    PlayerInfo* info = nullptr;
};

// The build index to enter and the state expected once GetScene() has run there, given that the
// factory was the scene before.
struct SceneCase {
    int index;
    bool hospital, hamburger, factory, battle;
    int moneyValue;
};

class GetSceneTest : public AppConfigTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(GetSceneTest, SetsTheMapFlagsAndTheMoneyMultiplier) {
    const SceneCase c = GetParam();
    // Starting from the factory gives a known state, factory flag set and multiplier 3, so a value
    // that is kept can be told from one that was never set.
    Enter(3);
    config->GetScene();  // the factory before: flags and multiplier of the last restaurant
    Enter(c.index);
    config->GetScene();
    EXPECT_EQ(config->isMap_Hospital, c.hospital);
    EXPECT_EQ(config->isMap_Hamburger, c.hamburger);
    EXPECT_EQ(config->isMap_Factory, c.factory);
    EXPECT_EQ(config->isMap_Battle, c.battle);
    EXPECT_EQ(info->moneyValue, c.moneyValue);
}

// Indices 1 to 3 set their own flag and a multiplier equal to the index. Index 0 leaves both as
// the factory set them, while index 4 swaps the flag for battle but keeps the 3.
INSTANTIATE_TEST_SUITE_P(Scenes, GetSceneTest,
                         ::testing::Values(SceneCase{0, false, false, true, false, 3},  // start scene: unchanged
                                           SceneCase{1, true, false, false, false, 1},
                                           SceneCase{2, false, true, false, false, 2},
                                           SceneCase{3, false, false, true, false, 3},
                                           SceneCase{4, false, false, false, true, 3}),  // battle keeps it
                         [](const auto& info) { return "BuildIndex" + std::to_string(info.param.index); });

TEST_F(AppConfigTest, AKeyIsListedOnce) {
    // The size is compared with a starting value because the list need not be empty at this point.
    const auto before = config->playerPrefsList.size();
    config->AddKeyInPlayerPrefsList("money");
    config->AddKeyInPlayerPrefsList("money");
    EXPECT_EQ(config->playerPrefsList.size(), before + 1);
}

TEST_F(AppConfigTest, EnablingWritesTheSceneIndexOfTheFlagThatIsSet) {
    // The fixture's component has already been enabled once with no map flag set, and that must
    // not have stored a key.
    EXPECT_FALSE(PlayerPrefs::HasKey("sceneIndex")) << "no flag set: nothing written";
    // Switching off and on again repeats the enabling step. The flag is set in between, so it is
    // already true when that step reads it.
    config->SetEnabled(false);
    config->isMap_Factory = true;
    config->SetEnabled(true);
    // The factory flag is stored as 3, the same number as the factory's build index in the scene
    // cases above.
    EXPECT_EQ(PlayerPrefs::GetInt("sceneIndex"), 3);
    EXPECT_NE(std::find(config->playerPrefsList.begin(), config->playerPrefsList.end(), "sceneIndex"),
              config->playerPrefsList.end());
}

TEST_F(AppConfigTest, TheDebugButtonShowsOnlyInNonOfficialBuilds) {
    // The fixture's own AppConfig has to be gone, after a frame for the destruction to complete,
    // or Instance() could not be expected to give the one built below.
    Destroy(config->gameObject());
    StepFrame();
    for (bool official : {true, false}) {
        GameObject* button = GameObject::Create("GM");
        GameObject* holder = GameObject::Create("Config");
        // The holder is inactive while the component is added, which delays its waking until
        // SetActive(true). By then the button and the package flag are filled in, and the
        // component decides on them as it wakes.
        holder->SetActive(false);
        auto* other = holder->AddComponent<AppConfig>();
        other->btn_GM = button;
        other->isOfficialPackage = official;
        holder->SetActive(true);
        EXPECT_EQ(AppConfig::Instance(), other);
        EXPECT_EQ(button->activeSelf(), !official);
        // Removed before the next round, so that round's component can become the instance in
        // turn.
        Destroy(holder);
        StepFrame();
    }
}

TEST_F(AppConfigTest, TablesExistForTheThreeRestaurantsOnly) {
    // Both neighbours of the valid range 1 to 3, plus -1 and 7. The getters answer null, and the
    // setter must accept such an index without storing anything or crashing.
    for (int index : {0, 4, -1, 7}) {
        EXPECT_EQ(config->GetPanelsDataDetailsJson(index), nullptr);
        EXPECT_EQ(config->GetInitialDataDetailsJson(index), nullptr);
        config->SetInitialDataDetailsJson(index, std::vector<InitialDataDetailsJson>{{}});
    }
    config->SetPanelsDataDetailsJson(2, std::vector<DataCollection::PanelsDataDetailsJson>(3));
    EXPECT_EQ(config->GetPanelsDataDetailsJson(2)->size(), 3u);
    // Restaurant 1 has a table of its own: it is present but empty, and the three rows stored for
    // restaurant 2 do not show up in it.
    EXPECT_TRUE(config->GetPanelsDataDetailsJson(1)->empty());
}

TEST_F(AppConfigTest, ARowUpdateByNameTouchesEveryRowOfThatNameAndOnlyThreeFields) {
    std::vector<InitialDataDetailsJson> rows(3);
    rows[0] = {1, "Table", "0", "0", "1.5", "2", "100"};
    rows[1] = {2, "Cash", "0", "0", "3", "4", "50"};
    rows[2] = {3, "Table", "0", "0", "5", "6", "100"};
    // This overload takes a vector and replaces the whole table; the one on the next line takes a
    // single row and updates rows that match it by name.
    config->SetInitialDataDetailsJson(2, rows);
    // The values 99, "9" and "9" are bait: ID and positions of the update must not reach the rows.
    // Only Name selects, so both "Table" rows, at positions 0 and 2, change.
    config->SetInitialDataDetailsJson(2, InitialDataDetailsJson{99, "Table", "1", "1", "9", "9", "0"});
    // Bound to the table's own list, not a copy, so the check after the second update below sees
    // that update too.
    const auto& after = *config->GetInitialDataDetailsJson(2);
    for (int i : {0, 2}) {
        EXPECT_EQ(after[i].IsActive, "1");
        EXPECT_EQ(after[i].IsDestroy, "1");
        EXPECT_EQ(after[i].StartMoney, "0");
        EXPECT_EQ(after[i].ID, rows[i].ID);
        EXPECT_EQ(after[i].PosX, rows[i].PosX);
    }
    EXPECT_EQ(after[1].IsActive, "0");
    // A name that matches no row changes nothing: "Cash" keeps its 50 although the update carries
    // "1".
    config->SetInitialDataDetailsJson(2, InitialDataDetailsJson{0, "Nobody", "1", "1", "", "", "1"});
    EXPECT_EQ(after[1].StartMoney, "50");
}

TEST_F(AppConfigTest, AMapNameOutsideTheListIsEmptyAndLogged) {
    auto* enter = config->gameObject()->AddComponent<AppEnter>();
    // The build index is used directly as a position in this list, so two names cover indices 0
    // and 1 only.
    enter->mapNames = {"A", "B"};
    config->appEnter = enter;
    EXPECT_EQ(config->MapName(1), "B");
    LogCapture log;
    EXPECT_EQ(config->MapName(4), "");
    // A negative index has to be caught as well as one past the end, since either would read
    // outside the vector.
    EXPECT_EQ(config->MapName(-1), "");
    EXPECT_TRUE(log.Contains("no map name for build index 4", LogLevel::Warn));
}

struct SceneIndexCase {
    std::string name;
    std::optional<int> stored;  // nullopt: absent
    // True stores the number as a string, to give the key the wrong kind of value.
    bool asString;
    // Empty only when the key is absent; a value that is present but unusable is expected as 1.
    std::optional<int> read;
};

// Derives from the plain engine fixture, because an AppConfig that is enabled can write
// "sceneIndex" itself and disturb the stored value.
class ReadSceneIndexTest : public testsupport::EngineTest, public ::testing::WithParamInterface<SceneIndexCase> {};

TEST_P(ReadSceneIndexTest, GivesARestaurantOrNothing) {
    const SceneIndexCase& c = GetParam();
    if (c.stored) {
        if (c.asString)
            PlayerPrefs::SetString("sceneIndex", std::to_string(*c.stored));
        else
            PlayerPrefs::SetInt("sceneIndex", *c.stored);
    }
    EXPECT_EQ(PlayerPrefsKeys::ReadSceneIndex(), c.read);
}

// Only 1 to 3 count as restaurants, so 4, 0 and -7 fall back to 1. The WrongKind case stores 2, a
// valid restaurant, so that reading the string as a number would show up as 2 instead of the
// fallback 1.
INSTANTIATE_TEST_SUITE_P(Stored, ReadSceneIndexTest,
                         ::testing::Values(SceneIndexCase{"Absent", std::nullopt, false, std::nullopt},
                                           SceneIndexCase{"Factory", 3, false, 3},
                                           SceneIndexCase{"Battle", 4, false, 1}, SceneIndexCase{"Zero", 0, false, 1},
                                           SceneIndexCase{"Negative", -7, false, 1},
                                           SceneIndexCase{"WrongKind", 2, true, 1}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayerMapPositionsTest, ABadTextGivesTheDefaultsAndAShortListIsCompleted) {
    const std::vector<SerializableVector3> defaults = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}};
    LogCapture log;
    EXPECT_EQ(PlayerPrefsKeys::ParsePlayerMapPositions("not json", defaults), defaults);
    // Valid JSON that is not an array is treated like broken text: the defaults are returned
    // whole.
    EXPECT_EQ(PlayerPrefsKeys::ParsePlayerMapPositions("{\"x\":1}", defaults), defaults);
    EXPECT_TRUE(log.Contains("\"PlayerInfo\"", LogLevel::Warn));
    // The one stored position takes place 0, and places 1 to 4 are filled from the defaults at the
    // same positions.
    const auto completed = PlayerPrefsKeys::ParsePlayerMapPositions("[{\"x\":9,\"y\":8,\"z\":0}]", defaults);
    ASSERT_EQ(completed.size(), 5u);
    EXPECT_EQ(completed[0], SerializableVector3(9, 8, 0));
    EXPECT_EQ(completed[3], defaults[3]);
    // Place 7 is beyond the five entries and gives the fallback argument; place 4 is the last
    // valid one and gives the list's own value.
    EXPECT_EQ(PlayerPrefsKeys::PositionAt(completed, 7, {5, 5, 5}), SerializableVector3(5, 5, 5));
    EXPECT_EQ(PlayerPrefsKeys::PositionAt(completed, 4, {5, 5, 5}), defaults[4]);
}

TEST(FurnitureRowsTest, RowsReadAndABadTextIsRefused) {
    // Columns missing from the text do not make a row unreadable; this one has three of its
    // fields.
    auto rows = PlayerPrefsKeys::ParseFurnitureRows("[{\"ID\":1,\"Name\":\"Table\",\"IsActive\":\"1\"}]", "key");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].Name, "Table");
    LogCapture log;
    // Broken text gives an empty optional rather than an empty list, so a caller can tell
    // "unreadable" from "no rows". The second argument is there to name the key in the warning.
    EXPECT_FALSE(PlayerPrefsKeys::ParseFurnitureRows("[{\"ID\":", "HamburgerScene_FurnitureDataDetailsProperty"));
    EXPECT_TRUE(log.Contains("HamburgerScene_FurnitureDataDetailsProperty", LogLevel::Warn));
    EXPECT_EQ(PlayerPrefsKeys::SaveSlotKey("FactoryScene"), "FactoryScene_SaveData");
    EXPECT_EQ(PlayerPrefsKeys::FurnitureDataKey("FactoryScene"), "FactoryScene_FurnitureDataDetailsProperty");
}

}  // namespace
}  // namespace gg
