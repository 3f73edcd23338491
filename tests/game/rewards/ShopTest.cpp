// The shop's packages and diamond packs, the first package, the shop save, and the reward window that shows them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/GlobalData.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/save/DataGUID.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardTestSupport.h"
#include "rewards/ReWardManager.h"
#include "rewards/ShopManager.h"
#include "rewards/save/UIShopManagerSave.h"
#include "sdk/GameAdManager.h"

namespace gg {
namespace {

using engine::Button;
using engine::GameObject;

using testing::Cell;

// Presses the real shop buttons and checks where the goods arrive: money and diamonds in the
// PurseHud, tickets, materials and blueprints in ResourceData, and the display in the
// ReWardManager window. Purchases pass from ShopPanel or PackagePanelManager to those places,
// while UIShopManagerSave turns the shop's state into a GameSaveData and back. The window, the
// shop and the save component are built by hand in SetUp, and a restart is played by pointing the
// same save component at a newly built shop. The parameterised fixtures run one purchase scenario
// over several packages, or with and without the gun.
class ShopTest : public testing::RewardWorldTest {
protected:
    void SetUp() override {
        RewardWorldTest::SetUp();
        GameObject* windowObj = GameObject::Create("Window");
        window = windowObj->AddComponent<ReWardManager>();
        window->rewordPanel = GameObject::Create("Panel");
        window->packageReward = GameObject::Create("Package");
        window->treasureReward = GameObject::Create("Treasure");
        window->treasureRewardContent = GameObject::Create("Content")->transform();
        // The window makes its treasure cells through this callback, so the list under the content
        // transform can be counted by its children.
        window->treasureItemTemplate = [](engine::Transform* parent) { return Cell("TreasureItem", parent); };
        window->moneyReward = Cell("Money");
        window->diamondReward = Cell("Diamond");
        window->moneyReward->isShowAmount = true;
        window->diamondReward->isShowAmount = true;
        // Packages address these cells by fixed index, up to 15 in the cases below, so the board
        // needs all sixteen.
        for (int i = 0; i < 16; ++i) window->rewordItemList.push_back(Cell("Board"));
        // Hidden at the start, so that a cell found active later was switched on by a purchase.
        for (auto& cell : window->rewordItemList) cell->gameObject()->SetActive(false);

        shop = BuildShop();
        saveObj = GameObject::Create("ShopSave");
        saveObj->AddComponent<DataGUID>("shop-guid");
        save = saveObj->AddComponent<UIShopManagerSave>();
        save->shopManager = shop;
        StepFrame();
    }
    // Returns a shop on which nothing has been bought and touches no fixture member, which lets a
    // test build a second one as the shop after a restart. The caller has to hand it to the save
    // component itself.
    static ShopManager* BuildShop() {
        GameObject* go = GameObject::Create("Shop");
        auto* panel = go->AddComponent<ShopPanel>();
        // The order of the two children matters: child 0 is the owned mark and starts hidden,
        // child 1 is the offer and starts shown. The restart check reads them by these positions,
        // and the Image sits on the button's own object because its sprite changes too.
        auto packageButton = [](const char* name) {
            Button* button = GameObject::Create(name)->AddComponent<Button>();
            button->gameObject()->AddComponent<engine::Image>();
            GameObject::Create("Owned", button->transform())->SetActive(false);
            GameObject::Create("Offer", button->transform());
            return button;
        };
        panel->btn_BuyUltimateCombinationPackage = packageButton("Ultimate");
        panel->btn_BuyBalanceCarLuxuryPackage = packageButton("BalanceCar");
        panel->btn_BuyDiamondAdFreeCombinationPackage = packageButton("DiamondAdFree");
        panel->btn_BuyEmployeeBanknoteAdFreeCombinationPackage = packageButton("Employee");
        // One button for each entry of ShopPanel::kDiamondPacks; the pack test uses the same index
        // for both.
        for (int i = 0; i < 6; ++i)
            panel->buyDiamondsBtnList.push_back(GameObject::Create("Pack")->AddComponent<Button>());
        auto* shop = go->AddComponent<ShopManager>();
        shop->shopPanel = panel;
        shop->closeButton = GameObject::Create("Close")->AddComponent<Button>();
        return shop;
    }
    // Reads each cell's own active flag and gives the indices of those switched on. A hidden
    // parent makes no difference to the result.
    std::set<int> ShownBoardCells() const {
        std::set<int> shown;
        for (std::size_t i = 0; i < window->rewordItemList.size(); ++i)
            if (window->rewordItemList[i]->gameObject()->activeSelf()) shown.insert(static_cast<int>(i));
        return shown;
    }

