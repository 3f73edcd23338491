/*
 * Runs the steps of paid panels in small scenes and compares the outcome with a table of plans.
 * The parameterised test checks a kind's plan text and the direct effects of running it, while the
 * separate tests build the door, area, machine or HUD that a kind acts on and let time pass to see
 * the delayed effects. Enter has to come first, because it makes the registry and empties the row
 * table that Listed and Step then fill. Running a step destroys its panel, so a test that looks at
 * the step afterwards holds it in a Ref.
 */
#include "flow/GameHud.h"
#include "progression/StartAction.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "data/AppConfig.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefab.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "game/restaurant/RestaurantFixture.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/GuideLinks.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "restaurant/furniture/Door.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "scenes/prefabs/AreaPrefabs.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "sdk/ADManager.h"
#include "support/Adverts.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

class StartActionTest : public RestaurantTest {
protected:
    void TearDown() override {
        GuideLinks::Reset();
        RestaurantTest::TearDown();
    }

    // Replaces the scene's rows with an empty table, so a test sees just the rows it adds through
    // Listed, and routes tip keys into tips in the order they are raised. The registry exists from
    // here on, and Listed dereferences it without a check.
    void Enter(int scene) {
        EnterScene(scene);
        registry = GameObject::Create("AllObjectManager")->AddComponent<AllObjectManager>();
        GameObject::Create("CameraLookAtManager")->AddComponent<CameraLookAtManager>();
        ads = GameObject::Create("ADManager")->AddComponent<ADManager>();
        AppConfig::Instance()->SetInitialDataDetailsJson(scene, std::vector<DataCollection::InitialDataDetailsJson>{});
        hud.updateTip = [this](const std::string& key) { tips.push_back(key); };
        StepFrame();
    }
    // Registers an object in both places a step touches: the registry's live list and the scene's
    // row table. The table is copied, extended and set again as a whole. The row id is the old
    // size plus one, so the first object gets 1, and the active flag is stored as the text "1" or
    // "0" to match the object's own state.
    GameObject* Listed(const std::string& name, bool active = false) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        registry->nowObject.emplace_back(go);
        auto rows = *AppConfig::Instance()->GetInitialDataDetailsJson(Scene());
        rows.push_back({static_cast<int>(rows.size()) + 1, name, active ? "1" : "0", "0", "0", "0", "0"});
        AppConfig::Instance()->SetInitialDataDetailsJson(Scene(), rows);
        return go;
    }
    /// A paid panel's step: listed panel `name` carrying kind `status` with reveal names `s` and `l`.
    StartAction* Step(const std::string& name, int status, const std::string& s, const std::string& l) {
        // The panel is listed as active, unlike the objects to be revealed, which start inactive
        // so that a later active state proves the step ran.
        auto* step = Listed(name, true)->AddComponent<StartAction>();
        step->lookAtStatus = static_cast<LookAtStatus>(status);
        step->setActiveObj = s;
        step->lookAtObjectName = l;
        return step;
    }
    // Gives null when no row has the name. The pointer leads into the current table, so use it
    // before another Listed call sets a new one.
    const DataCollection::InitialDataDetailsJson* Row(const std::string& name) {
        for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(Scene()))
            if (row.Name == name) return &row;
        return nullptr;
    }
    static int Scene() { return SceneManager::GetActiveScene().buildIndex(); }

    static AreaSave* MakeAreaSave() {
        GameObject* go = GameObject::Create("AreaSave");
        go->AddComponent<DataGUID>("area-guid");
        return go->AddComponent<AreaSave>();
    }

    AllObjectManager* registry = nullptr;
    ADManager* ads = nullptr;
    std::vector<std::string> tips;
};

// One expected plan for a scene, shared by every kind in statuses. S and L in the text stand for
// the two reveal names passed to the step.
struct RowCase {
    int scene;
    std::vector<int> statuses;
    std::string plan;
};

// Names a group by its first kind only, so statuses must not be empty. The group 2 and 95 prints
// as "scene 1 status 2".
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "scene " << c.scene << " status " << c.statuses.front() << ": " << c.plan;
}

