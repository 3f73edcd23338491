/*
 * Drives CreatePanelManager from configuration to removal and checks what it charges, saves, shows
 * and builds. The fixture sets up a purse, a registry and a distant player; MakePanel then
 * instantiates a panel, lists it in the registry and gives it a row in scene 1's table. Charges
 * are tested by calling GaveMoneyToPanel directly, mostly through PayTicks, while the later tests
 * put the player on the panel and let physics steps set the pace. A fully paid panel is destroyed,
 * so a Ref that turns false signals completion, and the outcome is read from registry and row
 * table.
 */
#include "flow/GameHud.h"
#include "progression/CreatePanelManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "actors/PlayerController.h"
#include "core/AudioManager.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/Prefab.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "game/restaurant/RestaurantFixture.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CreatePanelCollider.h"
#include "progression/StartAction.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "restaurant/save/CashSaveData.h"
#include "restaurant/save/TableSaveData.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/FurnitureSavePrefabs.h"
#include "scenes/prefabs/PanelPrefabs.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

/// Counts the stay reports its trigger gets, beside the panel's own pacing.
class StayProbe : public Behaviour {
public:
    // Runs on across visits, so a test that times a second visit has to subtract the count it
    // started from.
    int stays = 0;
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
};

// Holds one scene with a purse, an object registry and a player. Tests add a panel with MakePanel
// and may add a Target for it to switch on.
class CreatePanelTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        // Has to come before MakePanel, which instantiates a panel template by its registered
        // name.
        RegisterPanelPrefabs();
        // The same number keys the row table that AddRow, Row and MakePanel work on; the three
        // must stay in step with it.
        EnterScene(1);
        global = GameObject::Create("GlobalData")->AddComponent<GlobalData>();
        global->LoadGoods();
        registry = GameObject::Create("AllObjectManager")->AddComponent<AllObjectManager>();
        // Twenty units from the origin, where the pacing tests later move the player to stand on
        // the panel. From here the player triggers no payment, so tests that call GaveMoneyToPanel
        // themselves see just their own charges.
        player = BuildPlayer({.position = {20, 0, 0}});
        furniture = GameObject::Create("Furniture");
        // The completion test reads isOpenArrow through this link, so the player needs an arrow
        // before a panel is paid off.
        PlayerController::Instance()->arrowRotation =
            GameObject::Create("ArrowRotation", player->transform())->AddComponent<ArrowRotation>();
        // One frame lets the new components start before a test touches them.
        StepFrame();
    }

    // GlobalData::SetMoney adds its argument to the purse, so the difference is passed. With 300
    // held and 5 wanted it gets -295.
    void SetMoney(int amount) { global->SetMoney(amount - global->GetMoney()); }

    /// A listed, inactive object the panel can switch on, with its saved row.
    GameObject* Target(const std::string& name) {
        // Starts inactive so that a later activeSelf() can only come from the panel, and goes on
        // the registry's list because completion finds its object by name.
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        registry->nowObject.emplace_back(go);
        AddRow(name, "0");
        return go;
    }
    // Copies the table, appends a row numbered one past the current size and stores the result. It
    // dereferences the table, so scene 1 must already have one. The saved remainder of a new row
    // is "0", which means nothing has been paid yet.
    void AddRow(const std::string& name, const char* active) {
        auto rows = *AppConfig::Instance()->GetInitialDataDetailsJson(1);
        rows.push_back({static_cast<int>(rows.size()) + 1, name, active, "0", "0", "0", "0"});
        AppConfig::Instance()->SetInitialDataDetailsJson(1, rows);
    }
    // Returns a pointer into the stored table, or null for an unknown name. Since AddRow replaces
    // the table, look the row up again after adding one instead of keeping the pointer.
    const DataCollection::InitialDataDetailsJson* Row(const std::string& name) {
        for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(1))
            if (row.Name == name) return &row;
        return nullptr;
    }

    // Numbers are text here because SetCreatePanelDetails takes them as text from the layout
    // tables; startMoney is the exception. Designated initializers must name the fields in this
    // order.
    struct PanelDef {
        std::string name = "Panel-CreateCash";
        std::string type = "Panel-Horizontal";
        std::string price = "200";
        // What is still owed, not what was paid. Zero means no saved remainder, and the panel then
        // starts at its full price.
        int startMoney = 0;
        std::string objName = "Cash-01";
        // False passes a null parent, with which completion switches no object on.
        bool withParent = true;
        // Stars added on completion; a Panel-UnLock sign shows this string as its text instead.
        std::string stars = "2";
        std::string upgradeType;
        std::string upgradeIndex;
        std::string lookAt = "None";
    };
    CreatePanelManager* MakePanel(const PanelDef& def) {
        // AddRow below needs a table to copy, so an empty one is stored when the scene has none.
        // An existing table is kept, with the rows Target may have added.
        if (!AppConfig::Instance()->GetInitialDataDetailsJson(1))
            AppConfig::Instance()->SetInitialDataDetailsJson(1, std::vector<DataCollection::InitialDataDetailsJson>{});
        GameObject* go = Instantiate(Prefab{def.type});
        go->SetName(def.name);
        registry->nowObject.emplace_back(go);
        // The panel writes its progress to the row that bears its name, so the row has to exist
        // before the first payment.
        AddRow(def.name, "1");
        auto* panel = go->GetComponent<CreatePanelManager>();
        // objName goes in twice: first as the object to build, later as the object the follow-up
        // step activates. The two "1" flags switch on the star reward and the look-at step.
        panel->SetCreatePanelDetails(7, def.type, def.price, def.startMoney, def.objName,
                                     def.withParent ? furniture->transform() : nullptr, "1", def.stars, "1", def.lookAt,
                                     "", def.objName, def.upgradeType, def.upgradeIndex);
        return panel;
    }
    /// Pays ticks until the panel is gone or `limit` ticks ran; answers each tick's charge.
    std::vector<int> PayTicks(CreatePanelManager* panel, int limit) {
        // The last payment destroys the panel. The Ref then turns false and ends the loop, where
        // the raw pointer would dangle.
        Ref<CreatePanelManager> ref = panel;
        std::vector<int> charges;
        for (int i = 0; i < limit && ref; ++i) {
            const int before = global->GetMoney();
            ref->GaveMoneyToPanel(0.08f);
            // Ticks that take nothing are left out, so the list can be shorter than the number of
            // ticks run. With 5 held on a price of 200, forty ticks give five charges of 1.
            if (const int paid = before - global->GetMoney(); paid != 0) charges.push_back(paid);
        }
        return charges;
    }

    // These four point at objects owned by the scene and are null until SetUp has run.
    GlobalData* global = nullptr;
    AllObjectManager* registry = nullptr;
    GameObject* player = nullptr;
    GameObject* furniture = nullptr;
};

