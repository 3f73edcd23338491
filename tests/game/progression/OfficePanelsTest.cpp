// The two office panels of a playable hospital, as the start scene builds them: the free first purchase, prices by
// map, refused charges, the top level, the bonuses the player feels, and the save record.
#include <gtest/gtest.h>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "core/HudLink.h"
#include "data/MultilingualConfig.h"
#include "engine/json/Json.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/OffIceItem.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/DailyResourceManager.h"
#include "support/CaseName.h"

namespace gg {
namespace {

// Tests the upgrade office and the staff office in a started game, from the free first purchase to
// the save record. Both panels are reached through their save objects, and each holds rows that
// sell levels for money or diamonds. A purchase raises the row's level, adds to a running bonus
// and changes what the player or the waiters can do, so the tests compare the row, the bonus and
// the effect. The panels and rows begin in first-use mode, where one row is free and the others
// are greyed. Tests about prices must leave that mode before opening.
class OfficePanelsTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        ASSERT_NE(Office(), nullptr);
        ASSERT_NE(Staff(), nullptr);
    }
    // Returns null when the save object is missing. SetUp asserts on it, so the tests can use the
    // result without checking again.
    static UpgradeOfficePanelManager* Office() {
        auto* save = UIUpgradeOfficeManagerSave::Instance();
        return save ? save->upgradeOfficePanelManager.Get() : nullptr;
    }
    static StaffPanelManager* Staff() {
        auto* save = UIStaffPanelManagerSave::Instance();
        return save ? save->staffPanelManager.Get() : nullptr;
    }
    static WaiterManager* Waiters() { return WaiterSave::Instance()->waiterManager.Get(); }
    // The global setters add their argument. Holding 100 and asking for 99 passes -1.
    static void SetMoney(int amount) { Global()->SetMoney(amount - Global()->GetMoney()); }
    static void SetDiamonds(int amount) { Global()->SetDiamond(amount - Global()->GetDiamond()); }
    static bool Enabled(const engine::Ref<engine::Button>& b) { return b->interactable; }
    static std::string Look(const engine::Ref<engine::Button>& b) { return b->GetComponent<engine::Image>()->sprite; }
    // Counts pips by sprite name, so it checks what the row draws and not the level it stores.
    static int FilledPips(const OffIceItem& row) {
        int n = 0;
        for (const auto& pip : row.levelItemList) n += pip->sprite == "Office_PipFull" ? 1 : 0;
        return n;
    }
    /// Leaves first-use mode and opens the panel with every row priced.
    static void OpenPriced(UpgradeOfficePanelManager& office) {
        // The panel and its rows each keep a first-use flag. All are cleared before opening,
        // because a row still in first-use mode would not show its normal price state.
        office.isFirst = false;
        for (const auto& row : office.officeItemList) row->isFirst = false;
        office.OpenUpgradeOfficePanel();
    }
    // Writes all three flags, so the map chosen by the started scene cannot stay on beside the new
    // one.
    void UseMap(bool hospital, bool hamburger, bool factory) {
        AppConfig* config = AppConfig::Instance();
        config->isMap_Hospital = hospital;
        config->isMap_Hamburger = hamburger;
        config->isMap_Factory = factory;
    }
};

TEST_F(OfficePanelsTest, AFreshOfficeGivesTheFirstCapacityLevelForNothingWhileTheOtherRowsWait) {
    SetMoney(0);
    SetDiamonds(0);
    UpgradeOfficePanelManager* office = Office();
    // Read before the purchase, so the check below measures the gain and does not depend on the
    // starting capacity.
    const int carried = DailyResourceManager::Instance()->GetMaxResourceCount();
    office->OpenUpgradeOfficePanel();
    ASSERT_TRUE(office->upgradeOfficePanel->activeSelf());
    EXPECT_FALSE(Joystick::Instance()->isInput) << "the player stands still while the panel is open";
    OffIceItem* capacity = office->Row(1);
    EXPECT_TRUE(Enabled(capacity->btn_Money) && Enabled(capacity->btn_Diamond)) << "free, even with no money";
    EXPECT_EQ(capacity->mult_Money->key, "1008");
    EXPECT_TRUE(office->buttonTip->activeSelf());
    // Rows 0 and 2 are the income and speed rows. They stay unavailable until the first capacity
    // level has been dealt with.
    for (int greyed : {0, 2}) {
        EXPECT_FALSE(Enabled(office->Row(greyed)->btn_Money)) << greyed;
        EXPECT_EQ(Look(office->Row(greyed)->btn_Money), "Office_BtnOff") << greyed;
        EXPECT_TRUE(office->Row(greyed)->text_Money->gameObject()->activeSelf()) << "its price shows, greyed";
    }

    // With an empty purse this press can succeed only because the level is free. The row then
    // switches to normal prices and greys its button.
    capacity->btn_Money->Press();
    EXPECT_EQ(capacity->level, 1);
    EXPECT_EQ(office->cumulative_Capacity, 1);
    EXPECT_EQ(Global()->GetMoney(), 0);
    EXPECT_EQ(DailyResourceManager::Instance()->GetMaxResourceCount(), carried + 1) << "the player carries one more";
    EXPECT_FALSE(Enabled(capacity->btn_Money)) << "the next level is priced, and there is no money";

    office->closeButton->Press();
    EXPECT_FALSE(office->upgradeOfficePanel->activeSelf());
    // Closing ends first-use mode at once here, whereas the staff office may first wait for a
    // camera visit.
    EXPECT_FALSE(office->isFirst);
    EXPECT_TRUE(Joystick::Instance()->isInput);
}