// These lists and the door text have to stay above kRows, which copies them while it is being
// initialised; objects in one source file are initialised in the order they are defined.
const std::vector<int> kUpgradeTargetRows{17, 19, 20, 21, 25, 28, 30, 39, 40, 48,  56,  58,  66,
                                          67, 68, 69, 71, 75, 78, 79, 81, 92, 103, 104, 105, 107};
const std::vector<int> kSceneUpgradeTargetRows{61, 73, 84, 113, 116, 117, 120, 121};
const std::vector<int> kVisitRows{15, 99, 18, 32, 34, 57, 100, 24, 37, 38, 54, 64, 112};
const std::vector<int> kRevealRows{22, 26, 27, 29, 41,  42,  43,  46,  47,  49,  50,  51,  52,  53,  55,  60,
                                   62, 63, 65, 70, 72,  74,  76,  77,  80,  82,  83,  85,  86,  87,  88,  89,
                                   90, 91, 93, 94, 101, 102, 106, 109, 110, 111, 114, 115, 118, 119, 122, 123};

// The numbered parts are the stages of a plan. Inside a visit, the slash separates what happens
// earlier from what happens later: the player is happy in the first half and no longer happy in
// the second.
const std::string kDoorHospital =
    "event Door; 1) show S with tip, show L, show Panel-CreateTableTwo01; 2) door visit L (door built, player happy / "
    "visit Panel-CreateTableTwo01 (tip 1001 / player not happy, arrow pointing)); 3) after 2 s: arrow pointing, "
    "joystick on, player can move";

// The scene is part of the choice, so a kind can appear once per scene with different text: kind 7
// includes free props in scene 1 but not in scene 2. Among the scene 1 rows each kind from 1 to
// 123 must appear exactly once, so adding a kind to one group means taking it out of any other.
const RowCase kRows[] = {
    {1, {1}, kDoorHospital},
    {2,
     {1},
     "event Door; 1) show S with tip, show L, show Panel-CreateTable01; 2) door visit L (door built, player happy / "
     "visit Panel-CreateTable01 (tip 2001 / player not happy, arrow pointing)); 3) after 2 s: arrow pointing, "
     "joystick on, player can move"},
    {1, {2, 95}, "1) show S with tip, show L; 2) visit L (tip 1002 / -); event FirstTable"},
    {3, {2}, "1) show S with tip, show L; 2) visit L (tip 3002 / -); event FirstTable"},
    {1, {3}, "1) show S, show L; 2) visit L (tip 0003 / -); event FirstMachine"},
    {1,
     {4},
     "1) show S with tip, show L, show Panel-UnLock02; 2) visit L (tip 9999, machine 0 arrow, machine 0 creating / "
     "tip 1003); event FirstCashDesk"},
    {1, {5, 96}, "1) show S, remove Panel-UnLock02, show L"},
    {1, {6}, "1) area 1, fire (0, 0); 2) show L; 3) visit L (tip 9999 / tip 0005)"},
    {1, {7}, "1) show S, show L, staff office, free props; event StaffOffice"},
    {2, {7}, "1) show S, show L, staff office; event StaffOffice"},
    {1, {8}, "1) show S, show L, show Panel-UnLock03; event UpgradeOffice"},
    {1, {9}, "1) area 2, fire (1, 1); 2) show L; 3) visit L"},
    {1, {10, 97}, "1) area 3, fire (-, 2); 2) show S, show L; 3) visit L (tip 0007 / -)"},
    {1, {11}, "1) show S, show L; 2) visit L (tip 0008 / -)"},
    {2,
     {11},
     "1) show S, show L, show Panel-CreateBurgerMachine02, untag Panel-CreateBurgerMachine02; 2) visit L (tip 0008 / "
     "-)"},
    {1, {12}, "1) visit HamburgerMachine-01, machine 0 second tip, machine 0 arrow; 2) show S, show L, tip 1003"},
    {3, {12}, "1) tip 9999; 2) show S, show L"},
    {1, {13}, "1) show S, show L, show Panel-UnLock04; 2) visit L (tip 9999, machine 1 creating / -)"},
    {1, {14, 98}, "1) remove Panel-UnLock04, show S, show L"},
    {1, kVisitRows, "1) show S, show L; 2) visit L"},
    {1, {16}, "1) area 4, fire (2, 3); 2) show L; 3) visit L"},
    {1, kUpgradeTargetRows, "1) show S, show L; 2) upgrade target L"},
    {1, {23}, "1) area 5, fire (3, 4); 2) show L; 3) visit L"},
    {1, {31}, "1) area 6, fire (4, 5); 2) garbage bin 1, garbage bins, show L; 3) visit L"},
    {1, {33}, "1) show S, show L; 2) visit L (self-pack ice cream, machine 2 creating / -)"},
    {1, {35}, "1) area 7; 2) nothing; 3) show L, skin button"},
    {1, {36}, "1) area 9, visit L, fire (-, 7); 2) show L"},
    {2, {36}, "1) area 9, fire (6, -); 2) show L"},
    {3, {36}, "1) area 9, visit L; 2) show L"},
    {1, {44}, "1) area 8, fire (5, 6); 2) toilet, show S, show L; 3) visit L"},
    {1, {45}, "1) show S, show L; 2) visit L (machine 3 creating / -)"},
    {1, {59, 108}, "1) visit L; 2) show S, show L"},
    {2, {59, 108}, "1) nothing; 2) show S, show L"},
    {1, kSceneUpgradeTargetRows, "1) upgrade target L; 2) show S, show L"},
    {3, kSceneUpgradeTargetRows, "1) upgrade target L; 2) show S, show L"},
    {2, kSceneUpgradeTargetRows, "1) nothing; 2) show S, show L"},
    {1, kRevealRows, "1) show S, show L"},
};

