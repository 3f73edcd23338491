// The recorded long run (tests/scripts/long_run.input, what `./dev run --input` plays headless) replayed in-process
// from a fresh data dir: pointer input the closed-loop players decided while watching the game, fed back frame by
// frame, gives the same game again. The hospital is grown from its takings to star level 11 and its battle won; the
// scene map leads to the burger bar, whose battles open the factory and whose guided start is played to its end;
// the factory is reached the same way, battled from and built out. A relaunch keeps all three restaurants and the
// battle progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "actors/customer/Customer.h"
#include "bots/LongRunStages.h"
#include "data/MultilingualConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/input/InputScript.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/StaffPanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "restaurant/furniture/CashDesk.h"
#include "scenes/Scenes.h"
#include "support/Sanitized.h"

namespace gg {
namespace {

/// What the replay saw in one restaurant.
struct Seen {
    std::set<std::string> tips;
    int cameraVisits = 0;
    int customersServed = 0;
    int mostStarLevel = 0;
    bool builtOut = false;
};

class LongRunScriptTest : public testworld::HospitalWorldTest {
protected:
    static StaffPanelManager* StaffPanel() {
        UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
        return save ? save->staffPanelManager.Get() : nullptr;
    }
    static std::string Tip() { return Hud() && Hud()->tipMultilingualConfig ? Hud()->tipMultilingualConfig->key : ""; }
    /// A camera visit holds the stick and the player.
    static bool Frozen() {
        return Joystick::Instance() && PlayerController::Instance() && !Joystick::Instance()->isInput &&
               !PlayerController::Instance()->canMove;
    }
    static bool InRestaurant(int scene) {
        return scene == scenes::kHospitalScene || scene == scenes::kHamburgerScene || scene == scenes::kFactoryScene;
    }
    static std::optional<engine::InputScript> LongRun() {
        return engine::InputScript::Load(std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / "long_run.input");
    }
    bool Travel(int entry, int scene) {
        MapManager* maps = UIMapManagerSave::Instance()->mapManager.Get();
        maps->OpenMap();
        maps->Item(entry)->btn_Item->Press();
        maps->mapItemDetailPanelScript->btn_Enter->Press();
        return WaitPlayable(scene, 20);
    }
};

// The run's first part, which the sanitizer build replays too: a new player's hospital up to its first district paid
// from the takings, the staff office's free hire taken with the panel's own button, and a relaunch keeping it.
TEST_F(LongRunScriptTest, TheRecordedPlayBuildsTheHospitalsFirstDistrictFromItsTakingsAndARelaunchKeepsIt) {
    std::optional<engine::InputScript> script = LongRun();
    ASSERT_TRUE(script);
    int firstMoney = -1;
    int mostMoney = 0;
    bool done = false;
    for (long frame = 0; !script->finished() && !done; ++frame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        if (ActiveIndex() != scenes::kHospitalScene) continue;
        if (firstMoney < 0 && Playable(scenes::kHospitalScene)) firstMoney = Money();
        mostMoney = std::max(mostMoney, Money());
        if (frame % 60 == 0) done = bots::HospitalDistrictDone(scenes::kHospitalScene);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(firstMoney, 200) << "a new player's purse";
    EXPECT_LT(mostMoney, 1000) << "no money was granted";
    const int level = bots::StarLevel();
    EXPECT_GE(level, 2);
    const int waiters = bots::WaiterCount();
    EXPECT_GE(waiters, 1) << "the staff office's free hire";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst) << "the staff panel was closed with its button once";

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    EXPECT_TRUE(StepUntil([&] { return bots::WaiterCount() >= waiters; }, 10)) << "the waiters come back";
    EXPECT_TRUE(bots::HospitalDistrictDone(scenes::kHospitalScene));
    for (const char* piece :
         {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01", "TableTwo-02", "OfficeHR", "OfficeUpgrade"})
        EXPECT_TRUE(Built(piece) && Built(piece)->activeSelf()) << piece;
    EXPECT_EQ(bots::StarLevel(), level);
}

TEST_F(LongRunScriptTest, TheRecordedPlayGrowsTheHospitalTravelsToBothRestaurantsBattlesFromEachAndARelaunchKeepsIt) {
#ifdef GG_SANITIZED
    // Six hours of play take the sanitizer build over half an hour; it replays the first part above.
    GTEST_SKIP() << "the whole run is replayed in the default build";
#endif
    std::optional<engine::InputScript> script = LongRun();
    ASSERT_TRUE(script);
    std::map<int, Seen> seen;
    std::vector<int> order;  // the scenes in the order the run entered them
    int firstMoney = -1;
    int mostMoneyBeforeBattle = 0;
    bool battled = false;
    bool wasFrozen = false;
    std::map<const CashDesk*, const void*> atDesk;
    long frame = 0;
    for (double t = 0; !script->finished() || t < script->endTime() + 2; t += kFrame, ++frame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        const int scene = ActiveIndex();
        if (scene == scenes::kBattleScene) battled = true;
        if ((InRestaurant(scene) || scene == scenes::kBattleScene) && (order.empty() || order.back() != scene))
            order.push_back(scene);
        if (!InRestaurant(scene)) continue;
        Seen& here = seen[scene];
        const bool frozen = Frozen();
        if (frozen && !wasFrozen) ++here.cameraVisits;
        wasFrozen = frozen;
        // The run leaves a restaurant moments after its last panel: looked at every frame once the level is there.
        if (!here.builtOut && bots::StarLevel() >= 11) here.builtOut = bots::RestaurantDone(scene);
        if (scene == scenes::kHospitalScene && !battled) {
            if (firstMoney < 0 && Playable(scene)) firstMoney = Money();
            mostMoneyBeforeBattle = std::max(mostMoneyBeforeBattle, Money());
        }
        // The rest is read twice a second: finding objects every frame would slow the replay down several times.
        if (frame % 30 != 0 || !Playable(scene)) continue;
        here.tips.insert(Tip());
        here.mostStarLevel = std::max(here.mostStarLevel, bots::StarLevel());
        for (CashDesk* desk : engine::FindObjectsOfType<CashDesk>()) {
            const void* now = desk->customer.Get();
            auto [it, fresh] = atDesk.try_emplace(desk, now);
            if (!fresh && it->second && it->second != now) ++here.customersServed;
            it->second = now;
        }
    }
    seen[ActiveIndex()].builtOut = bots::RestaurantDone(ActiveIndex());

    // The way the run went: the hospital, its battle, back, the burger bar, its battles, the factory, its battle.
    const std::vector<int> expectedStart = {scenes::kHospitalScene, scenes::kBattleScene, scenes::kHospitalScene};
    ASSERT_GE(order.size(), 4u);
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), order.begin()));
    EXPECT_EQ(std::count(order.begin(), order.end(), scenes::kHamburgerScene) >= 2, true) << "back from its battles";
    ASSERT_EQ(ActiveIndex(), scenes::kFactoryScene);

