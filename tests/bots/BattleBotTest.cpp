// The battle player through the real game, pointer input only: the hospital's twenty levels won from a new player's
// equipment and purse, the clearance back in the hospital marking its map entry and opening the burger bar, the
// recorded input replayed from a fresh start to the same end; the burger bar's fifty levels over several battles.
#include "bots/BattleBot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "game/HospitalWorld.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"

namespace gg {
namespace {

class BattleBotTest : public testworld::HospitalWorldTest {
protected:
    static MapManager* Maps() { return UIMapManagerSave::Instance()->mapManager.Get(); }
    static BtnManager* Buttons() { return engine::FindObjectOfType<BtnManager>(); }
    static int StoredLevel() { return ResourceData::Instance()->currentZombieLevelID; }
    static bool BattleButtonShown() { return Buttons() && Buttons()->btn_MapBattle->gameObject()->activeInHierarchy(); }

    /// The restaurant half as restbot's player leaves it: the star level that opens the next map once the battle is
    /// cleared, and with it the Battle button.
    void GrantRestaurantProgress() {
        Hud()->currentStartLevel = 11;
        Buttons()->OpenButton(BtnManager::Family::Battle, true);
    }
    /// Into map entry `item` through the scene map.
    bool Travel(int item, int scene) {
        Maps()->OpenMap();
        Maps()->Item(item)->btn_Item->Press();
        Maps()->mapItemDetailPanelScript->btn_Enter->Press();
        return WaitPlayable(scene, 20);
    }
    bots::BattleResult Play(bots::ScriptRecorder& rec, const bots::BattleOptions& options) {
        return bots::PlayBattles(
            rec, [this] { StepFrame(); }, options);
    }
    /// From a new player's hospital, its battle won by the bot.
    bool WinTheHospital(bots::ScriptRecorder& rec) {
        if (!StartGame(scenes::kHospitalScene)) return false;
        GrantRestaurantProgress();
        return Play(rec, {.untilLevel = 30020, .maxBattles = 3, .maxGameSeconds = 900}).reachedUntilLevel;
    }
};

TEST_F(BattleBotTest, TheHospitalsLevelsAreWonByPointerInputAndTheClearanceOpensTheBurgerBar) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    GrantRestaurantProgress();
    const int purse = Money();
    bots::ScriptRecorder rec(kFrame);
    const bots::BattleResult result = Play(rec, {.untilLevel = 30020, .maxBattles = 3, .maxGameSeconds = 900});
    ASSERT_TRUE(result.reachedUntilLevel) << result.level << ": " << result.stoppedBecause;
    EXPECT_EQ(result.stoppedBecause, "");
    ASSERT_FALSE(result.battles.empty());
    EXPECT_TRUE(result.battles.back().won);
    EXPECT_EQ(result.battles.front().fromLevel, ResourceData::kFirstLevelId);
    EXPECT_GT(result.battles.back().merges, 0);
    EXPECT_GT(result.battles.back().gunFeeds, 0) << "the guns were raised on the field";
    EXPECT_GT(result.battles.back().itemsAdded, 20) << "past the free additions, items were bought";
    EXPECT_GE(Money(), 0);
    EXPECT_NE(Money(), purse);

    // The clearance went back to the hospital, marked its map entry and, with the star level, opened the next.
    EXPECT_TRUE(result.backInRestaurant);
    EXPECT_EQ(ActiveIndex(), scenes::kHospitalScene);
    EXPECT_EQ(StoredLevel(), 30021);
    EXPECT_TRUE(Maps()->Item(0)->isClearanceBattle);
    EXPECT_FALSE(Maps()->Item(1)->isLocked);
    EXPECT_FALSE(BattleButtonShown()) << "a cleared map offers no battle";
    const float recordedTime = engine::Time::unscaledTime();
    const std::string text = rec.Text();

    // The recorded pointer input alone, replayed from a fresh start with the same grants, plays the same battle.
    RelaunchFresh();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    GrantRestaurantProgress();
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, "recorded battle");
    ASSERT_TRUE(script);
    while (engine::Time::unscaledTime() + kFrame / 2 < recordedTime) {
        script->FeedNextFrame(kFrame);
        StepFrame();
    }
    EXPECT_TRUE(script->finished());
    EXPECT_TRUE(Playable(scenes::kHospitalScene));
    EXPECT_EQ(StoredLevel(), 30021);
    EXPECT_TRUE(Maps()->Item(0)->isClearanceBattle);

