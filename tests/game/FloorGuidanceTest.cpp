// The guidance a player meets on the restaurant floor, in the whole game: the starting pile pointing at the door
// panel, the camera visit before the first-cleaning tip, the bin's arrow going out with the first garbage thrown
// away, and a furniture upgrade whose level-up waits until the new look is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/PlayerController.h"
#include "data/DataRows.h"
#include "data/MultilingualConfig.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CreatePanelManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/transfer/GarbageBinCollider.h"
#include "restaurant/transfer/TakeGarbageFromTableCollider.h"

namespace gg {
namespace {

using engine::Vector3;

// The tests look up "Cash-01" and "TableTwo-01" by these exact names, so an entry dropped or
// renamed here also has to change in the lookups below.
const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "Cash-01", "TableTwo-01"};

class FloorGuidanceTest : public testworld::HospitalWorldTest {
protected:
    /// A returning player's hospital (kBuilt standing, every panel paid) and a visit to it.
    void EnterBuiltHospital(const std::string& standingPanel = {}) {
        // The layout goes into the prefs first, because KeepPanel then edits the rows it finds
        // there. The panel name is captured by value, so the lambda holds its own copy.
        RelaunchWith([standingPanel] {
            StoreBuiltLayout(kBuilt);
            if (!standingPanel.empty()) KeepPanel(standingPanel);
        });
        // ASSERT macros return without a value, which is why this helper and KeepPanel are void. A
        // failure here leaves the helper and not the calling test, so the tests check their own
        // pointers as well.
        ASSERT_TRUE(StartGame(1));
    }
    /// Panel `name` of the stored hospital layout stands unpaid.
    static void KeepPanel(const std::string& name) {
        // Reads the whole saved list, changes the matching rows and writes the list back under the
        // same key, so the other panels and furniture keep their state.
        const char* key = "HospitalScene_FurnitureDataDetailsProperty";
        std::vector<DataCollection::InitialDataDetailsJson> rows;
        ASSERT_TRUE(engine::FromJsonText(engine::PlayerPrefs::GetString(key), rows));
        for (auto& row : rows)
            if (row.Name == name) {
                // Both flags are text in the saved rows, not numbers. A standing panel needs the
                // pair: active, and not marked destroyed. A name that matches no row changes
                // nothing.
                row.IsActive = "1";
                row.IsDestroy = "0";
            }
        engine::PlayerPrefs::SetString(key, engine::ToJsonText(rows, 2));
        engine::PlayerPrefs::Save();
    }

    // Gives the tip's key and not its wording, so the checks hold in whatever language is shown.
    // Without a HUD or a tip config the result is an empty string.
    static std::string Tip() { return Hud() && Hud()->tipMultilingualConfig ? Hud()->tipMultilingualConfig->key : ""; }
    // An object that is not standing gives the zero vector instead of a null access.
    static Vector3 At(const std::string& name) {
        engine::GameObject* go = Built(name);
        return go ? go->transform()->position() : Vector3{};
    }
    static DailyResourceManager* Carried() { return DailyResourceManager::Instance(); }
};

TEST_F(FloorGuidanceTest, InTheHamburgerRestaurantTheStartingPileLightsTheDoorPanelsArrow) {
    // The stored scene index matches the scene started on the next line, and it is written before
    // the game comes up.
    RelaunchWith([] { engine::PlayerPrefs::SetInt("sceneIndex", 2); });
    ASSERT_TRUE(StartGame(2));
    engine::GameObject* doorPanel = Built("Panel-CreateDoor");
    ASSERT_NE(doorPanel, nullptr);
    CreatePanelManager* door = doorPanel->GetComponent<CreatePanelManager>();
    ASSERT_NE(door->arrow.Get(), nullptr);
    // Checked before the walk, so the arrow seen later must have been lit by collecting the pile.
    EXPECT_FALSE(door->arrow->activeSelf());

    ASSERT_TRUE(WalkTo(At("InitMoney"), 0.3f));
    ASSERT_TRUE(StepUntil([] { return Built("InitMoney") == nullptr; }, 3)) << "the pile is collected";
    EXPECT_TRUE(door->arrow->activeSelf()) << "the first panel's arrow points the way";
    EXPECT_EQ(Tip(), "0002");
}

TEST_F(FloorGuidanceTest, TheFirstCleaningTipWaitsForTheCameraToReachTheFirstTable) {
    EnterBuiltHospital();
    Table* table = BuiltPart<Table>("TableTwo-01");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->arrow.Get(), nullptr);
    // The table needs both the flag and some garbage to be in the state of a first cleaning.
    table->isNeedTip = true;
    table->AddGarbage(table->transform()->position());
    StepSeconds(0.3f);
    // Puts the arrow out again and notes the current tip, so whatever shows afterwards comes from
    // FirstClean.
    table->arrow->SetActive(false);
    const std::string tip = Tip();

    table->FirstClean();  // what a guest does when it stands up
    EXPECT_FALSE(table->arrow->activeSelf()) << "nothing shows before the camera is there";
    EXPECT_EQ(Tip(), tip);
    // FirstClean only starts the visit. Arrow and tip follow once the camera arrives, so the test
    // polls for up to 2 seconds instead of checking at once.
    ASSERT_TRUE(StepUntil([&] { return table->arrow->activeSelf(); }, 2));
    const engine::VirtualCamera* camera = CameraLookAtManager::Instance()->virtualCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Follow.Get(), Built("TableTwo-01")->transform()) << "the camera frames the table";
    EXPECT_FALSE(PlayerController::Instance()->canMove) << "during the visit";
    EXPECT_EQ(Tip(), "1006");
    // The player regains movement when the camera visit is over, which makes canMove the sign of
    // its end. The arrow has to outlast the visit.
    ASSERT_TRUE(StepUntil([] { return PlayerController::Instance()->canMove; }, 3)) << "the visit ends";
    EXPECT_TRUE(table->arrow->activeSelf());
}