    // The hospital grew from a new player's purse and its takings alone up to its battle.
    EXPECT_EQ(firstMoney, 200) << "a new player's purse";
    EXPECT_LT(mostMoneyBeforeBattle, 5000);
    EXPECT_GE(seen[scenes::kHospitalScene].mostStarLevel, 11);
    for (int scene : {scenes::kHamburgerScene, scenes::kFactoryScene}) {
        const Seen& s = seen[scene];
        EXPECT_TRUE(s.builtOut) << scene << ": every panel paid, star level 11";
        EXPECT_GE(s.tips.size(), 5u) << scene << ": the guided start's tips";
        EXPECT_GE(s.cameraVisits, 20) << scene << ": the guided start's camera visits";
        EXPECT_GE(s.customersServed, 5) << scene;
    }
    EXPECT_GE(seen[scenes::kHospitalScene].customersServed, 50);
    EXPECT_TRUE(bots::MapCleared(0));
    EXPECT_TRUE(bots::MapCleared(1));
    EXPECT_TRUE(bots::MapOpen(2));
    const int battleLevel = bots::BattleLevel();
    EXPECT_GT(battleLevel, 30071) << "the factory's battle went on from the burger bar's last level";
    const int level = bots::StarLevel();

    // A relaunch comes back to the factory as it was, and the scene map to the other two as they were left.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scenes::kFactoryScene));
    StepSeconds(3);
    EXPECT_TRUE(bots::RestaurantDone(scenes::kFactoryScene));
    EXPECT_EQ(bots::StarLevel(), level);
    EXPECT_EQ(bots::BattleLevel(), battleLevel);
    EXPECT_TRUE(bots::MapCleared(1));
    ASSERT_TRUE(Travel(1, scenes::kHamburgerScene));
    StepSeconds(3);
    EXPECT_TRUE(bots::RestaurantDone(scenes::kHamburgerScene));
    ASSERT_TRUE(Travel(0, scenes::kHospitalScene));
    StepSeconds(3);
    EXPECT_TRUE(bots::AtMapUnlockLevel(scenes::kHospitalScene));
    EXPECT_TRUE(bots::HospitalDistrictDone(scenes::kHospitalScene));
    EXPECT_TRUE(StepUntil([] { return bots::WaiterCount() >= 3; }, 30))
        << bots::WaiterCount() << ": the waiters hired at the staff office come back";
    ASSERT_NE(StaffPanel(), nullptr);
    EXPECT_FALSE(StaffPanel()->isFirst);
}

}  // namespace
}  // namespace gg
