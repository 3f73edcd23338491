// The burger bar's and the factory's scripted first days (tests/scripts/<map>_first_day.input, what `--input` plays
// headless) replayed in-process. A fresh game reaches the restaurant through the hospital's map and quits there, so
// the start button of the next launch enters it; the script then builds the restaurant's first four pieces and
// serves its first customers.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "actors/customer/Customer.h"
#include "engine/input/InputScript.h"
#include "game/HospitalWorld.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"
#include "support/CaseName.h"

namespace gg {
namespace {

// One restaurant's run. `script` is the prefix of the input file's name, and `firstTable` names
// the panel for the first table, the one of the four paid panels whose name differs between the
// two maps.
struct ScriptCase {
    int scene;
    std::string script;
    std::string firstTable;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the script's name for the
// parameter instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.script;
}

class MapsScriptTest : public testworld::HospitalWorldTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(MapsScriptTest, TheScriptedFirstDayBuildsTheRestaurantAndServesItsFirstCustomers) {
    const int scene = GetParam().scene;
    ASSERT_TRUE(StartGame(1));
    MapManager* maps = UIMapManagerSave::Instance()->mapManager.Get();
    // Map entries count from 0 and scenes from 1, so scene 2 is entry 1. The lock is lifted
    // directly because a fresh game has not earned the map.
    maps->Item(scene - 1)->isLocked = false;
    maps->OpenMap();
    maps->Item(scene - 1)->btn_Item->Press();
    maps->mapItemDetailPanelScript->btn_Enter->Press();
    ASSERT_TRUE(WaitPlayable(scene, 20));
    QuitAndRelaunch();

    std::optional<engine::InputScript> script = engine::InputScript::Load(
        std::filesystem::path(GG_SOURCE_DIR) / "tests" / "scripts" / (GetParam().script + "_first_day.input"));
    // Stops the test on a file that did not load, before the loop dereferences the empty optional.
    ASSERT_TRUE(script) << GetParam().script;
    bool served = false;
    // Runs up to 96 seconds of game time in steps of `kFrame`. Each frame's input is fed before
    // the frame is stepped, so the game sees it in that same frame.
    for (float t = 0; t <= 96; t += kFrame) {
        script->FeedNextFrame(kFrame);
        StepFrame();
        // The desk is looked up anew each frame because it does not exist until its panel is paid.
        // `foodCount` is what the customer still waits for, and zero may show only briefly before
        // the customer leaves, so `served` latches it.
        if (auto* desk = BuiltPart<CashDesk>("Cash-01"); desk && desk->customer && desk->customer->foodCount == 0)
            served = true;
    }
    EXPECT_EQ(ActiveIndex(), scene);
    EXPECT_EQ(Built("InitMoney"), nullptr) << "the starting money was collected";
    for (const std::string& paid : {std::string("Panel-CreateDoor"), GetParam().firstTable,
                                    std::string("Panel-CreateBurgerMachine01"), std::string("Panel-CreateCash")})
        EXPECT_EQ(Built(paid), nullptr) << paid << " was paid";
    // These piece names hold for both maps, even where the panel that pays for the table is named
    // differently.
    for (const char* piece : {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01"})
        EXPECT_TRUE(Built(piece) && Built(piece)->activeSelf()) << piece << " was built";
    EXPECT_TRUE(served) << "a customer at the desk got all it ordered";
    EXPECT_GT(Money(), 200) << "the takings were collected";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, MapsScriptTest,
                         ::testing::Values(ScriptCase{scenes::kHamburgerScene, "hamburger", "Panel-CreateTable01"},
                                           ScriptCase{scenes::kFactoryScene, "factory", "Panel-CreateTableTwo01"}),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
