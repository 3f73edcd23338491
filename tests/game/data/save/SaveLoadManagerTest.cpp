/*
 * Runs a SaveLoadManager in a small test world and checks when a save may write, what it writes
 * and what a restore brings back. EnterRestaurant takes the world through a scene load and its
 * restore, the tests change the table or the currency in memory, a trigger saves, and
 * StoredGarbage or ReadStoredTable shows what was stored. Preferences have two levels: a set value
 * is in memory at once and reaches the data directory with a flush, so a test flushes before it
 * takes a baseline from disk. Relaunch drops the state in memory, which leaves the stored data as
 * the source of later values.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerPrefsEncryptedStorage.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/data/save/SaveWorld.h"

using namespace engine;

namespace gg {
namespace {

using testworld::ReadStoredTable;
using testworld::SaveWorldTest;
using testworld::TableRecordSave;

class SaveLoadManagerTest : public SaveWorldTest {};

TEST_F(SaveLoadManagerTest, ASaveableIsListedOnceAndMustBeAnEngineObject) {
    EXPECT_EQ(saves->saveableList.size(), 1u);
    table->RegisterSaveable();
    EXPECT_EQ(saves->saveableList.size(), 1u);

    // Implements all of ISaveable but has no engine base, so the refusal can only be about that.
    // It lives on this test's stack, and a listed pointer to it would outlive it.
    struct Loose : ISaveable {
        std::string GUID() const override { return "loose"; }
        GameSaveData GenerateSaveData() override { return {}; }
        void RestoreData(const GameSaveData&) override {}
    } loose;
    LogCapture log;
    saves->RegisterSaveable(&loose);
    EXPECT_EQ(saves->saveableList.size(), 1u);
    EXPECT_TRUE(log.Contains("must be a live engine object", LogLevel::Error));
}

TEST_F(SaveLoadManagerTest, TheFirstVisitWritesOnlyTheMarkerAndRestoresNothing) {
    EnterRestaurant(2);
    EXPECT_TRUE(PlayerPrefs::HasKey("SaveData"));
    EXPECT_EQ(PlayerPrefs::GetString("SaveData", "x"), "");
    EXPECT_EQ(table->restores, 0);
    EXPECT_FALSE(global->goodsLoaded()) << "not even the goods are reloaded";
    EXPECT_FALSE(PlayerPrefs::HasKey("HamburgerScene_SaveData"));
    // The visit counts as restored though no record was read back. Later tests save right after
    // such a first visit and expect a slot.
    EXPECT_TRUE(saves->activeSceneRestored());
}

enum class Trigger { Pause, FocusLoss, Quit, Direct };

class SaveTriggerTest : public SaveLoadManagerTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(SaveTriggerTest, EachTriggerWritesTheSceneSlotAndFlushes) {
    EnterRestaurant(2);
    table->garbageCount = 4;
    LogCapture log;
    // Pause sends a focus loss as well and so saves twice, while SendApplicationFocus(false) tests
    // the focus path alone.
    switch (GetParam()) {
        case Trigger::Pause:
            Application::Pause();
            break;
        case Trigger::FocusLoss:
            Engine::Current().SendApplicationFocus(false);
            break;
        case Trigger::Quit:
            Application::RequestQuitFromPlatform();
            break;
        case Trigger::Direct:
            saves->Save();
            break;
    }
    EXPECT_EQ(StoredGarbage(2), 4);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "a save flushes";
    if (GetParam() == Trigger::Pause || GetParam() == Trigger::FocusLoss) EXPECT_TRUE(log.Contains("Save"));
    // The key is the object's GUID prefix plus the scene's build index: "table-guid-" in scene 2
    // gives "table-guid-2".
    EXPECT_EQ(saves->HamburgerDataSlot.dataDict.count("table-guid-2"), 1u);
    const std::string text = PlayerPrefs::GetString("HamburgerScene_SaveData");
    EXPECT_NE(text.find("\n  \"dataDict\": {"), std::string::npos) << "indented by two spaces: " << text;
    EXPECT_NE(text.find("\"dataSceneName\": null"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Triggers, SaveTriggerTest,
                         ::testing::Values(Trigger::Pause, Trigger::FocusLoss, Trigger::Quit, Trigger::Direct),
                         [](const auto& info) {
                             // GoogleTest needs a unique name of letters, digits and underscores
                             // for each value. The return after the switch covers a value outside
                             // the four cases.
                             switch (info.param) {
                                 case Trigger::Pause:
                                     return std::string("Pause");
                                 case Trigger::FocusLoss:
                                     return std::string("FocusLoss");
                                 case Trigger::Quit:
                                     return std::string("Quit");
                                 case Trigger::Direct:
                                     return std::string("Direct");
                             }
                             return std::string("Unknown");
                         });

TEST_F(SaveLoadManagerTest, NothingIsSavedWhileTheStartUpObjectIsLoading) {
    EnterRestaurant(2);
    // This save and flush fix a baseline with a garbage count of 0. The 9 set below stays in the
    // table object, while the money goes into the preferences in memory, so the two changes test
    // the skipped write and the skipped flush separately.
    saves->Save();
    PlayerPrefs::Save();
    const auto before = ReadStoredTable(data.path());
    table->garbageCount = 9;
    global->SetMoney(5);  // written to memory at once, flushed only by a save
    const std::string moneyBefore = PlayerPrefs::GetString("money");
    enter->isLoading = true;
    saves->Save();
    EXPECT_EQ(StoredGarbage(2), 0);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "the skipped save does not flush either";
    EXPECT_EQ(ReadStoredTable(data.path()), before);
    EXPECT_EQ(PlayerPrefs::GetString("money"), moneyBefore);
}

TEST_F(SaveLoadManagerTest, TheSlotWrittenOnQuitIsRestoredOnTheNextLaunch) {
    EnterRestaurant(2);
    table->garbageCount = 7;
    global->SetMoney(30);
    Application::RequestQuitFromPlatform();

    Relaunch();
    // The new launch starts at 0, so the 7 after entering can only come from the stored slot.
    EXPECT_EQ(table->garbageCount, 0);
    EnterRestaurant(2);
    EXPECT_EQ(table->garbageCount, 7);
    EXPECT_EQ(table->restores, 1);
    // SetMoney adds to the balance: the starting 200 plus 30 gives 230.
    EXPECT_EQ(global->GetMoney(), 230);
}

TEST_F(SaveLoadManagerTest, ABattleSaveWritesNoSlotButTheGlobalData) {
    // A restaurant is entered first because a save before any load changes no stored value, as
    // SaveBeforeLoadTest shows, and the skin index could then not be expected in the store.
    EnterRestaurant(2);
    SceneManager::LoadScene(4);
    StepFrame();
    skins->skinSaveIndex = 3;
    saves->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("BattleScene_SaveData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StartScene_SaveData"));
    // The manager's skinSaveIndex is written under the name saveIndex. This text is compact, with
    // no space after the colon, unlike the indented scene slot.
    EXPECT_NE(PlayerPrefs::GetString("SkinSaveGlobalData").find("\"saveIndex\":3"), std::string::npos);
}

TEST_F(SaveLoadManagerTest, EachRestaurantKeepsItsOwnSlot) {
    EnterRestaurant(1);
    table->garbageCount = 1;
    saves->Save();
    EnterRestaurant(3);
    table->garbageCount = 3;
    saves->Save();
    EnterRestaurant(2);
    table->garbageCount = 2;
    saves->Save();
    EXPECT_EQ(StoredGarbage(1), 1);
    EXPECT_EQ(StoredGarbage(2), 2);
    EXPECT_EQ(StoredGarbage(3), 3);

    // Restaurant 2 was saved last and the table still holds 2, so a 3 here proves that the slot is
    // chosen by scene.
    EnterRestaurant(3);
    EXPECT_EQ(table->garbageCount, 3) << "the factory's record, not the last one saved";
    EXPECT_EQ(StoredGarbage(1), 1);
}

TEST_F(SaveLoadManagerTest, TwoSavesInARowWriteTheLatestState) {
    EnterRestaurant(2);
    table->garbageCount = 1;
    Application::Pause();  // pause, then focus loss: two saves
    EXPECT_EQ(StoredGarbage(2), 1);
    table->garbageCount = 6;
    saves->Save();
    EXPECT_EQ(StoredGarbage(2), 6);
}

TEST_F(SaveLoadManagerTest, ASaveableRegisteredAfterASaveJoinsTheNextOne) {
    EnterRestaurant(2);
    saves->Save();
    GameObject* late = GameObject::Create("LateSave");
    late->AddComponent<DataGUID>("late-guid-");
    late->AddComponent<TableRecordSave>()->garbageCount = 8;
    // A frame passes without a save, so the slot parsed next is still the one written before the
    // object existed.
    StepFrame();
    DataSlot slot;
    ASSERT_TRUE(FromJsonText(PlayerPrefs::GetString("HamburgerScene_SaveData"), slot));
    EXPECT_EQ(slot.dataDict.count("late-guid-2"), 0u);
    saves->Save();
    ASSERT_TRUE(FromJsonText(PlayerPrefs::GetString("HamburgerScene_SaveData"), slot));
    EXPECT_EQ(slot.dataDict.count("late-guid-2"), 1u);
}

TEST_F(SaveLoadManagerTest, ASaveBetweenASceneLoadAndItsRestoreLeavesTheStoredSlot) {
    EnterRestaurant(3);
    table->garbageCount = 5;
    saves->Save();
    // Visiting and saving another restaurant makes slot 2 the latest one handled, so the return to
    // 3 cannot pass on leftovers of its own visit.
    EnterRestaurant(2);
    saves->Save();

    // LoadScene is called directly, without the restore that EnterRestaurant includes, which holds
    // open the gap between the two. A save that wrote here would replace the stored 5 with the 0
    // of the freshly built scene.
    SceneManager::LoadScene(3);
    StepFrame();
    table->garbageCount = 0;  // the scene as built, before its restore
    Application::Pause();
    EXPECT_EQ(StoredGarbage(3), 5);
    Application::Resume();
    // The restore is now run by hand and brings the 5 back over the 0.
    enter->isLoading = true;
    saves->ReadSaveData();
    enter->isLoading = false;
    EXPECT_EQ(table->garbageCount, 5);
}

TEST_F(SaveLoadManagerTest, TwoSaveablesWithOneGuidKeepTheFirstRecord) {
    GameObject* twin = GameObject::Create("Twin");
    // The twin must survive the scene load in EnterRestaurant, or only one object would be left
    // with the GUID at the save.
    DontDestroyOnLoad(twin);
    twin->AddComponent<DataGUID>("table-guid-");
    auto* second = twin->AddComponent<TableRecordSave>();
    StepFrame();
    EnterRestaurant(2);
    table->garbageCount = 1;
    second->garbageCount = 2;
    LogCapture log;
    saves->Save();
    // Both objects resolve to "table-guid-2"; the table came first, so its 1 is kept and the
    // twin's 2 is dropped.
    EXPECT_EQ(StoredGarbage(2), 1);
    EXPECT_TRUE(log.Contains("share the GUID", LogLevel::Error));
}

TEST_F(SaveLoadManagerTest, ARecordThatFailsKeepsTheStoredOne) {
    EnterRestaurant(2);
    table->garbageCount = 4;
    saves->Save();
    table->garbageCount = 9;
    table->failGenerate = true;
    LogCapture log;
    saves->Save();
    // The failed record is neither lost nor half updated: the slot keeps the 4 of the earlier
    // save, not the 9 now in memory.
    EXPECT_EQ(StoredGarbage(2), 4);
    EXPECT_TRUE(log.Contains("the stored one is kept", LogLevel::Error));
}

TEST_F(SaveLoadManagerTest, AnUnreadableSlotIsLoggedAndReplacedByTheBuiltScene) {
    EnterRestaurant(2);
    saves->Save();
    // The text breaks off inside an array where an object is expected, so the slot cannot be
    // parsed. The failed read must leave the table at 3, and the next save then writes a readable
    // slot over the broken text.
    PlayerPrefs::SetString("HamburgerScene_SaveData", "{\"dataDict\": [truncated");
    table->garbageCount = 3;
    LogCapture log;
    EnterRestaurant(2);
    EXPECT_TRUE(log.Contains("does not read", LogLevel::Error));
    EXPECT_EQ(table->garbageCount, 3) << "the scene keeps the state it was built with";
    saves->Save();
    EXPECT_EQ(StoredGarbage(2), 3);
}

TEST_F(SaveLoadManagerTest, AnUnreadableCurrencyIsLoggedAndTheRestoreStillRuns) {
    EnterRestaurant(2);
    table->garbageCount = 6;
    saves->Save();
    // Relaunching before the money is spoiled resets the cached currency to 0, so a wrongly
    // accepted value would show.
    Relaunch();
    PlayerPrefs::SetString("money", "not-a-ciphertext");
    LogCapture log;
    EnterRestaurant(2);
    EXPECT_TRUE(log.Contains("\"money\" does not decrypt", LogLevel::Error));
    EXPECT_EQ(table->garbageCount, 6);
    EXPECT_EQ(global->money, 0) << "the cached value stays";
    EXPECT_EQ(global->diamond, 0);
}

TEST_F(SaveLoadManagerTest, ComingBackReloadsTheGoods) {
    EXPECT_FALSE(global->goodsLoaded());
    Application::Pause();
    Application::Resume();
    EXPECT_TRUE(global->goodsLoaded());
    // 200 is the starting balance, which the sums 230 and 255 in other tests build on.
    EXPECT_EQ(global->money, 200);
}

/// Saves that come before any load, on the start menu: the stored table must not change.
class SaveBeforeLoadTest : public SaveWorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveBeforeLoadTest, AStartMenuSaveChangesNoStoredValue) {
    const bool played = GetParam();
    if (played) {
        EnterRestaurant(2);
        table->garbageCount = 3;
        skins->skinSaveDataDetails.saveIndex = 2;
        global->SetMoney(55);
        saves->Save();
        // The relaunch matters: the stored values exist, but this launch has not loaded them, so a
        // save that wrote its defaults would overwrite real progress.
        Relaunch();  // back on the start menu of a new launch, with stored data
    }
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    // ReadStoredTable reads the data directory, so pending changes are flushed before the baseline
    // is taken.
    PlayerPrefs::Save();
    const auto before = ReadStoredTable(data.path());
    // The baseline must be empty exactly when nothing was played; otherwise the comparisons below
    // would prove nothing about stored data.
    ASSERT_EQ(before.empty(), !played);

    Application::Pause();  // a pause and a focus loss: two saves
    EXPECT_EQ(ReadStoredTable(data.path()), before);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Application::RequestQuitFromPlatform();
    EXPECT_EQ(ReadStoredTable(data.path()), before);

    // Equal tables are not the whole proof: the next launch must also load them, with 3 garbage
    // and 200 + 55 = 255 money.
    if (played) {
        Relaunch();
        EnterRestaurant(2);
        EXPECT_EQ(table->garbageCount, 3);
        EXPECT_EQ(global->GetMoney(), 255);
    }
}

// Bool() yields false and then true, which run as Fresh and WithStoredData.
INSTANTIATE_TEST_SUITE_P(Launches, SaveBeforeLoadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithStoredData" : "Fresh"; });

}  // namespace
}  // namespace gg