    ReWardManager* window = nullptr;
    ShopManager* shop = nullptr;
    GameObject* saveObj = nullptr;
    UIShopManagerSave* save = nullptr;
};

struct PackageCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Both functions take the panel as an argument instead of keeping a pointer, so one case can
    // look at the first shop and at the restarted one.
    std::function<Button*(ShopPanel&)> button;
    std::function<bool(const ShopPanel&)> owned;
    int diamonds = 0;
    int money = 0;
    int tickets = 0;
    // 1 is the value of a shop without the package that raises it; only the UltimateCombination
    // case expects 2.
    int offlineValue = 1;
    bool advertsRemoved = false;
    // Indices into the window's rewordItemList that the package must light, compared as a whole
    // set, so an extra cell fails as well as a missing one.
    std::set<int> board;
};

class PackageTest : public ShopTest, public ::testing::WithParamInterface<PackageCase> {};

// Has two halves: two presses that may grant only once, then a restore into a fresh shop, where
// the buttons must show the ownership without another press.
TEST_P(PackageTest, APackageGrantsItsContentOnceAndStaysOwnedAfterARestart) {
    const PackageCase& c = GetParam();
    ShopPanel& panel = *shop->shopPanel;
    c.button(panel)->Press();
    // The second press must change nothing. BalanceCarLuxury, for example, has to end at 55
    // diamonds and 30 tickets, not 110 and 60.
    c.button(panel)->Press();
    EXPECT_TRUE(c.owned(panel));
    EXPECT_EQ(hud.diamonds, c.diamonds);
    EXPECT_EQ(hud.money, c.money);
    EXPECT_EQ(Goods(40008), c.tickets);
    EXPECT_EQ(panel.buyUltimateCombinationPackageOfflineValue, c.offlineValue);
    EXPECT_EQ(GameAdManager::Instance()->IsAdRemoved(), c.advertsRemoved);
    EXPECT_EQ(ShownBoardCells(), c.board);
    EXPECT_TRUE(window->packageReward->activeSelf());
    EXPECT_FALSE(window->treasureReward->activeSelf());

    // A restart: a fresh shop takes the stored record.
    const GameSaveData stored = save->GenerateSaveData();
    ShopManager* restarted = BuildShop();
    // The save component works on whatever shop it points to, so it must be switched over before
    // RestoreData; otherwise the record would go back into the old shop, which already owns the
    // package.
    save->shopManager = restarted;
    save->RestoreData(stored);
    ShopPanel& again = *restarted->shopPanel;
    EXPECT_TRUE(c.owned(again));
    Button* button = c.button(again);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(button->GetComponent<engine::Image>()->sprite, again.buttonSprite[0]);
    // Owned and offer have changed places compared with how BuildShop left them.
    EXPECT_TRUE(button->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(button->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(again.buyUltimateCombinationPackageOfflineValue, c.offlineValue);
    // After the restart the panel's own flag is checked; the earlier check asked GameAdManager,
    // which lives on through this restart and would prove nothing about the record.
    EXPECT_EQ(again.isRemoveAd, c.advertsRemoved);
}

// The values follow the field order of PackageCase: diamonds, money, tickets, offline value,
// adverts removed, board cells. The employee package is expected to leave adverts on, whatever its
// button's name suggests.
INSTANTIATE_TEST_SUITE_P(
    Packages, PackageTest,
    ::testing::Values(PackageCase{"UltimateCombination",
                                  [](ShopPanel& p) { return p.btn_BuyUltimateCombinationPackage.Get(); },
                                  [](const ShopPanel& p) { return p.isBuyUltimateCombinationPackage; },
                                  3,
                                  0,
                                  10,
                                  2,
                                  false,
                                  {0, 2, 3, 5, 6, 7}},
                      PackageCase{"BalanceCarLuxury",
                                  [](ShopPanel& p) { return p.btn_BuyBalanceCarLuxuryPackage.Get(); },
                                  [](const ShopPanel& p) { return p.isBuyBalanceCarLuxuryPackage; },
                                  55,
                                  0,
                                  30,
                                  1,
                                  false,
                                  {4, 5, 6}},
                      PackageCase{"DiamondAdFree",
                                  [](ShopPanel& p) { return p.btn_BuyDiamondAdFreeCombinationPackage.Get(); },
                                  [](const ShopPanel& p) { return p.isBuyDiamondAdFreeCombinationPackage; },
                                  2,
                                  0,
                                  0,
                                  1,
                                  true,
                                  {15}},
                      PackageCase{"EmployeeBanknoteKeepsAdverts",
                                  [](ShopPanel& p) { return p.btn_BuyEmployeeBanknoteAdFreeCombinationPackage.Get(); },
                                  [](const ShopPanel& p) { return p.isBuyEmployeeBanknoteAdFreeCombinationPackage; },
                                  0,
                                  10000,
                                  20,
                                  1,
                                  false,
                                  {5, 8}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShopTest, AStaleSlotDoesNotTakeBackAPackageBoughtSince) {
    // Taken before the purchase, so this record says the package is not owned. Restoring it must
    // not lower what the shop already has: the flag stays true and the offline value stays 2
    // instead of going back to 1.
    const GameSaveData before = save->GenerateSaveData();
    shop->shopPanel->btn_BuyUltimateCombinationPackage->Press();
    save->RestoreData(before);
    EXPECT_TRUE(shop->shopPanel->isBuyUltimateCombinationPackage);
    EXPECT_EQ(shop->shopPanel->buyUltimateCombinationPackageOfflineValue, 2);
}

TEST_F(ShopTest, DiamondPacksCanBeTakenAgainAndShowTwoCells) {
    int diamonds = 0;
    int tickets = 0;
    // The running totals come from the same table the shop pays from, so the loop proves that each
    // button pays its own entry, but not that the entries are right. The literal sum after the
    // loop pins the amounts.
    for (std::size_t i = 0; i < ShopPanel::kDiamondPacks.size(); ++i) {
        shop->shopPanel->buyDiamondsBtnList[i]->Press();
        diamonds += ShopPanel::kDiamondPacks[i].diamonds;
        tickets += ShopPanel::kDiamondPacks[i].tickets;
        EXPECT_EQ(hud.diamonds, diamonds);
        EXPECT_EQ(Goods(40008), tickets);
        StepFrame();  // the window's earlier cells go at the end of the frame
        EXPECT_EQ(window->treasureRewardContent->childCount(), 2) << "the second list replaces the first";
    }
    EXPECT_EQ(hud.diamonds, 25 + 55 + 90 + 150 + 250 + 750);
    // A pack already taken pays again, unlike the packages: 1320 from the six packs plus 25 gives
    // 1345.
    shop->shopPanel->buyDiamondsBtnList[0]->Press();
    EXPECT_EQ(hud.diamonds, 1320 + 25);
    EXPECT_TRUE(window->treasureReward->activeSelf());
    EXPECT_FALSE(window->packageReward->activeSelf()) << "the treasure face replaces the package face";
}

TEST_F(ShopTest, ClosingTheShopReturnsToTheTreasureHuntOnlyAfterComingFromIt) {
    int reopened = 0;
    shop->openTreasurePanel = [&reopened] { ++reopened; };
    // The argument says whether the visit came from the treasure hunt. The second visit passes
    // false and must not inherit the true of the first, so the counter stays at 1.
    shop->OpenShopPanel(true);
    shop->closeButton->Press();
    EXPECT_EQ(reopened, 1);
    shop->OpenShopPanel(false);
    shop->closeButton->Press();
    EXPECT_EQ(reopened, 1) << "a later visit of its own stays in the restaurant";
    EXPECT_FALSE(shop->shopPanel->gameObject()->activeSelf());
}

// The parameter tells whether the player already owns the gun whose blueprint the package
// contains.
class FirstPackageTest : public ShopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstPackageTest, TheFirstPackageIsTakenOnceWithFragmentsWhenTheGunIsOwned) {
    // The rows form a chain: gun 27500 has blueprint 41075, whose fragment is 42075, and its
    // quality 2105 has a BlueprintFragment of 40. All three tables must be loaded before the
    // purchase.
    WriteTable("EquipmentConfig",
               R"([{"ID":27500,"Describe":"","Quality":2105,"Type":2201,"Blueprint":41075,"IconID":0}])");
    WriteTable("EquipmentBlueprintConfig",
               R"([{"ID":41075,"Equipment":27500,"Prize":"","Amount":"","Fragment":42075}])");
    WriteTable("EquipmentQualityConfig",
               R"([{"ID":2105,"BlueprintFragment":40,"EquipmentQualityCoefficient":1,"EnhancementCoefficient":1}])");
    LoadAndWait(MakeTable<EquipmentConfig>());
    LoadAndWait(MakeTable<EquipmentBlueprintConfig>());
    LoadAndWait(MakeTable<EquipmentQualityConfig>());
    const bool gunOwned = GetParam();
    if (gunOwned)
        store->alreadyOwnedEquipmentList.push_back(
            std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{27500, 1}));
    auto* global = GameObject::Create("Global")->AddComponent<GlobalData>();
    bool buttonOpen = true;
    // Both links hold a reference to a local variable, so they must not outlive the test;
    // RewardWorldTest::TearDown resets RewardLinks.
    RewardLinks::firstPackageOpen = [&buttonOpen] { return buttonOpen; };
    RewardLinks::closeFirstPackageButton = [&buttonOpen] { buttonOpen = false; };
    auto* first = GameObject::Create("First")->AddComponent<PackagePanelManager>();
    first->packagePanel = GameObject::Create("Panel");
    first->packagePanel->SetActive(false);
    first->btn_Buy = GameObject::Create("Buy")->AddComponent<Button>();

    first->OpenPanel();
    ASSERT_TRUE(first->packagePanel->activeSelf());
    first->btn_Buy->Press();
    // A second purchase, this time past the button. The totals below are those of one grant: 50000
    // money rather than 100000, and 5 of each material rather than 10.
    first->BuyFirstPackage();
    EXPECT_EQ(hud.money, 50000);
    EXPECT_EQ(hud.diamonds, 6);
    for (int material : {40003, 40004, 40005}) EXPECT_EQ(Goods(material), 5);
    // An owned gun turns the blueprint into fragments, and the two checks exclude each other: 50
    // fragments and no blueprint, or one blueprint and no fragments. The 50 is the package's own
    // amount, not the 40 of the quality row.
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42075), gunOwned ? 50 : 0);
    EXPECT_EQ(store->GetBluePrintDataCount(41075), gunOwned ? 0 : 1);
    EXPECT_FALSE(buttonOpen);
    // The purchase is kept twice, in GlobalData and in PlayerPrefs, and both must agree.
    EXPECT_EQ(global->isBuyFirstPackage, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBuyFirstPackage"), 1);
    // The same four cells are expected whether the package gave the blueprint or the fragments.
    EXPECT_EQ(ShownBoardCells(), (std::set<int>{9, 11, 12, 13}));
    EXPECT_EQ(window->moneyReward->text_Amount->text, "50K");

    first->OpenPanel();
    EXPECT_FALSE(first->packagePanel->activeSelf()) << "the button is gone, so is the window";
}

INSTANTIATE_TEST_SUITE_P(GunOwned, FirstPackageTest, ::testing::Bool());

// The cell starts from the blueprint's id 41507 and reaches gun 20507 and its quality 2105 through
// the tables, so both have to be loaded before SetTreasureShopItem is called.
TEST_F(ShopTest, ABlueprintCellShowsOneBlueprintOrTheQualitysFragments) {
    WriteTable("EquipmentConfig",
               R"([{"ID":20507,"Describe":"","Quality":2105,"Type":2201,"Blueprint":41507,"IconID":0}])");
    WriteTable("EquipmentQualityConfig",
               R"([{"ID":2105,"BlueprintFragment":40,"EquipmentQualityCoefficient":1,"EnhancementCoefficient":1}])");
    LoadAndWait(MakeTable<EquipmentConfig>());
    LoadAndWait(MakeTable<EquipmentQualityConfig>());
    struct Row {
        int count;
        bool autoSet;
        bool blueprintMark;
        std::string amount;
    };
    // A count of 1 shows the blueprint mark and "1". A count of 2 shows the fragment mark; its
    // amount is the quality's 40 when autoSet is on and the given count, "2", when it is off.
    for (const Row& row : {Row{1, true, true, "1"}, Row{2, true, false, "40"}, Row{2, false, false, "2"}}) {
        RewordItem* cell = Cell("Cell");
        cell->SetTreasureShopItem(41507, row.count, row.autoSet);
        EXPECT_EQ(cell->bluePrint->activeSelf(), row.blueprintMark) << row.count;
        EXPECT_EQ(cell->bluePrintFragment->activeSelf(), !row.blueprintMark) << row.count;
        EXPECT_EQ(cell->text_Amount->text, row.amount) << row.count << row.autoSet;
    }
    RewordItem* hidden = Cell("Hidden");
    // The flag is changed while the cell is off, so that switching it on again shows the flag's
    // effect on the amount text.
    hidden->gameObject()->SetActive(false);
    hidden->isShowAmount = false;
    hidden->gameObject()->SetActive(true);
    EXPECT_FALSE(hidden->text_Amount->gameObject()->activeSelf()) << "no amount without isShowAmount";
    // Three ids meet two amounts: the first two are shown and 40001, which has no amount, gets no
    // cell.
    window->ShowTreasurePanel({40002, 40008, 40001}, {5, 6});
    StepFrame();
    EXPECT_EQ(window->treasureRewardContent->childCount(), 2) << "lists of unequal length show what both have";
}

}  // namespace
}  // namespace gg