TEST_F(FloorGuidanceTest, TheBinsArrowGoesOutWithTheFirstGarbageThrownAway) {
    EnterBuiltHospital();
    Table* table = BuiltPart<Table>("TableTwo-01");
    ASSERT_NE(table, nullptr);
    GarbageBin* bin = GarbageBinSave::Instance() ? GarbageBinSave::Instance()->FirstBin() : nullptr;
    ASSERT_NE(bin, nullptr);
    ASSERT_NE(bin->arrow.Get(), nullptr);
    // The first table after its first meal: garbage left and the guests gone.
    table->isNeedTip = true;
    // The count is written straight into the field, so RebuildTable has to follow for the table to
    // take it up. The two pieces set here are the two the player must carry below.
    table->garbageCount = 2;
    table->RebuildTable();

    // The walk ends at the collider that hands over garbage, whose position need not be that of
    // the table itself.
    ASSERT_TRUE(WalkTo(BuiltPart<TakeGarbageFromTableCollider>("TableTwo-01")->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return Carried()->CarriedCount() == 2; }, 5));
    EXPECT_TRUE(bin->arrow->activeSelf()) << "the guidance points at the bin";
    EXPECT_EQ(Tip(), "0013");

    ASSERT_TRUE(WalkTo(bin->GetComponentInChildren<GarbageBinCollider>()->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return Carried()->CarriedCount() == 0; }, 5));
    EXPECT_FALSE(bin->arrow->activeSelf()) << "thrown away, the bin needs no more pointing at";
    EXPECT_EQ(Tip(), "1001");
    // With the flag down, the first-cleaning guidance counts as finished.
    EXPECT_FALSE(Carried()->isFirstClean);
}

TEST_F(FloorGuidanceTest, ALevelUpsOwnThreeStarsGoStraightIntoTheCount) {
    EnterBuiltHospital();
    UIManager* hud = Hud();
    ASSERT_NE(hud->startAnim.Get(), nullptr);
    CashDesk* desk = BuiltPart<CashDesk>("Cash-01");
    ASSERT_NE(desk, nullptr);
    CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
    // Both star figures are read before the upgrade: the real count must rise by three, while the
    // figure the bar animates from must stay put.
    const int stars = hud->currentStartCount;
    const int shownFrom = hud->mOldStartCount;
    // Flag and level are set by hand to stand for a level-up just made. They must be in place
    // before the panel opens, as the stars are expected within the next frame.
    looks->isAddStarCount = true;
    desk->furnitureLevel = 2;
    desk->FirstOpenCounterUpgradePanel();
    StepFrame();
    EXPECT_EQ(hud->currentStartCount, stars + 3);
    EXPECT_EQ(hud->mOldStartCount, shownFrom) << "no bar animation of their own";
    EXPECT_FALSE(hud->startAnim->activeSelf()) << "no star animation of their own";
    EXPECT_TRUE(looks->isOpen);
}

TEST_F(FloorGuidanceTest, AnUpgradesLevelUpWaitsUntilTheNewLookIsChosen) {
    EnterBuiltHospital("Panel-Upgrade-Cash-2");
    UIManager* hud = Hud();
    ASSERT_NE(hud->upgradePanel.Get(), nullptr);
    // Guarantees that one star less than the goal is still a positive count.
    ASSERT_GT(hud->upgradeStartCount, 1);
    const int level = hud->currentStartLevel;
    // One star short of the next level: the upgrade's stars reach it.
    hud->currentStartCount = hud->upgradeStartCount - 1;
    // With a goal of 10, for example, the count starts at 9 and the upgrade's six stars bring it
    // to 15, well past the goal. A level-up is therefore due from the moment the panel is paid.
    const int stars = hud->currentStartCount;
    Global()->SetMoney(10'000);
    CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
    ASSERT_NE(looks, nullptr);

    ASSERT_TRUE(WalkTo(At("Panel-Upgrade-Cash-2")));
    ASSERT_TRUE(StepUntil([&] { return looks->isOpen; }, 10)) << "paid, the desk's look panel opens";
    EXPECT_EQ(hud->currentStartCount, stars + 6) << "three for the level-up, three for the panel";
    // Waits long enough for an early level-up to show itself; checking straight away would prove
    // little.
    StepSeconds(3);
    EXPECT_TRUE(looks->isOpen);
    EXPECT_EQ(hud->currentStartLevel, level) << "no level-up while the look is being chosen";
    EXPECT_FALSE(hud->upgradePanel->activeSelf());

    // The first time round the three looks are previewed before one can be chosen.
    for (int i = 0; i < 3; ++i) looks->counterUpgradeButtons[static_cast<std::size_t>(i)]->Press();
    // Choosing a look closes the panel, and this releases the level-up that was held back.
    looks->counterSelectButtons[0]->Press();
    EXPECT_FALSE(looks->isOpen);
    ASSERT_TRUE(StepUntil([&] { return hud->upgradePanel->activeSelf(); }, 2)) << "the star bar's replay levels up";
    EXPECT_EQ(hud->currentStartLevel, level + 1);
    // The replay animates stars that were already counted, so the total must not grow a second
    // time.
    EXPECT_EQ(hud->currentStartCount, stars + 6);
}

}  // namespace
}  // namespace gg