// `price` is the expected cost in money of the income row's first level on the map the flags
// select.
struct PriceCase {
    std::string name;
    bool hospital, hamburger, factory;
    int price;
    friend void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }
};

class OfficePriceTest : public OfficePanelsTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(OfficePriceTest, TheMoneyPriceFollowsTheMap) {
    const PriceCase& c = GetParam();
    UseMap(c.hospital, c.hamburger, c.factory);
    OpenPriced(*Office());
    // The scene's first money price is 100.
    EXPECT_EQ(Office()->Row(0)->MoneyPrice(), c.price);
    EXPECT_EQ(Office()->Row(0)->DiamondPrice(), 5) << "diamond prices are the same everywhere";
}

// The base price of 100 is taken once on the hospital map, five times on the hamburger map and ten
// times on the factory map.
INSTANTIATE_TEST_SUITE_P(Maps, OfficePriceTest,
                         ::testing::Values(PriceCase{"Hospital", true, false, false, 100},
                                           PriceCase{"Hamburger", false, true, false, 500},
                                           PriceCase{"Factory", false, false, true, 1000}),
                         testsupport::CaseName());

// The speed row costs 100, 300 and 800 before the map factor of 5, so three levels take 6000 and
// leave 94000.
TEST_F(OfficePanelsTest, ThreeSpeedLevelsOnTheHamburgerMapAddThreeSinglePrecisionSteps) {
    UseMap(false, true, false);
    SetMoney(100000);
    UpgradeOfficePanelManager* office = Office();
    OpenPriced(*office);
    const float before = PlayerController::Instance()->Speed();
    for (int i = 0; i < 3; ++i) office->Row(2)->btn_Money->Press();
    // Added step by step in float, as the bonus builds up. The sum is slightly above 0.45, and the
    // exact comparison below would notice a total kept in double or worked out another way.
    const float expected = 0.15f + 0.15f + 0.15f;
    EXPECT_EQ(office->cumulative_MoveSpeed, expected);
    // The saved text must carry the float's own digits, so that loading gives back the same value.
    EXPECT_EQ(engine::ToJsonText(office->SaveData()).find("0.45000002") != std::string::npos, true);
    EXPECT_FLOAT_EQ(PlayerController::Instance()->Speed(), before + expected) << "the player walks faster";
    EXPECT_EQ(Global()->GetMoney(), 100000 - 5 * (100 + 300 + 800));
}

TEST_F(OfficePanelsTest, ARefusedChargeBuysNothing) {
    UpgradeOfficePanelManager* office = Office();
    // Exactly the first price in each currency, so both buttons are live and losing a single unit
    // makes the level unaffordable.
    SetMoney(100);
    SetDiamonds(5);
    OpenPriced(*office);
    OffIceItem* income = office->Row(0);
    ASSERT_TRUE(Enabled(income->btn_Money) && Enabled(income->btn_Diamond));
    // The money and diamonds go elsewhere while the panel stays open.
    SetMoney(99);
    SetDiamonds(4);
    // Runs the listeners directly instead of pressing. The first refusal may redraw the row and
    // grey the diamond button, yet both charges still have to be tried and refused.
    income->btn_Money->onClick.Invoke();
    income->btn_Diamond->onClick.Invoke();
    EXPECT_EQ(income->level, 0);
    EXPECT_EQ(office->cumulative_MoneyValue, 0.0f);
    EXPECT_EQ(Global()->GetMoney(), 99);
    EXPECT_EQ(Global()->GetDiamond(), 4);
    EXPECT_FALSE(Enabled(income->btn_Money)) << "the row shows what can be paid now";

    SetDiamonds(5);
    // Changing the purse does not redraw the row by itself, so it is refreshed before the button
    // is pressed.
    office->Refresh();
    income->btn_Diamond->Press();
    EXPECT_EQ(income->level, 1);
    EXPECT_EQ(office->cumulative_MoneyValue, 1.0f);
    EXPECT_EQ(Global()->GetDiamond(), 0);
}

