/*
 * Exercises loading and saving of the data kept across maps: currencies, skins, map unlocks and
 * the special vehicle. Currencies live behind encrypted preferences and load on first use, while
 * the rest waits for one global load that runs a series of replaceable steps. The tests write
 * preferences directly or change the components, run a load or save, and then compare both the
 * live fields and the stored values. Much of the attention goes to order: saving before loading
 * must not overwrite stored progress with defaults.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "actors/PlayerAnimation.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/save/GlobalSaveParts.h"
#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GlobalSaveSteps.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Puts the four data components on one object. The save steps are installed for the whole process,
// so they are set again before and after each test.
class GlobalDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallGlobalSaveParts();  // as the game does when it registers its scenes
        GameObject* root = GameObject::Create("Data");
        global = root->AddComponent<GlobalData>();
        info = root->AddComponent<PlayerInfo>();
        skins = root->AddComponent<SkinSave>();
        map = root->AddComponent<UIMapManagerSave>();
    }
    // Steps a test replaced go back to the game's.
    void TearDown() override {
        // Replaced steps capture locals of the test body by reference, and those locals are gone
        // by now. Reinstalling ahead of the base teardown keeps the stale steps from being called
        // there.
        InstallGlobalSaveParts();
        EngineTest::TearDown();
    }
    static GlobalSaveParts& Parts() { return GlobalSaveParts::Installed(); }
    GlobalData* global = nullptr;
    PlayerInfo* info = nullptr;
    SkinSave* skins = nullptr;
    UIMapManagerSave* map = nullptr;
};

// Missing keys are a new player: the starting amounts are both cached and written at once, so the
// store already holds 200 before any save.
TEST_F(GlobalDataTest, TheFirstLoadCreatesTheStartingCurrenciesAndCachesThem) {
    global->LoadGoods();
    EXPECT_EQ(global->money, 200);
    EXPECT_EQ(global->diamond, 0);
    EXPECT_EQ(PlayerPrefs::GetString("money"), "PJElAsxWmcB1Z8AVEzNSSw==");
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("diamond"), 0);
    EXPECT_EQ(global->GetMoney(), 200);
    global->SaveGoods();  // a save right after the first load keeps the 200
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 200);
}

TEST_F(GlobalDataTest, ReadingTheCurrenciesBeforeAnyLoadLoadsThemFirst) {
    EXPECT_EQ(global->GetMoney(), 200);
    EXPECT_EQ(global->GetDiamond(), 0);
    EXPECT_TRUE(global->goodsLoaded());
}

// SetMoney and SetDiamond add their argument instead of assigning it: 200 - 50 = 150, then
// ChangeMoney adds 10 to money and 5 to diamonds. The stored values follow without a call to
// SaveGoods.
TEST_F(GlobalDataTest, ChangesAreDeltasWrittenAtOnce) {
    global->LoadGoods();
    global->SetMoney(-50);
    EXPECT_EQ(global->money, 150);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 150);
    global->ChangeMoney(10, 5);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 160);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("diamond"), 5);
    global->SetDiamond(-5);
    EXPECT_EQ(global->GetDiamond(), 0);
}

TEST_F(GlobalDataTest, AChangeBeforeAnyLoadAppliesToTheStoredTotal) {
    PlayerPrefsEncryptedStorage::SetEncryptedInt("money", 1000);
    PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", 40);
    // The change must load both currencies first. Adding to the unloaded field would store 5 in
    // place of 1005.
    global->SetMoney(5);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 1005);
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("diamond"), 40) << "not overwritten with an unloaded 0";
}

struct SaturationCase {
    int start;
    int change;
    int total;
};

void PrintTo(const SaturationCase& c, std::ostream* os) {
    *os << c.start << " plus " << c.change;
}

class SaturationTest : public GlobalDataTest, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(SaturationTest, TotalsStayInTheIntRange) {
    const SaturationCase c = GetParam();
    PlayerPrefsEncryptedStorage::SetEncryptedInt("money", c.start);
    PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", c.start);
    // Money goes through SetMoney and diamonds through the second argument of ChangeMoney, so both
    // paths are held to the same limits. The 0 leaves the money total as it was.
    global->SetMoney(c.change);
    global->ChangeMoney(0, c.change);
    EXPECT_EQ(global->GetMoney(), c.total);
    EXPECT_EQ(global->GetDiamond(), c.total);
}

// Sums beyond either limit stop at that limit: 200 plus the maximum stays at the maximum. The last
// two rows fit the range and must come out exact, the maximum plus the minimum being -1.
INSTANTIATE_TEST_SUITE_P(Totals, SaturationTest,
                         ::testing::Values(SaturationCase{200, kMax, kMax}, SaturationCase{kMax, 1, kMax},
                                           SaturationCase{-10, kMin, kMin}, SaturationCase{kMin, -1, kMin},
                                           SaturationCase{kMax - 5, 3, kMax - 2}, SaturationCase{kMax, kMin, -1}),
                         testsupport::CaseName());

TEST_F(GlobalDataTest, AnUnreadableCurrencyIsLoggedTheCacheStaysAndTheOtherLoads) {
    PlayerPrefs::SetString("money", "garbage");
    PlayerPrefsEncryptedStorage::SetEncryptedInt("diamond", 12);
    // A recognisable value that is neither 0 nor the starting 200, so it shows whether the failed
    // load left the cache alone.
    global->money = 77;
    LogCapture log;
    global->LoadGoods();
    EXPECT_TRUE(log.Contains("\"money\" does not decrypt", LogLevel::Error));
    EXPECT_EQ(global->money, 77);
    EXPECT_EQ(global->diamond, 12);
    EXPECT_EQ(global->GetMoney(), 77);
}

TEST_F(GlobalDataTest, AnUnreadableCurrencyIsKeptAsideBeforeTheNextSaveOverwritesIt) {
    PlayerPrefs::SetString("money", "garbage");
    ASSERT_TRUE(PlayerPrefs::Save());
    LogCapture log;
    // Text that cannot be read is not treated as a new player: the total stays at the field's 0
    // and the starting 200 is not granted. The second call checks that the failure is not reported
    // again.
    EXPECT_EQ(global->GetMoney(), 0);
    EXPECT_EQ(global->GetMoney(), 0);
    global->SetMoney(5);  // the currency is written over, as a quit's save would
    ASSERT_TRUE(PlayerPrefs::Save());
    // Closing and opening the store makes the checks below read what reached the disk instead of
    // values still in memory.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(data.path()));
    EXPECT_EQ(PlayerPrefsEncryptedStorage::GetEncryptedInt("money"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("money.unreadable-1"), "garbage") << "the unreadable text survives the save";
    EXPECT_EQ(log.Count("\"money\" does not decrypt", LogLevel::Error), 1);
}

TEST_F(GlobalDataTest, ALoadOnAnEmptyStoreLeavesDefaultsAndRunsEveryStepInOrder) {
    std::vector<std::string> steps;
    global->gameObject()->AddComponent<KillStreakRewardsConfig>();
    // The replacement records whether the kill streak config had already been requested when the
    // treasure step began, which proves the order without a hook in the config itself.
    Parts().loadTreasureHunt = [&] {
        if (KillStreakRewardsConfig::LoadState() != ConfigLoadState::NotRequested) steps.push_back("killstreak");
        steps.push_back("treasure");
    };
    // The two values set here behave differently when nothing is stored: the package flag falls
    // back to 0, while the skin record keeps its current contents.
    global->isBuyFirstPackage = 1;
    skins->skinSaveDataDetails.saveIndex = 4;
    global->LoadGlobalData();
    EXPECT_EQ(steps, (std::vector<std::string>{"killstreak", "treasure"}));
    EXPECT_EQ(global->isBuyFirstPackage, 0);
    EXPECT_EQ(skins->skinSaveDataDetails.saveIndex, 4) << "no stored skins: the current record stays";
    EXPECT_TRUE(global->globalDataLoaded());
}

// Before a load the fields hold only defaults, so both saves must write nothing, or a quit during
// startup would wipe real progress.
TEST_F(GlobalDataTest, NothingGlobalIsWrittenBeforeTheGlobalLoad) {
    global->SaveGlobalData();
    global->SaveGoods();
    EXPECT_FALSE(PlayerPrefs::HasKey("SkinSaveGlobalData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("IsBuyFirstPackage"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SpecialVehicleTime"));
    EXPECT_FALSE(PlayerPrefs::HasKey("money"));
}

TEST_F(GlobalDataTest, TheGlobalSaveWritesCompactRecordsAndReadsThemBack) {
    std::vector<std::string> steps;
    Parts().saveTreasureHunt = [&] { steps.push_back("treasure"); };
    Parts().saveSignIn = [&] { steps.push_back("signin"); };
    // The save is refused until a global load has happened, so this comes first. It also comes
    // before the values are set, since loading may reset them.
    global->LoadGlobalData();
    skins->skinSaveIndex = 3;
    skins->cumulative_Speed_Witer = 0.45f;
    auto* maps = GameObject::Create("Maps")->AddComponent<MapManager>();
    maps->unLockMapCount = 2;
    map->mapManager = maps;
    info->specialVehicleTime = 12.5f;
    info->isOpenSpecialVehicle = true;
    global->isBuyFirstPackage = 1;
    // Saving copies the live skin fields into the record before writing it, so the text holds
    // index 3 although only skinSaveIndex was set. The map count takes the same path from the map
    // manager.
    global->SaveGlobalData();
    EXPECT_EQ(steps, (std::vector<std::string>{"treasure", "signin"}));
    const std::string skinText = PlayerPrefs::GetString("SkinSaveGlobalData");
    EXPECT_EQ(skinText.find('\n'), std::string::npos) << "compact";
    // The trailing comma makes the match exact, so an index such as 31 would not pass.
    EXPECT_NE(skinText.find("\"saveIndex\":3,"), std::string::npos);
    EXPECT_NE(skinText.find("\"cumulative_Speed_Witer\":0.45"), std::string::npos);
    EXPECT_NE(PlayerPrefs::GetString("UIMapManagerSaveGlobalData").find("\"mapUnlockCount\":2"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("IsBuyFirstPackage"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SpecialVehicleTime"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOpenSpecialVehicle"), 1);

    // Clearing the live fields and the record means that the values checked after the second load
    // can only have come from the store.
    skins->skinSaveDataDetails = {};
    skins->skinSaveIndex = 0;
    skins->cumulative_Speed_Witer = 0;
    info->isOpenSpecialVehicle = false;
    global->isBuyFirstPackage = 0;
    global->LoadGlobalData();
    EXPECT_EQ(skins->skinSaveIndex, 3);
    EXPECT_FLOAT_EQ(skins->cumulative_Speed_Witer, 0.45f);
    EXPECT_TRUE(info->isOpenSpecialVehicle);
    EXPECT_EQ(global->isBuyFirstPackage, 1);
}

TEST_F(GlobalDataTest, AnUnreadableSkinRecordKeepsTheCurrentOneAndTheLoadGoesOn) {
    // The record is cut off after the colon, so it is not valid JSON. The flag stored beside it
    // shows that the rest of the load still runs.
    PlayerPrefs::SetString("SkinSaveGlobalData", "{\"saveIndex\":");
    PlayerPrefs::SetInt("IsBuyFirstPackage", 1);
    skins->skinSaveDataDetails.saveIndex = 5;
    LogCapture log;
    global->LoadGlobalData();
    EXPECT_TRUE(log.Contains("\"SkinSaveGlobalData\" does not read", LogLevel::Error));
    EXPECT_EQ(skins->skinSaveDataDetails.saveIndex, 5);
    EXPECT_EQ(global->isBuyFirstPackage, 1);
}

// An exception from one step is caught and its message logged, and the load carries on to the
// package flag. Without that, one broken table would cost the player all the other global data.
TEST_F(GlobalDataTest, AFailingStepDoesNotStopTheOthers) {
    Parts().loadTreasureHunt = [] { throw std::runtime_error("table missing"); };
    PlayerPrefs::SetInt("IsBuyFirstPackage", 1);
    LogCapture log;
    global->LoadGlobalData();
    EXPECT_TRUE(log.Contains("table missing", LogLevel::Error));
    EXPECT_EQ(global->isBuyFirstPackage, 1);
}

// Adds a player whose remembered layer is 2. That differs from the layers the tests start on, so a
// switch back is visible.
class PlayerInfoTest : public GlobalDataTest {
protected:
    void SetUp() override {
        GlobalDataTest::SetUp();
        animation = GameObject::Create("Player")->AddComponent<PlayerAnimation>();
        info->playerAnimation = animation;
        info->beforeSpecialVehicleIndex = 2;
    }
    PlayerAnimation* animation = nullptr;
};

// Both conditions hold here: no time is left and the player is still on the vehicle layer. The
// next test breaks one of them at a time.
TEST_F(PlayerInfoTest, AnExpiredVehicleSwitchesThePlayerBackToTheRememberedLayer) {
    animation->animLayerIndex = PlayerInfo::kSpecialVehicleLayer;
    PlayerPrefs::SetFloat("SpecialVehicleTime", 0);
    info->LoadGlobalData();
    EXPECT_EQ(animation->animLayerIndex, 2);
}

TEST_F(PlayerInfoTest, AVehicleWithTimeLeftOrAnotherLayerIsLeftAlone) {
    animation->animLayerIndex = PlayerInfo::kSpecialVehicleLayer;
    PlayerPrefs::SetFloat("SpecialVehicleTime", 3);
    info->LoadGlobalData();
    EXPECT_EQ(animation->animLayerIndex, PlayerInfo::kSpecialVehicleLayer);
    EXPECT_EQ(info->specialVehicleTime, 3.0f);
    // Time has run out, but the player is already on another layer. Switching to the remembered 2
    // would take away the layer now in use, so 1 must stay.
    animation->animLayerIndex = 1;
    PlayerPrefs::SetFloat("SpecialVehicleTime", 0);
    info->LoadGlobalData();
    EXPECT_EQ(animation->animLayerIndex, 1);
}

// Unlike the package flag, these values are kept when their keys are absent, so a load on an empty
// store does not end a running vehicle.
TEST_F(PlayerInfoTest, MissingKeysLeaveTheValues) {
    info->specialVehicleTime = 8;
    info->isOpenSpecialVehicle = true;
    info->LoadGlobalData();
    EXPECT_EQ(info->specialVehicleTime, 8.0f);
    EXPECT_TRUE(info->isOpenSpecialVehicle);
}

}  // namespace
}  // namespace gg