    // And a relaunch keeps the battle's progress.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    EXPECT_EQ(StoredLevel(), 30021);
    EXPECT_TRUE(Maps()->Item(0)->isClearanceBattle);
    EXPECT_FALSE(Maps()->Item(1)->isLocked);
}

TEST_F(BattleBotTest, TheBurgerBarsLevelsAreWonOverSeveralBattlesAndItsClearanceOpensTheFactory) {
    bots::ScriptRecorder rec(kFrame);
    ASSERT_TRUE(WinTheHospital(rec));
    ASSERT_TRUE(Travel(1, scenes::kHamburgerScene));
    GrantRestaurantProgress();

    // One battle lost, then the deployment panel's back button to the restaurant.
    const bots::BattleResult first = Play(rec, {.untilLevel = 30070, .maxBattles = 1, .maxGameSeconds = 900});
    ASSERT_EQ(first.battles.size(), 1u);
    EXPECT_FALSE(first.battles[0].won);
    EXPECT_GT(first.level, 30021) << "the levels cleared before the defeat are kept";
    EXPECT_TRUE(first.backInRestaurant);
    EXPECT_EQ(ActiveIndex(), scenes::kHamburgerScene);
    EXPECT_TRUE(BattleButtonShown());

    const bots::BattleResult result = Play(rec, {.untilLevel = 30070, .maxBattles = 80, .maxGameSeconds = 8000});
    ASSERT_TRUE(result.reachedUntilLevel)
        << result.level << " after " << result.battles.size() << " battles: " << result.stoppedBecause;
    ASSERT_GT(result.battles.size(), 1u);
    for (std::size_t i = 0; i + 1 < result.battles.size(); ++i) {
        const bots::BattleRecord& lost = result.battles[i];
        EXPECT_FALSE(lost.won);
        EXPECT_GE(lost.toLevel, lost.fromLevel) << "a lost battle keeps the progress made";
        EXPECT_EQ(result.battles[i + 1].fromLevel, lost.toLevel) << "the next battle goes on from there";
    }
    EXPECT_EQ(result.battles.front().fromLevel, first.level);
    EXPECT_TRUE(result.battles.back().won);
    int nodes = 0;
    for (const bots::BattleRecord& battle : result.battles) nodes += battle.instituteNodes;
    EXPECT_GT(nodes, 0) << "the technology points the battles brought were spent at the institute";
    EXPECT_TRUE(result.backInRestaurant);
    EXPECT_EQ(ActiveIndex(), scenes::kHamburgerScene);
    EXPECT_EQ(StoredLevel(), 30071);
    EXPECT_TRUE(Maps()->Item(1)->isClearanceBattle);
    EXPECT_FALSE(Maps()->Item(2)->isLocked) << "the factory is open";
}

// Money the restaurant needs stays in the purse: the battle buys nothing with it, and the free additions still come.
TEST_F(BattleBotTest, APurseKeptForTheRestaurantPaysForNoGridItem) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    GrantRestaurantProgress();
    Global()->SetMoney(5'000 - Money());
    const int free = engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, 0);
    bots::ScriptRecorder rec(kFrame);
    const bots::BattleResult result = Play(rec, {.untilLevel = 30020, .maxBattles = 1, .keepMoney = 1'000'000});
    ASSERT_EQ(result.battles.size(), 1u);
    EXPECT_GT(result.battles[0].itemsAdded, 0);
    // The guided first battle's three items cost nothing either.
    EXPECT_LE(result.battles[0].itemsAdded, free + 3);
    EXPECT_GE(Money(), 5'000) << "only drops and sales came in";
}

// A map whose battle was cleared hides the Battle button itself; a map visited afterwards whose star level offers
// its battle shows it again as it loads.
TEST_F(BattleBotTest, TheNextMapsBattleButtonShowsAfterAnotherMapsClearance) {
    bots::ScriptRecorder rec(kFrame);
    ASSERT_TRUE(WinTheHospital(rec));
    ASSERT_TRUE(Travel(1, scenes::kHamburgerScene));
    Hud()->currentStartLevel = 6;  // as the burger bar's own panels reach it
    ASSERT_TRUE(Travel(0, scenes::kHospitalScene));
    EXPECT_FALSE(BattleButtonShown());
    ASSERT_TRUE(Travel(1, scenes::kHamburgerScene));
    EXPECT_GE(Hud()->currentStartLevel, 6);
    EXPECT_TRUE(BattleButtonShown());
}

}  // namespace
}  // namespace gg