// The purse is large enough that a greyed button can only mean the top level. Seven presses buy
// five levels for 5 + 10 + 20 + 40 + 80 = 155 diamonds, which leaves 845.
TEST_F(OfficePanelsTest, ARowAtTheTopLevelShowsItsLabelAndSellsNothing) {
    SetMoney(1000000);
    SetDiamonds(1000);
    UpgradeOfficePanelManager* office = Office();
    OpenPriced(*office);
    OffIceItem* capacity = office->Row(1);
    for (int i = 0; i < 7; ++i) capacity->btn_Diamond->Press();
    EXPECT_EQ(capacity->level, OffIceItem::kMaxLevel);
    EXPECT_EQ(office->cumulative_Capacity, 5);
    EXPECT_EQ(Global()->GetDiamond(), 1000 - (5 + 10 + 20 + 40 + 80));
    EXPECT_EQ(FilledPips(*capacity), 5);
    // Both labels take the place of the prices, so the money and diamond sides must show the same
    // key.
    for (const auto* label : {capacity->mult_Money.Get(), capacity->mult_Diamond.Get()}) {
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->key, "1005");
    }
    EXPECT_FALSE(capacity->text_Money->gameObject()->activeSelf());
    EXPECT_FALSE(Enabled(capacity->btn_Money) || Enabled(capacity->btn_Diamond));
    // Calls the purchase past the greyed buttons, since the row itself must also refuse to go
    // beyond the top.
    capacity->Buy(false);
    EXPECT_EQ(capacity->level, OffIceItem::kMaxLevel);
}