// Tells whether a plan contains an action as a complete item, meaning it is followed by a comma, a
// semicolon or " with tip", or ends the text. For "1) show S with tip, show L; 2) visit L", "show
// S" matches through " with tip" and "show L" through the semicolon. The size test comes before
// the subtraction, since a plan shorter than the action would wrap the unsigned position round and
// make compare throw.
bool Says(const std::string& plan, const std::string& what) {
    return plan.find(what + ",") != std::string::npos || plan.find(what + ";") != std::string::npos ||
           plan.find(what + " with tip") != std::string::npos ||
           (plan.size() >= what.size() && plan.compare(plan.size() - what.size(), what.size(), what) == 0);
}

class StartActionRowTest : public StartActionTest, public ::testing::WithParamInterface<RowCase> {};

// Checks the plan text with the plain names S and L, then runs the same kind on real objects. No
// frame is stepped after the call, so the reveals must take effect inside StartLookAt, even those
// in a plan's second or third stage. Only S, L and the panel are listed here, so a step must also
// get through when another panel its plan names, such as Panel-UnLock02, is not in the registry.
TEST_P(StartActionRowTest, EachKindRunsItsStepThenRemovesItsPanel) {
    const RowCase& c = GetParam();
    Enter(c.scene);
    for (int status : c.statuses) {
        SCOPED_TRACE("status " + std::to_string(status));
        EXPECT_EQ(StartAction::PlanFor(static_cast<LookAtStatus>(status), "S", "L", c.scene).Describe(), c.plan);

        // All kinds of a group run in the same scene and share its registry and table, so the
        // number keeps names apart: kinds 2 and 95 use S2 and S95.
        const std::string n = std::to_string(status);
        GameObject* s = Listed("S" + n);
        GameObject* l = Listed("L" + n);
        // Ref turns false once its object is destroyed, which a raw pointer could not show.
        Ref<StartAction> step = Step("Panel-" + n, status, "S" + n, "L" + n);
        step->StartLookAt(true);
        EXPECT_FALSE(step) << "the paid panel is destroyed";
        EXPECT_EQ(Row("Panel-" + n)->IsDestroy, "1");
        EXPECT_EQ(registry->ReturnNowObjActiveWithName("Panel-" + n), nullptr);
        // For kind 6 the plan never shows S, so this expects S to remain inactive while L is
        // switched on.
        EXPECT_EQ(s->activeSelf(), Says(c.plan, "show S"));
        EXPECT_EQ(l->activeSelf(), Says(c.plan, "show L"));
        EXPECT_EQ(Row("L" + n)->IsActive, Says(c.plan, "show L") ? "1" : "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StartActionRowTest, ::testing::ValuesIn(kRows), testsupport::CaseName());

// Needs no scene, as it reads only the table. A count of one catches both a forgotten kind and one
// placed in two groups.
TEST(StartActionRowsTest, TheHospitalRowsNameEveryKindFromOneTo123Once) {
    std::multiset<int> seen;
    for (const RowCase& c : kRows)
        if (c.scene == 1) seen.insert(c.statuses.begin(), c.statuses.end());
    for (int v = 1; v <= 123; ++v) EXPECT_EQ(seen.count(v), 1u) << v;
    // With 1 to 123 each present once, a larger total can only come from a number outside that
    // range.
    EXPECT_EQ(seen.size(), 123u);
}

// The values 0 and 124 lie directly beside the valid range, 300 and -1 further out. The plan is
// empty for them, yet the panel is still destroyed and its row marked; nothing is revealed, no tip
// is raised and no event is tracked.
TEST_F(StartActionTest, AKindOutsideTheStepsOnlyRemovesThePanel) {
    Enter(1);
    for (int status : {0, 124, 300, -1}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(StartAction::PlanFor(static_cast<LookAtStatus>(status), "S", "L", 1).Describe(), "");
        const std::string n = std::to_string(status);
        GameObject* s = Listed("S" + n);
        GameObject* l = Listed("L" + n);
        Ref<StartAction> step = Step("Panel-" + n, status, "S" + n, "L" + n);
        step->StartLookAt(true);
        EXPECT_FALSE(step);
        EXPECT_EQ(Row("Panel-" + n)->IsDestroy, "1");
        EXPECT_FALSE(s->activeSelf());
        EXPECT_FALSE(l->activeSelf());
    }
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(testsupport::TrackedEvents().empty());
}

// Kind 4 would reveal L if it ran, so an inactive L together with a surviving panel shows that
// false stops the step before it does anything.
TEST_F(StartActionTest, StartLookAtWithFalseRunsNothing) {
    Enter(1);
    GameObject* l = Listed("L");
    Ref<StartAction> step = Step("Panel-CreateCash", 4, "S", "L");
    step->StartLookAt(false);
    EXPECT_TRUE(step);
    EXPECT_FALSE(step->isLookAt);
    EXPECT_FALSE(l->activeSelf());
}

// The door step in the factory: its panel is gone at once, and the delayed part still hands the controls back, two
// seconds in, while the camera still rests on the door (its visit freezes the player until 2.3 s).
TEST_F(StartActionTest, TheDoorStepRunsToItsEndAfterItsPanelIsGone) {
    Enter(3);
    GameObject* player = BuildPlayer();
    auto* controller = player->GetComponent<PlayerController>();
    controller->arrowRotation = GameObject::Create("ArrowRotation", player->transform())->AddComponent<ArrowRotation>();
    auto* joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
    RegisterFurniturePrefabs();
    StepFrame();
    GameObject* s = Listed("Sign-01");
    // Taken from the prefab because the test needs a real Door with its fire. It goes into the
    // registry by hand and gets no row, and it is switched off first so that the step's reveal can
    // be seen.
    GameObject* l = Instantiate(Prefab{"FactoryDoor"});
    l->SetName("Door-01");
    l->SetActive(false);
    registry->nowObject.emplace_back(l);
    GameObject* next = Listed("Panel-CreateTableTwo01");
    Ref<StartAction> step = Step("Panel-CreateDoor", 1, "Sign-01", "Door-01");
    step->StartLookAt(true);
    EXPECT_FALSE(step);
    EXPECT_TRUE(s->activeSelf() && l->activeSelf() && next->activeSelf());
    EXPECT_EQ(testsupport::TrackedEvents(), std::vector<std::string>{"Create FactoryScene Door"});

    // One second in, the door visit is under way: the player is happy and input is frozen.
    StepSeconds(1.0f);
    EXPECT_TRUE(l->GetComponent<Door>()->fire->activeSelf()) << "the door's fire comes on";
    EXPECT_TRUE(controller->isHappy);
    EXPECT_FALSE(joystick->isInput) << "frozen by the door visit";
    // This brings the total to 2.1 s, after the hand-back at 2 s but before the visit's own
    // release at 2.3 s. A longer step here could no longer tell the two apart.
    StepSeconds(1.1f);
    EXPECT_TRUE(joystick->isInput);
    EXPECT_TRUE(controller->canMove);
    EXPECT_TRUE(controller->arrowRotation->isOpenArrowPointing);

    // At 5.1 s in total the following visit has raised its tip and ended the happy state. The tip
    // is searched for anywhere in the list because its position is not what matters.
    StepSeconds(3.0f);
    EXPECT_NE(std::find(tips.begin(), tips.end(), "3001"), tips.end()) << "the visit of the next panel";
    EXPECT_FALSE(controller->isHappy);
}

TEST_F(StartActionTest, AnAreaStepRaisesTheAreaAndLightsItsFire) {
    Enter(1);
    HospitalArea* area = BuildHospitalAreas();
    AreaSave* save = MakeAreaSave();
    StepFrame();
    // Links the save to the area built above; the next check confirms it before the step relies on
    // it.
    save->GetSceneComponent();
    ASSERT_EQ(save->hospitalArea.Get(), area);
    ASSERT_FALSE(area->particleFire.empty());
    // Put out beforehand, so that finding it lit later is the step's doing.
    area->particleFire[0]->SetActive(false);
    Listed("L");
    Step("Panel-CreateDistrict", 6, "", "L")->StartLookAt(true);
    StepSeconds(2);
    EXPECT_EQ(area->activeIndex, 1);
    EXPECT_TRUE(area->particleFire[0]->activeSelf());
    EXPECT_EQ(tips, (std::vector<std::string>{"9999", "9999", "0005"})) << "the reveal, then the visit's two tips";
}

// The same door object serves as both S and L. Besides being shown, it must end up under the
// area's door parent, which is why the area is built and linked before the step runs. One second
// is enough for the fire and stays short of the plan's stage at 2 s.
TEST_F(StartActionTest, TheHospitalDoorStepPutsTheDoorUnderItsAreaAndLightsItsFire) {
    Enter(1);
    RegisterFurniturePrefabs();
    HospitalArea* area = BuildHospitalAreas();
    AreaSave* save = MakeAreaSave();
    StepFrame();
    save->GetSceneComponent();
    GameObject* door = Instantiate(Prefab{"HospitalDoor"});
    door->SetName("Door-01");
    door->SetActive(false);
    registry->nowObject.emplace_back(door);
    Step("Panel-CreateDoor", 1, "Door-01", "Door-01")->StartLookAt(true);
    StepSeconds(1);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_EQ(door->transform()->parent(), area->hospitalDoorParent.Get());
    EXPECT_TRUE(door->GetComponent<Door>()->fire->activeSelf());
}

struct SceneCase {
    int scene;
    bool target;
};

class StartActionUpgradeTargetTest : public StartActionTest, public ::testing::WithParamInterface<SceneCase> {};

// Scene 2 is the exception: its plan has nothing in the first stage, so the upgrade manager
// receives no name. L is revealed in all three scenes, which shows that the step itself ran.
TEST_P(StartActionUpgradeTargetTest, KindSixtyOneHandsItsTargetToTheUpgradePanelOnlyInTheHospitalAndTheFactory) {
    Enter(GetParam().scene);
    auto* upgrade = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
    StepFrame();
    GameObject* l = Listed("Cash-01");
    Step("Panel-Upgrade-Cash-3", 61, "", "Cash-01")->StartLookAt(true);
    EXPECT_EQ(upgrade->lookAtObjectName, GetParam().target ? "Cash-01" : "");
    EXPECT_TRUE(l->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, StartActionUpgradeTargetTest,
                         ::testing::Values(SceneCase{1, true}, SceneCase{2, false}, SceneCase{3, true}),
                         testsupport::CaseName());

// Follows the plan of kind 4 on a real machine. The earlier half of the visit turns on the
// machine's arrow and production, and the later half raises tip 1003, so two seconds have to pass
// before the checks.
TEST_F(StartActionTest, TheCashDeskStepStartsTheFirstMachine) {
    Enter(1);
    GameObject::Create("BurgerMachineSaveData")->AddComponent<BurgerMachineSaveData>()->burgerMachineSave =
        BuildBurgerMachineSave();
    // Starts idle with its arrow hidden, so both checks on the machine can only pass through the
    // step.
    HamburgerMachine* machine = BuildHamburgerMachine({.isCreating = false});
    machine->arrow->SetActive(false);
    StepFrame();
    GameObject* unlock = Listed("Panel-UnLock02");
    Listed("Cash-01");
    Step("Panel-CreateCash", 4, "Cash-01", "Cash-01")->StartLookAt(true);
    StepSeconds(2);
    EXPECT_TRUE(machine->isCreating);
    EXPECT_TRUE(machine->arrow->activeSelf());
    EXPECT_TRUE(unlock->activeSelf());
    EXPECT_EQ(tips.back(), "1003");
    EXPECT_EQ(testsupport::TrackedEvents(), std::vector<std::string>{"Create HospitalScene FirstCashDesk"});
}

// Kind 7 in scene 1 does two things beyond its reveal: it opens the staff office through the UI
// manager held by the save, and it releases the free props. The second reveal name is left blank
// because only the office is listed.
TEST_F(StartActionTest, TheStaffOfficeStepOpensTheOfficeAndTheHospitalsFreeProps) {
    Enter(1);
    GameHud::Install();  // the game's own link from the floor to the real HUD and panels
    GameObject* hudGo = GameObject::Create("UIManager");
    auto* save = hudGo->AddComponent<UIManagerSave>();
    save->UIManager = hudGo->AddComponent<UIManager>();
    registry->freeProps = GameObject::Create("FreeProps");
    registry->freeProps->SetActive(false);
    PlayerPrefs::SetInt("FreeProps", 1);
    StepFrame();
    Listed("OfficeHR");
    Step("Panel-CreateHROffice", 7, "OfficeHR", "")->StartLookAt(true);
    EXPECT_TRUE(save->UIManager->isOpenStaffOffice);
    // The default of -1 tells a stored 0 apart from a missing key; the step has to change the 1
    // set above to 0.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeProps", -1), 0);
    EXPECT_TRUE(registry->freeProps->activeSelf());
}

// Kind 96 shares the plan of kind 5: show S, remove Panel-UnLock02, show L. The sign starts active
// and listed so that there is something to remove, and the rows are read straight after the call
// because a later visit would restore the scene from such records.
TEST_F(StartActionTest, AfterTheSecondTableStepTheUnlockSignIsRecordedGoneAndTheRevealsStay) {
    Enter(1);
    Listed("Panel-UnLock02", true);
    Listed("TableTwo-02");
    Listed("Panel-CreateTableTwo03");
    Step("Panel-CreateTableTwo02", 96, "TableTwo-02", "Panel-CreateTableTwo03")->StartLookAt(true);
    EXPECT_EQ(Row("Panel-UnLock02")->IsDestroy, "1");
    EXPECT_EQ(Row("TableTwo-02")->IsActive, "1");
    EXPECT_EQ(Row("Panel-CreateTableTwo03")->IsActive, "1");
    EXPECT_EQ(Row("Panel-CreateTableTwo02")->IsDestroy, "1");
}

}  // namespace
}  // namespace gg::testing
