/*
 * Drives the game from the start menu through restaurants and battles and checks what each change
 * does to the stored "sceneIndex", the loading overlay and the persistent objects. A typical case
 * starts a restaurant, asks the loader for another scene and steps the game until that scene is
 * active or playable. Index 0 is the menu, 1 to 3 are the restaurants and 4 is the battle. The
 * stored index follows the restaurants alone, so it still names the place to return to while a
 * battle runs.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/SettingManager.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/audio/AudioKit.h"
#include "engine/platform/Analytics.h"
#include "equipment/ResourceData.h"
#include "game/GameWorld.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/Adverts.h"
#include "support/CaseName.h"

namespace gg {
namespace {

using testworld::GameWorldTest;

class SceneLoadManagerTest : public GameWorldTest {};

TEST_F(SceneLoadManagerTest, FirstLaunchStartWritesSceneIndexOneAndEntersTheHospital) {
    // The key has to be absent, or the menu would show a remembered restaurant and the case would
    // not cover a first launch.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("sceneIndex"));
    EXPECT_EQ(Menu()->bgImage->sprite, "MenuBg_Hospital") << "the menu shows the first restaurant's picture";
    PressStart();
    // Read before the case steps the game, so the index is already stored while the overlay still
    // stands at "0%". The same check after WaitPlayable shows that arriving leaves it at 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayText(), "0%");
    EXPECT_FALSE(Menu()->mainMenuCanvas->activeSelf());
    EXPECT_TRUE(testsupport::DesktopAdverts()->bannerShown);
    ASSERT_TRUE(WaitPlayable(1));
    EXPECT_EQ(Loader()->sceneIndex, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1);
    EXPECT_FALSE(Menu()->obj_Bg->activeSelf());
}

TEST_F(SceneLoadManagerTest, TheLoadWaitsATenthOfASecond) {
    PressStart();
    // 0.05 s is short of the delay, so the menu is still active. The next step brings the total to
    // 0.15 s, which is past it.
    StepSeconds(0.05f);
    EXPECT_EQ(ActiveIndex(), 0) << "the scene loads 0.1 s after it was asked for";
    StepSeconds(0.1f);
    EXPECT_EQ(ActiveIndex(), 1);
}

TEST_F(SceneLoadManagerTest, TheRememberedRestaurantIsEnteredWithItsBackground) {
    RelaunchWith([] { engine::PlayerPrefs::SetInt("sceneIndex", 2); });  // the menu reads it when it is enabled
    EXPECT_EQ(Menu()->bgImage->sprite, "MenuBg_Hamburger");
    EXPECT_EQ(Menu()->fadeBgImage->sprite, "MenuBg_Hamburger");
    ASSERT_TRUE(StartGame(2));
    EXPECT_EQ(Loader()->sceneIndex, 2);
}

class StoredSceneIndexTest : public GameWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredSceneIndexTest, AStoredValueOutsideTheRestaurantsStartsTheHospital) {
    // GetParam is a static member of WithParamInterface, which is why a lambda without captures
    // can call it.
    RelaunchWith([] { engine::PlayerPrefs::SetInt("sceneIndex", GetParam()); });
    EXPECT_EQ(Menu()->bgImage->sprite, "MenuBg_Hospital");
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1) << "the restaurant entered is stored";
}

// 4 is a real scene, the battle, yet it is turned away like 0, -1 and the values above it: only 1
// to 3 count as restaurants to start in.
INSTANTIATE_TEST_SUITE_P(Cases, StoredSceneIndexTest, ::testing::Values(0, 4, 5, -1, 1000), testsupport::CaseName());

TEST_F(SceneLoadManagerTest, TheSettingsButtonOpensTheSettings) {
    ASSERT_FALSE(SettingManager::Instance()->obj_SettingPanel->activeSelf());
    Menu()->btn_Setting->Press();
    EXPECT_TRUE(SettingManager::Instance()->obj_SettingPanel->activeSelf());
}

TEST_F(SceneLoadManagerTest, AnUnknownBuildIndexLoadsNothing) {
    engine::LogCapture log;
    Loader()->LoadScene(7);
    // Half a second is five times the normal load delay, so a load that was merely pending would
    // have shown by now.
    StepSeconds(0.5f);
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(log.Contains("no scene with build index 7", engine::LogLevel::Error));
}

TEST_F(SceneLoadManagerTest, TheBattleLoadingBarRunsThreeSecondsWithOneDecimal) {
    ASSERT_TRUE(StartGame(1));
    Loader()->LoadBattleScene();
    EXPECT_EQ(OverlayText(), "0%");
    EXPECT_EQ(engine::AudioKit::Settings().VoiceVolume.Value(), 0.0f);
    EXPECT_FALSE(Loader()->UI_Normal->activeSelf());
    EXPECT_FALSE(Loader()->mainCamera->activeSelf());
    // The restaurant being left is noted here, and the clearance depends on it: the case that
    // overwrites it with 0 gets no clearance event.
    EXPECT_EQ(ResourceData::Instance()->beforeLoadSceneIndex, 1);

    // Accepts one to three digits, a point and one digit, such as "37.4%". The opening "0%" and
    // the closing "100%" have no point and do not match.
    const std::regex oneDecimal(R"(\d{1,3}\.\d%)");
    int decimals = 0;
    float lastShare = 0;
    // The predicate is asked again as the game steps, and the variables captured by reference
    // carry the count and the last share from one call to the next.
    bool sawFull = StepUntil(
        [&] {
            const std::string text = OverlayText();
            if (text == "100%") return true;
            if (std::regex_match(text, oneDecimal)) {
                ++decimals;
                // std::stof stops at the percent sign, so "37.4%" gives 37.4 and a share of 0.374.
                float share = std::stof(text) / 100.0f;
                EXPECT_GE(share, lastShare) << "the bar only grows";
                EXPECT_LE(share, 1.0f);
                lastShare = share;
                EXPECT_TRUE(Enter()->isLoading) << "saves wait while the bar runs";
            }
            return false;
        },
        4.0f);
    ASSERT_TRUE(sawFull);
    // At 60 frames a second, three seconds give about 180 texts, so 100 leaves a wide margin while
    // a bar that moved in a few jumps would fail.
    EXPECT_GT(decimals, 100) << "a value with one decimal every frame";
    EXPECT_EQ(ActiveIndex(), 4);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Loader()->UI_Canvas->activeSelf());
    EXPECT_FALSE(Enter()->isLoading);
    EXPECT_FALSE(Loader()->isLoadBattleScene);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1) << "a battle is never remembered";
}

TEST_F(SceneLoadManagerTest, TheBattleBarEndsAfterThreeSeconds) {
    ASSERT_TRUE(StartGame(1));
    Loader()->LoadBattleScene();
    // 2.9 s lies just inside the three seconds and the next 0.2 s makes 3.1 s, so the two checks
    // pin the end of the bar between them.
    StepSeconds(2.9f);
    EXPECT_TRUE(OverlayShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(OverlayText(), "100%");
}

TEST_F(SceneLoadManagerTest, ClearingABattleFromTheFactoryRecordsItAndReturnsThere) {
    RelaunchWith([] { engine::PlayerPrefs::SetInt("sceneIndex", 3); });
    ASSERT_TRUE(StartGame(3));
    Loader()->LoadBattleScene();
    // Outlasts the three-second bar by half a second, so the battle scene is active before the
    // clearance is reported.
    StepSeconds(3.5f);
    ASSERT_EQ(ActiveIndex(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 3);

    Loader()->ClearanceBackToMainScene();
    EXPECT_TRUE(Loader()->UI_Canvas->activeSelf());
    EXPECT_TRUE(Loader()->UI_Normal->activeSelf());
    EXPECT_TRUE(Loader()->mainCamera->activeSelf());
    EXPECT_TRUE(OverlayShown());
    ASSERT_EQ(engine::Analytics::Count("FactoryScene BattleIsClearance"), 1);
    // Item counts from 0 while the restaurants count from 1, so the factory, scene 3, is Item(2).
    // The other two must stay unmarked.
    MapManager* maps = UIMapManagerSave::Instance()->mapManager.Get();
    EXPECT_FALSE(maps->Item(0)->isClearanceBattle);
    EXPECT_FALSE(maps->Item(1)->isClearanceBattle);
    EXPECT_TRUE(maps->Item(2)->isClearanceBattle);
    EXPECT_TRUE(Hud()->isShowInst);

    // Counted after the call but before the arrival, so the one added below belongs to entering
    // the scene. isShowInst carries the request across the load and is cleared on arrival.
    const int interstitials = testsupport::InterstitialsShown();
    ASSERT_TRUE(WaitPlayable(3));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 3);
    EXPECT_EQ(testsupport::InterstitialsShown(), interstitials + 1) << "one interstitial on arrival";
    EXPECT_FALSE(Hud()->isShowInst);
}

TEST_F(SceneLoadManagerTest, ABattleEnteredFromAnUnknownSceneRecordsNoClearance) {
    ASSERT_TRUE(StartGame(1));
    Loader()->LoadBattleScene();
    StepSeconds(3.5f);
    // Replaces the index noted when the battle began. 0 is no restaurant, so no event is logged,
    // but the return must still reach restaurant 1.
    ResourceData::Instance()->beforeLoadSceneIndex = 0;
    Loader()->ClearanceBackToMainScene();
    EXPECT_TRUE(engine::Analytics::events().empty());
    ASSERT_TRUE(WaitPlayable(1));
}

TEST_F(SceneLoadManagerTest, LeavingABattleUnclearedReturnsToTheRememberedRestaurantWithOneInterstitial) {
    RelaunchWith([] { engine::PlayerPrefs::SetInt("sceneIndex", 2); });
    ASSERT_TRUE(StartGame(2));
    Loader()->LoadBattleScene();
    StepSeconds(3.5f);
    ASSERT_EQ(ActiveIndex(), 4);
    // Taken during the battle, so both later counts are measured from the same point: one more
    // after the return, and still one more after the plain change of restaurant.
    const int before = testsupport::InterstitialsShown();
    Loader()->BackToMainScene();
    EXPECT_EQ(Loader()->sceneIndex, 2);
    ASSERT_TRUE(WaitPlayable(2));
    EXPECT_EQ(testsupport::InterstitialsShown(), before + 1);
    EXPECT_TRUE(engine::Analytics::events().empty());
    // A later change of restaurant shows none.
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    EXPECT_EQ(testsupport::InterstitialsShown(), before + 1);
}

TEST_F(SceneLoadManagerTest, SavingDuringTheBattleLeavesThePlayerPositionsAlone) {
    ASSERT_TRUE(StartGame(1));
    Loader()->LoadBattleScene();
    StepSeconds(3.5f);
    // Comparing the whole stored text catches a change in any part of it, not just in one
    // coordinate.
    const std::string stored = engine::PlayerPrefs::GetString("PlayerInfo");
    Enter()->SavePlayerMapPosition(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerInfo"), stored);
}

TEST_F(SceneLoadManagerTest, ThePersistentRootsSurviveEverySceneChange) {
    // Kept as Ref handles so that each can be tested for a live object after the scenes have
    // changed.
    std::vector<engine::Ref<engine::GameObject>> roots = {Loader()->obj_Manager, Loader()->obj_Data,
                                                          Loader()->obj_Canvas, Loader()->obj_MainCameraData,
                                                          Loader()->obj_SaveData};
    ASSERT_TRUE(StartGame(1));
    Loader()->LoadScene(2);
    ASSERT_TRUE(WaitPlayable(2));
    Loader()->LoadBattleScene();
    StepSeconds(3.5f);
    for (const auto& root : roots) EXPECT_TRUE(root) << "a persistent root was destroyed";
    EXPECT_EQ(engine::FindObjectsOfType<SceneLoadManager>().size(), 1u);
}

TEST_F(SceneLoadManagerTest, TheLeaveStepsSaveTheRestaurantBeforeItGoes) {
    ASSERT_TRUE(StartGame(1));
    // 7 differs from the reset value 0, so finding it in the slot proves that the save was taken
    // before the HUD was cleared.
    Hud()->currentStartCount = 7;
    Loader()->LoadScene(2);
    // The save ran inside the call, before the HUD was reset for the next scene.
    const std::string slot = engine::PlayerPrefs::GetString("HospitalScene_SaveData");
    // The search text includes the space after the colon, so it depends on how the save is
    // formatted as well as on the value.
    EXPECT_NE(slot.find("\"CurrentStartCount\": 7"), std::string::npos) << slot;
    EXPECT_EQ(Hud()->currentStartCount, 0);
    ASSERT_TRUE(WaitPlayable(2));
}

}  // namespace
}  // namespace gg