TEST_F(OfficePanelsTest, TheOfficeRecordComesBackClampedAndLeavingTheSceneStartsOver) {
    DataCollection::StaffPanelManagerDataDetails record;
    record.isFirst = false;
    record.officeItemIsFirst = false;
    // One value for each case: 2 is kept, 9 comes down to 5, -1 comes up to 0, and the fourth has
    // no row and is dropped.
    record.levels = {2, 9, -1, 4};
    record.cumulative_MoneyValue = 2;
    record.cumulative_MoveSpeed = 0.2f;
    record.cumulative_Capacity = 3;
    UpgradeOfficePanelManager* office = Office();
    office->LoadData(record);
    EXPECT_EQ(office->Row(0)->level, 2);
    EXPECT_EQ(office->Row(1)->level, 5) << "a level past the top is read as the top";
    EXPECT_EQ(office->Row(2)->level, 0);
    EXPECT_EQ(office->officeItemList.size(), 3u) << "the extra level has no row";
    EXPECT_EQ(FilledPips(*office->Row(0)), 2);
    EXPECT_FALSE(Enabled(office->Row(1)->btn_Money));
    // The bonuses come from the record's own totals and are not worked out again from the levels:
    // capacity is 3 although that row stands at 5.
    EXPECT_EQ(HudLink::OfficeUpgradeBonuses().capacity, 3);
    EXPECT_FLOAT_EQ(PlayerController::Instance()->upgradeCumulativeSpeed, 0.2f);

    // Saving writes the corrected levels, so the out-of-range values do not survive a load and
    // save.
    const auto saved = office->SaveData();
    EXPECT_EQ(saved.levels, (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(saved.cumulative_Capacity, 3);

    // Bonuses that no purchase could have made are not believed.
    record.cumulative_MoveSpeed = -1;
    // Negative totals are read as zero, so a bad record can never slow the player or reduce what
    // they carry.
    record.cumulative_Capacity = -2;
    office->LoadData(record);
    EXPECT_EQ(HudLink::OfficeUpgradeBonuses().moveSpeed, 0.0f);
    EXPECT_EQ(HudLink::OfficeUpgradeBonuses().capacity, 0);

    // Runs on a panel that holds loaded levels and bonuses, so it shows that both the rows and the
    // shared bonuses are cleared.
    office->LoadScene();
    EXPECT_TRUE(office->isFirst);
    EXPECT_EQ(office->Row(1)->level, 0);
    EXPECT_EQ(HudLink::OfficeUpgradeBonuses().capacity, 0);
    EXPECT_EQ(HudLink::OfficeUpgradeBonuses().moneyValue, 0.0f);
}

TEST_F(OfficePanelsTest, AFreshStaffOfficeHiresTheFirstWaiterForNothing) {
    // No money at all, so the first hire can succeed only by being free.
    SetMoney(0);
    StaffPanelManager* staff = Staff();
    staff->OpenStaffPanel();
    ASSERT_TRUE(staff->staffPanel->activeSelf());
    EXPECT_TRUE(Enabled(staff->Row(0)->btn_Money));
    EXPECT_FALSE(Enabled(staff->Row(1)->btn_Money) || Enabled(staff->Row(2)->btn_Diamond));
    staff->Row(0)->btn_Money->Press();
    EXPECT_EQ(staff->Row(0)->level, 1);
    // Both counters are checked: the upgrade total that purchases add to, and the waiters actually
    // working.
    EXPECT_EQ(Waiters()->waiterUpgradeCumulativeCount, 1);
    EXPECT_EQ(Waiters()->currentWaiterCount, 1) << "one waiter joins the floor";
    EXPECT_EQ(Global()->GetMoney(), 0);

    // The first close sends the camera to the upgrade office's build panel; first-use mode ends with that visit.
    staff->closeButton->Press();
    EXPECT_FALSE(staff->staffPanel->activeSelf());
    EXPECT_TRUE(Joystick::Instance()->isInput);
    EXPECT_TRUE(staff->isFirst) << "until the visit has finished";
    // First-use mode ends when the camera visit finishes, so the world has to run before the flag
    // is read.
    StepSeconds(2);
    EXPECT_FALSE(staff->isFirst);
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "0006");
    staff->OpenStaffPanel();
    // The purse is still empty, so a greyed button shows that the row now asks its normal price.
    EXPECT_FALSE(Enabled(staff->Row(0)->btn_Money)) << "the second hire is paid";
}

TEST_F(OfficePanelsTest, WithTheUpgradeOfficeAlreadyBuiltTheFirstCloseEndsFirstUseModeAtOnce) {
    AllObjectManager* objects = AllObjectManager::Instance();
    // Asserts that the build panel is there before removing it. Otherwise the test could pass
    // without having changed anything.
    ASSERT_NE(objects->ReturnNowObjActiveWithName("Panel-CreateUpgradeOffice"), nullptr);
    objects->RemoveNowObjectListWithName("Panel-CreateUpgradeOffice");
    StepFrame();
    StaffPanelManager* staff = Staff();
    staff->OpenStaffPanel();
    // With no build panel left there is nothing for the camera to visit, and first-use mode would
    // last for good if it waited for one.
    staff->closeButton->Press();
    EXPECT_FALSE(staff->isFirst) << "no visit can end it, so it ends now";
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "0006");
}

TEST_F(OfficePanelsTest, AStaffRecordShowsItsLevelsAndTheFullRowSellsNothing) {
    // Plenty of money, so the money button of the full row can be grey only because of its level.
    SetMoney(1000000);
    DataCollection::StaffPanelManagerDataDetails record;
    record.isFirst = false;
    record.levels = {2, 0, 5};
    UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
    GameSaveData data;
    // The dictionary is optional and starts empty, so it has to be created before a record can go
    // in.
    data.StaffPanelManagerDataDict.emplace();
    // The record is stored under the save object's own id, which is how RestoreData finds it.
    data.StaffPanelManagerDataDict->emplace(save->GUID(), record);
    save->RestoreData(data);
    StaffPanelManager* staff = Staff();
    EXPECT_FALSE(staff->isFirst);
    EXPECT_EQ(FilledPips(*staff->Row(0)), 2);
    EXPECT_EQ(FilledPips(*staff->Row(1)), 0);
    EXPECT_EQ(FilledPips(*staff->Row(2)), 5);
    EXPECT_FALSE(Enabled(staff->Row(2)->btn_Money) || Enabled(staff->Row(2)->btn_Diamond));
    EXPECT_TRUE(Enabled(staff->Row(1)->btn_Money));

    // Completes the round trip: the levels written out must equal those restored, including the
    // zero in the middle.
    const GameSaveData written = save->GenerateSaveData();
    ASSERT_TRUE(written.StaffPanelManagerDataDict);
    EXPECT_EQ(written.StaffPanelManagerDataDict->at(save->GUID()).levels, (std::vector<int>{2, 0, 5}));
    // Both offices use the same record type, so with equal ids in one dictionary one office's
    // record would take the place of the other's.
    EXPECT_NE(save->GUID(), UIUpgradeOfficeManagerSave::Instance()->GUID()) << "each panel has its own record";
}

}  // namespace
}  // namespace gg