// One payment run: the price and purse going in, then the charges, completion and saved row
// expected from it.
struct TickCase {
    int price;
    int held;
    std::vector<int> charges;
    bool completes;
    /// The panel's saved StartMoney afterwards ("0" also stands for a panel never paid into).
    std::string saved;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing case, so it has to
// stay in the namespace of TickCase.
void PrintTo(const TickCase& c, std::ostream* os) {
    *os << "price " << c.price << " held " << c.held;
}

// Builds n equal charges followed by an optional tail: Repeat(25, 8, {3}) is 25 ticks of 8 and one
// of 3, together 203.
std::vector<int> Repeat(int n, int value, std::vector<int> tail = {}) {
    std::vector<int> out(static_cast<std::size_t>(n), value);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

class CreatePanelTickTest : public CreatePanelTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(CreatePanelTickTest, EachTickPaysAFiveAndTwentiethOfThePriceAndTheLastPaysWhatIsLeft) {
    const TickCase& c = GetParam();
    // Starts from an empty table, so the rows read back below are the ones this test adds.
    AppConfig::Instance()->SetInitialDataDetailsJson(1, std::vector<DataCollection::InitialDataDetailsJson>{});
    GameObject* cash = Target("Cash-01");
    SetMoney(c.held);
    CreatePanelManager* panel = MakePanel({.price = std::to_string(c.price)});
    Ref<CreatePanelManager> ref = panel;
    // The longest case, a price of 30 paid 1 at a time, needs 30 ticks. The spare ticks show that
    // an empty purse is not charged further.
    EXPECT_EQ(PayTicks(panel, 40), c.charges);
    EXPECT_EQ(!ref, c.completes);
    EXPECT_EQ(cash->activeSelf(), c.completes);
    // The row outlives its panel, so it can still be read after completion. Payments that finish
    // the panel leave "0" here, and IsDestroy tells that apart from a panel nobody has paid.
    EXPECT_EQ(Row("Panel-CreateCash")->StartMoney, c.saved);
    EXPECT_EQ(Row("Panel-CreateCash")->IsDestroy, c.completes ? "1" : "0");
}

// A tick is the whole part of price / 25, but at least 1: 200 gives 8, 203 also gives 8 and leaves
// 3 for a 26th tick, 30 gives 1 and so takes 30 ticks, and 10 is paid off in ten.
INSTANTIATE_TEST_SUITE_P(
    Prices, CreatePanelTickTest,
    ::testing::Values(TickCase{200, 1000, Repeat(25, 8), true, "0"}, TickCase{203, 1000, Repeat(25, 8, {3}), true, "0"},
                      TickCase{30, 1000, Repeat(30, 1), true, "0"}, TickCase{10, 1000, Repeat(10, 1), true, "0"},
                      // Less than a tick's worth pays 1 a tick, until the purse is empty.
                      TickCase{200, 5, Repeat(5, 1), false, "195"}, TickCase{200, 0, {}, false, "0"}),
    testsupport::CaseName());

TEST_F(CreatePanelTest, TheRemainingPriceIsSavedAfterEachFullTick) {
    AppConfig::Instance()->SetInitialDataDetailsJson(1, std::vector<DataCollection::InitialDataDetailsJson>{});
    Target("Cash-01");
    CreatePanelManager* panel = MakePanel({});
    // One tick takes 200 / 25 = 8 and leaves 192. The purse is not set here, so the fixture's
    // starting money must cover 8; with less, the panel would take 1 and save 199.
    PayTicks(panel, 1);
    EXPECT_EQ(Row("Panel-CreateCash")->StartMoney, "192");
    EXPECT_EQ(Row("Panel-CreateCash")->IsActive, "1");
    EXPECT_EQ(panel->moneyText->text, "192");
    // The bar grows with the paid share, here 1 - 192/200 = 0.04 of its full height.
    EXPECT_FLOAT_EQ(panel->panelLine->size.y, panel->endSize.y * (1 - 192.0f / 200.0f));
    EXPECT_EQ(panel->giveMoneyPoint->childCount(), 1) << "a coin flies to the panel";
}

TEST_F(CreatePanelTest, ASavedRemainderOfFiftyOnTwoHundredShowsTheBarThreeQuartersFull) {
    // 50 is still owed of 200, so the paid share is 1 - 50/200 = 0.75. Only the height follows
    // that share; the width is at its full size from the start.
    CreatePanelManager* panel = MakePanel({.startMoney = 50});
    EXPECT_EQ(panel->startMoney, 50);
    EXPECT_EQ(panel->constMoney, 200);
    EXPECT_EQ(panel->moneyText->text, "50");
    EXPECT_GT(panel->endSize.y, 0);
    EXPECT_FLOAT_EQ(panel->panelLine->size.y, panel->endSize.y * 0.75f);
    EXPECT_FLOAT_EQ(panel->panelLine->size.x, panel->endSize.x);
}

TEST_F(CreatePanelTest, AnUnpaidPanelShowsItsFullPriceAndAnEmptyBar) {
    // With no saved remainder the panel owes its whole price, so the paid share is 0. The label
    // shortens thousands, 1500 becoming "1.5K".
    CreatePanelManager* panel = MakePanel({.price = "1500"});
    EXPECT_EQ(panel->startMoney, 1500);
    EXPECT_EQ(panel->moneyText->text, "1.5K");
    EXPECT_FLOAT_EQ(panel->panelLine->size.y, 0);
}

TEST_F(CreatePanelTest, AnUnlockSignOnlyShowsItsText) {
    // The price of 900 differs from the panel's built-in 200 on purpose: constMoney still being
    // 200 shows that a sign skips the price, and the empty objName that it skips the build target
    // too.
    CreatePanelManager* panel = MakePanel({.type = "Panel-UnLock", .price = "900", .stars = "Level 3"});
    EXPECT_EQ(panel->moneyText->text, "Level 3");
    EXPECT_EQ(panel->constMoney, 200);
    EXPECT_EQ(panel->objName, "");
    EXPECT_EQ(panel->GetComponentInChildren<CreatePanelCollider>(), nullptr) << "a sign takes no money";
}

TEST_F(CreatePanelTest, ConfigurationFillsTheStepAndKeepsNumbersThatDoNotRead) {
    // Has to exist before MakePanel, since the warning is logged while the panel is being
    // configured.
    LogCapture log;
    CreatePanelManager* panel =
        MakePanel({.price = "lots", .upgradeIndex = "2", .lookAt = "PanelUpgradeIceHighTable043"});
    // "lots" is not a number, so the field keeps its built-in 200 and a warning names the field
    // and the text. The readable index and star count are still taken over.
    EXPECT_EQ(panel->constMoney, 200);
    EXPECT_TRUE(log.Contains("ConstMoney \"lots\"", LogLevel::Warn));
    EXPECT_EQ(panel->upgradeTypeIndex, 2);
    EXPECT_TRUE(panel->isAddStartCount);
    EXPECT_EQ(panel->addStartCount, 2);
    StartAction* step = panel->startAction.Get();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isLookAt);
    // The look-at name is turned into its enumerator. Comparing the number also catches a shift in
    // the enum's values.
    EXPECT_EQ(static_cast<int>(step->lookAtStatus), 119);
    EXPECT_EQ(step->setActiveObj, "Cash-01");
    EXPECT_EQ(panel->ID, 7);
}

TEST_F(CreatePanelTest, TheBarrierChildShowsOnlyOnTemplatesThatAskForIt) {
    // The barrier is found by position, so reordering the template's children breaks this check.
    // The second panel gets its own name because rows are looked up by name.
    EXPECT_FALSE(MakePanel({})->transform()->GetChild(5)->gameObject()->activeSelf());
    EXPECT_TRUE(MakePanel({.name = "Panel-LockArea01", .type = "Panel-NewZone"})
                    ->transform()
                    ->GetChild(5)
                    ->gameObject()
                    ->activeSelf());
}

TEST_F(CreatePanelTest, ARefusedChargeChangesNothing) {
    AppConfig::Instance()->SetInitialDataDetailsJson(1, std::vector<DataCollection::InitialDataDetailsJson>{});
    CreatePanelManager* panel = MakePanel({});
    // Charges go through this hook. With an empty one the purse stays as it was, which the panel
    // must take as a refusal: no coin, no smaller remainder and no save. An accepted tick would
    // have written "192" to the row.
    hud.updateMoneyText = [](int) {};  // a HUD that turns every charge down
    panel->GaveMoneyToPanel(0.08f);
    EXPECT_EQ(panel->startMoney, 200);
    EXPECT_EQ(panel->giveMoneyPoint->childCount(), 0);
    EXPECT_EQ(Row("Panel-CreateCash")->StartMoney, "0");
    EXPECT_EQ(panel->moneyText->text, "200");
}

TEST_F(CreatePanelTest, CompletionSwitchesTheObjectOnAddsStarsAndRemovesThePanelForGood) {
    GameHud::Install();  // the game's own link from the floor to the real HUD and panels
    GameObject* hudGo = GameObject::Create("UIManager");
    auto* save = hudGo->AddComponent<UIManagerSave>();
    auto* ui = hudGo->AddComponent<UIManager>();
    // Linked before the frame below, so both components start with the connection in place.
    save->UIManager = ui;
    StepFrame();
    GameObject* cash = Target("Cash-01");
    CreatePanelManager* panel = MakePanel({.price = "25", .stars = "3"});
    Ref<CreatePanelManager> ref = panel;
    // Read before paying, since the check is on the gain of 3 and not on a fixed total.
    const int stars = ui->currentStartCount;
    // A price of 25 goes at 1 a tick, so 25 of the 30 ticks are needed.
    PayTicks(panel, 30);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(cash->activeSelf());
    EXPECT_EQ(Row("Cash-01")->IsActive, "1");
    EXPECT_EQ(Row("Panel-CreateCash")->IsDestroy, "1");
    EXPECT_EQ(registry->ReturnNowObjActiveWithName("Panel-CreateCash"), nullptr);
    EXPECT_EQ(ui->currentStartCount, stars + 3);
    EXPECT_FALSE(ui->isFirst);
    EXPECT_TRUE(PlayerController::Instance()->arrowRotation->isOpenArrow);
}

TEST_F(CreatePanelTest, APanelWithoutAParentBuildsNothingButIsStillRemoved) {
    GameObject* cash = Target("Cash-01");
    // A price of 1 is paid off by a single tick, which the upgrade tests below use as well to get
    // straight to completion.
    CreatePanelManager* panel = MakePanel({.price = "1", .withParent = false});
    Ref<CreatePanelManager> ref = panel;
    PayTicks(panel, 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cash->activeSelf());
}

// Both cases share type and index, so the panel's name alone decides whether a cashier is added.
struct UpgradeCase {
    std::string panel;
    bool addCasher;
};

class CreatePanelCashUpgradeTest : public CreatePanelTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(CreatePanelCashUpgradeTest, ACashDeskUpgradeRaisesTheDeskAndAddsACashierUnlessItIsTheThird) {
    RegisterFurniturePrefabs();
    auto* upgrade = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
    upgrade->counterUpgradePanel = GameObject::Create("CounterUpgradePanel");
    upgrade->counterUpgradePanel->SetActive(false);
    // The desk's numbers per level come from this save data, so it is in place before the desk is
    // instantiated and started.
    GameObject::Create("CashSaveData")->AddComponent<CashSaveData>()->cashSave = BuildFurnitureSaves().desks;
    auto* desk = Instantiate(Prefab{"HospitalCash"})->GetComponent<CashDesk>();
    StepFrame();
    // Set after the start-up frame, so the level the desk starts with has no influence. The
    // upgrade adds one to the current level and does not read the panel's name:
    // "Panel-Upgrade-Cash-3" also takes this desk from 1 to 2.
    desk->furnitureLevel = 1;
    // The object name "CounterUpgrade" turns completion into an upgrade; upgradeType and
    // upgradeIndex pick the counter.
    CreatePanelManager* panel = MakePanel({.name = GetParam().panel,
                                           .price = "1",
                                           .objName = "CounterUpgrade",
                                           .upgradeType = "Cash",
                                           .upgradeIndex = "0"});
    PayTicks(panel, 1);
    EXPECT_EQ(desk->furnitureLevel, 2);
    EXPECT_TRUE(upgrade->isAddStarCount);
    EXPECT_EQ(upgrade->isAddCasher, GetParam().addCasher);
    EXPECT_TRUE(upgrade->counterUpgradePanel->activeSelf());
    // The speed has to be looked up again for the new level, otherwise the desk would be level 2
    // at its old pace.
    EXPECT_FLOAT_EQ(desk->speed, desk->GetSpeed("Cash", 2, desk->isMost));
}

INSTANTIATE_TEST_SUITE_P(Names, CreatePanelCashUpgradeTest,
                         ::testing::Values(UpgradeCase{"Panel-Upgrade-Cash-2", true},
                                           UpgradeCase{"Panel-Upgrade-Cash-3", false}),
                         testsupport::CaseName());

// Level 0 counts as 1 before one is added, so 0 and 1 both end at 2, while 2 ends at 3.
struct TableLevelCase {
    int before;
    int after;
};

class CreatePanelTableUpgradeTest : public CreatePanelTest, public ::testing::WithParamInterface<TableLevelCase> {};

TEST_P(CreatePanelTableUpgradeTest, ATableUpgradeCountsLevelZeroAsOneAndOpensTheUpgradePanel) {
    RegisterFurniturePrefabs();
    auto* upgrade = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
    upgrade->counterUpgradePanel = GameObject::Create("CounterUpgradePanel");
    upgrade->counterUpgradePanel->SetActive(false);
    GameObject::Create("TableSaveData")->AddComponent<TableSaveData>()->tableSave = BuildFurnitureSaves().tables;
    auto* table = Instantiate(Prefab{"HospitalTableTwo"})->GetComponent<Table>();
    StepFrame();
    table->furnitureLevel = GetParam().before;
    CreatePanelManager* panel = MakePanel({.name = "Panel-Upgrade-TableTwo-2",
                                           .price = "1",
                                           .objName = "CounterUpgrade",
                                           .upgradeType = "TableTwo",
                                           .upgradeIndex = "0"});
    PayTicks(panel, 1);
    EXPECT_EQ(table->furnitureLevel, GetParam().after);
    EXPECT_TRUE(table->particle_Up->activeSelf());
    EXPECT_TRUE(upgrade->isAddStarCount);
    EXPECT_FALSE(upgrade->isAddCasher) << "tables add no cashier";
    EXPECT_TRUE(upgrade->counterUpgradePanel->activeSelf());
    // What the table earns must match the level reached, not the one it had before.
    EXPECT_EQ(table->moneyValue, table->GetMoneyValue("TableTwo", GetParam().after, false));
}

INSTANTIATE_TEST_SUITE_P(Levels, CreatePanelTableUpgradeTest,
                         ::testing::Values(TableLevelCase{0, 2}, TableLevelCase{1, 2}, TableLevelCase{2, 3}),
                         testsupport::CaseName());

TEST_F(CreatePanelTest, AMachineUpgradeRaisesItsLevelAndCapacityAndRestartsIt) {
    auto* upgrade = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
    GameObject::Create("BurgerMachineSaveData")->AddComponent<BurgerMachineSaveData>()->burgerMachineSave =
        BuildBurgerMachineSave();
    // Stopped, and with its "max" sign switched on below, so the test can see the upgrade undo
    // both.
    HamburgerMachine* machine = BuildHamburgerMachine({.isCreating = false});
    machine->maxText->SetActive(true);
    StepFrame();
    const int capacity = machine->capacity;
    CreatePanelManager* panel = MakePanel({.name = "Panel-Upgrade-HamburgerMachine-2",
                                           .price = "1",
                                           .objName = "CounterUpgrade",
                                           .upgradeType = "HamburgerMachine",
                                           .upgradeIndex = "0"});
    PayTicks(panel, 1);
    EXPECT_EQ(machine->furnitureLevel, 2);
    EXPECT_TRUE(machine->isCreating);
    // Capacity may stay equal but must not shrink with a higher level.
    EXPECT_GE(machine->capacity, capacity);
    EXPECT_FALSE(machine->maxText->activeSelf());
    EXPECT_TRUE(upgrade->isAddStarCount);
    EXPECT_FALSE(upgrade->isAddCasher);
}

TEST_F(CreatePanelTest, AnUpgradeOfACounterThatIsNotThereOnlyPlaysTheSound) {
    auto* upgrade = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
    // No table is built, so type and index match nothing. The panel is still used up, but no star
    // is granted.
    CreatePanelManager* panel = MakePanel({.name = "Panel-Upgrade-TableTwo-2",
                                           .price = "1",
                                           .objName = "CounterUpgrade",
                                           .upgradeType = "TableTwo",
                                           .upgradeIndex = "4"});
    Ref<CreatePanelManager> ref = panel;
    PayTicks(panel, 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(upgrade->isAddStarCount);
}

TEST_F(CreatePanelTest, TheFacesSwapOneAfterTheOther) {
    CreatePanelManager* panel = MakePanel({});
    panel->SwitchAD();
    // The swap runs in two halves. At 0.2 s the old face is still shrinking; by 0.6 s the new one
    // has finished growing.
    StepSeconds(0.2f);
    EXPECT_TRUE(panel->obj_Money->activeSelf()) << "the money face shrinks first";
    EXPECT_FALSE(panel->obj_AD->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(panel->obj_Money->activeSelf());
    EXPECT_TRUE(panel->obj_AD->activeSelf());
    EXPECT_EQ(panel->obj_AD->transform()->localScale(), (Vector3{1, 1, 0}));
    panel->SwitchMoney();
    StepSeconds(0.6f);
    EXPECT_TRUE(panel->obj_Money->activeSelf());
    EXPECT_FALSE(panel->obj_AD->activeSelf());
}

// Standing on the panel: with physics steps of 0.02 s the first second ends after 51 reports (50 steps of 0.02f
// fall just short of 1), the first tick comes on report 56 and then every 5th.
TEST_F(CreatePanelTest, StandingOnThePanelPaysFromTheFiftySixthStepThenEveryFifth) {
    AppConfig::Instance()->SetInitialDataDetailsJson(1, std::vector<DataCollection::InitialDataDetailsJson>{});
    // A tick is 2000 / 25 = 80, so the three payments awaited here stay far below the price and
    // the panel pointer remains valid.
    CreatePanelManager* panel = MakePanel({.price = "2000"});
    // Sits on the same object as CreatePanelCollider, so it gets the same trigger reports that
    // pace the payments.
    auto* probe = panel->GetComponentInChildren<CreatePanelCollider>()->gameObject()->AddComponent<StayProbe>();
    StepFrame();
    player->transform()->SetPosition({0, 0, 0});
    std::vector<int> payReports;
    int money = global->GetMoney();
    while (payReports.size() < 3 && probe->stays < 80) {
        StepFrame();
        // Notes the report count at which the purse changed. The first second takes 51 reports and
        // a tick 5 more, which gives 56, 61 and 66.
        if (global->GetMoney() != money) payReports.push_back(probe->stays);
        money = global->GetMoney();
    }
    EXPECT_EQ(payReports, (std::vector<int>{56, 61, 66}));
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.1f);
    EXPECT_GT(panel->giveMoneyPoint->childCount(), 0);

    player->transform()->SetPosition({20, 0, 0});
    StepFrame();
    StepFrame();
    EXPECT_EQ(panel->giveMoneyPoint->childCount(), 0) << "coins in flight are gone with the player";
    // Long enough for several more ticks, had leaving not stopped them, and for the panel to
    // shrink back from 1.1.
    StepSeconds(0.5f);
    EXPECT_EQ(global->GetMoney(), money);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
}

TEST_F(CreatePanelTest, TheCoinSoundRestartsEveryOtherStepWhileMoneyFlowsAndStopsWithAnEmptyPurse) {
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    CreatePanelManager* panel = MakePanel({.price = "2000"});
    auto* pacing = panel->GetComponentInChildren<CreatePanelCollider>();
    auto* probe = pacing->gameObject()->AddComponent<StayProbe>();
    StepFrame();
    player->transform()->SetPosition({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return probe->stays == 52; }, 2)) << "money flows from the 52nd step";
    std::vector<bool> playing;
    for (int stays = probe->stays; playing.size() < 4;) {
        StepFrame();
        // A frame without a physics step brings no new report and is skipped, so the list holds
        // one entry for each change in the count.
        if (probe->stays == stays) continue;
        stays = probe->stays;
        playing.push_back(pacing->audioSource->isPlaying());
    }
    EXPECT_EQ(playing, (std::vector<bool>{false, true, false, true}));
    SetMoney(0);
    StepSeconds(0.1f);
    EXPECT_FALSE(pacing->audioSource->isPlaying());
}

TEST_F(CreatePanelTest, LeavingAfterNineTenthsOfASecondPaysNothingAndRestartsTheWait) {
    CreatePanelManager* panel = MakePanel({.price = "2000"});
    auto* probe = panel->GetComponentInChildren<CreatePanelCollider>()->gameObject()->AddComponent<StayProbe>();
    StepFrame();
    const int money = global->GetMoney();
    player->transform()->SetPosition({0, 0, 0});
    // Just short of the one-second wait. Together with the 0.3 s away it comes to 1.2 s, so a wait
    // that kept running would show up as a payment.
    StepSeconds(0.9f);
    player->transform()->SetPosition({20, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(global->GetMoney(), money);

    player->transform()->SetPosition({0, 0, 0});
    StepFrame();
    // The first visit's reports are still in the count. Measured from here, payment again takes
    // the full 56 reports; had the 0.9 s been kept, it would come about 45 earlier.
    const int base = probe->stays;
    int firstPay = -1;
    while (firstPay < 0 && probe->stays - base < 80) {
        StepFrame();
        if (global->GetMoney() != money) firstPay = probe->stays - base;
    }
    EXPECT_EQ(firstPay, 56);
}

}  // namespace
}  // namespace gg::testing
