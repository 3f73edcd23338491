// Skins in the running game: a skin bought from the skin window dresses the player's skeleton (its look) and adds
// its bonuses, paid once with its flag in the same save; a relaunch keeps the look, the bonuses (the waiters' too)
// and the money, and pays nothing twice. Also the window's states and the registry's swaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/Casher.h"
#include "actors/CasherManager.h"
#include "actors/PlayerController.h"
#include "actors/WaiterManager.h"
#include "actors/save/CasherSave.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "data/StringUtils.h"
#include "data/save/SkinSave.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/GameWorld.h"
#include "game/rewards/RewardTestSupport.h"
#include "progression/AllObjectManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "rewards/save/UIShopManagerSave.h"
#include "support/CaseName.h"
#include "support/Screenshots.h"

namespace gg {
namespace {

using testing::PlayerLook;
using testing::PlayerSkeleton;

// Plays skins through the running game: most tests start map 1, press the skin window's own
// buttons and read the result from SkinSave, the player's skeleton, the purse and the waiters.
// SkinSave leads to the window's SkinManager, that to its SkinPanel, and the panel to the cards.
// The helpers walk this chain afresh on each call, because a relaunch replaces the objects and a
// pointer kept from before it must not be used. The parameterised suites reuse the fixture for
// payments, random customer skins and cashiers, while the snapping and position tests need no game
// world at all.
class SkinGameTest : public testworld::GameWorldTest {
protected:
    static SkinSave* Skins() { return SkinSave::Instance(); }
    static SkinManager* Window() { return Skins()->skinManager.Get(); }
    static SkinPanel* Panel() { return Window()->skinPanel.Get(); }
    static SkinItem* Item(int i) { return Panel()->skinItemList[static_cast<std::size_t>(i)].Get(); }
    /// The skeleton data the player wears, by name.
    static std::string PlayerData() {
        // With no skeleton or no data on it the name is empty, so a comparison fails instead of
        // crashing.
        engine::SkeletonRenderer* skeleton = PlayerSkeleton();
        return skeleton && skeleton->skeletonDataAsset ? skeleton->skeletonDataAsset->name() : "";
    }
    // The setters of GlobalData take a change, not a total, so the difference is passed: holding
    // 800 and wanting 500 sends -300.
    static void SetMoney(int amount) { Global()->SetMoney(amount - Global()->GetMoney()); }
    static void SetDiamonds(int amount) { Global()->SetDiamond(amount - Global()->GetDiamond()); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class T>
    static bool ShownOf(const engine::Ref<T>& c) {
        // A missing component counts as hidden, as a missing object does in Shown.
        return c && c->gameObject()->activeSelf();
    }
    /// Saves by leaving for the same map, then quits and starts the game again.
    bool Relaunch() {
        // Leaving the map is what saves, so the scene load has to finish before the quit; if the
        // map never becomes playable the helper returns false and the caller's assertion stops the
        // test.
        Loader()->LoadScene(1);
        if (!WaitPlayable(1)) return false;
        QuitAndRelaunch();
        return StartGame(1);
    }
};

TEST_F(SkinGameTest, ABoughtSkinDressesThePlayerAddsItsBonusOnceAndARelaunchKeepsBothAndPaysNothingTwice) {
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(PlayerData(), "PlayerSkin00") << "a new player wears skin 0";
    EXPECT_EQ(PlayerLook(), "PlayerSkin00");
    // Kept across the relaunch below, so both speed checks measure from the undressed player.
    const float speedBefore = PlayerController::Instance()->Speed();

    SkinItem* skin = Item(6);  // 8000 money or 60 diamonds: the player's speed +20
    // With a price of 8000 the purse holds 8500, and one payment leaves 500.
    SetMoney(skin->skinItemDetails.money + 500);
    Window()->OpenSkinPanel();
    ASSERT_TRUE(Panel()->gameObject()->activeSelf());
    ASSERT_TRUE(Shown(skin->obj_Buttons));
    ASSERT_TRUE(skin->btn_Money->interactable);
    skin->btn_Money->Press();
    skin->btn_Money->Press();  // a second press of the same click

    EXPECT_TRUE(skin->isBuy);
    EXPECT_EQ(Global()->GetMoney(), 500) << "paid once";
    EXPECT_EQ(Skins()->skinSaveIndex, 6);
    EXPECT_EQ(PlayerData(), "PlayerSkin06");
    EXPECT_EQ(PlayerLook(), "PlayerSkin06");
    EXPECT_FLOAT_EQ(Skins()->cumulative_Speed_Player, 20);
    // The bonus counts in two-hundredths of a speed unit: 20 / 200 adds 0.1.
    EXPECT_NEAR(PlayerController::Instance()->Speed() - speedBefore, 20.0f / 200, 1e-5f);
    EXPECT_FALSE(Shown(skin->obj_Buttons));
    EXPECT_TRUE(ShownOf(skin->toggle_Buy) && skin->toggle_Buy->isOn());
    EXPECT_TRUE(Shown(skin->img_Selected));
    // Both the flag and the picture must be off; either one left on fails the check.
    EXPECT_FALSE(Item(0)->isSelect || Shown(Item(0)->img_Selected)) << "the worn skin before lets go";
    EXPECT_TRUE(Shown(Panel()->particle_Fire));
    // Steps slightly past the fire's own length, so that it has had time to switch itself off.
    StepSeconds(SkinPanel::kFireSeconds + 0.2f);
    EXPECT_FALSE(Shown(Panel()->particle_Fire));

    ASSERT_TRUE(Relaunch());
    EXPECT_TRUE(Item(6)->isBuy);
    EXPECT_EQ(Skins()->skinSaveIndex, 6);
    EXPECT_EQ(PlayerData(), "PlayerSkin06") << "dressed again on the new launch";
    EXPECT_EQ(PlayerLook(), "PlayerSkin06");
    EXPECT_FLOAT_EQ(Skins()->cumulative_Speed_Player, 20);
    // A bonus added again while loading would show here as 0.2 instead of 0.1.
    EXPECT_NEAR(PlayerController::Instance()->Speed() - speedBefore, 20.0f / 200, 1e-5f);
    EXPECT_EQ(Global()->GetMoney(), 500) << "the payment was saved with the skin";

    // Plenty of money, so a refused purchase below cannot be put down to an empty purse.
    SetMoney(100000);
    Window()->OpenSkinPanel();
    EXPECT_TRUE(Item(6)->toggle_Buy->isOn() && Shown(Item(6)->img_Selected)) << "the window opens on the worn skin";
    EXPECT_FALSE(Item(0)->toggle_Buy->isOn());
    EXPECT_FALSE(Shown(Item(6)->obj_Buttons)) << "an owned skin is not for sale";
    // The buttons are hidden on an owned skin, so the purchase is called directly to reach the
    // check inside it.
    Item(6)->OnBuy(Item(6)->skinItemDetails.money, false);
    EXPECT_EQ(Global()->GetMoney(), 100000);
    EXPECT_FLOAT_EQ(Skins()->cumulative_Speed_Player, 20) << "bought once, counted once";
}

// One way of paying for a skin; the name labels the case.
struct PaidCase {
    std::string name;
    bool isDiamond;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const PaidCase& c, std::ostream* os) { *os << c.name; }
};

class SkinPaymentSaveTest : public SkinGameTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(SkinPaymentSaveTest, ThePurchaseIsSavedWithItsPaymentWhenTheGameStopsRightAfter) {
    const bool diamond = GetParam().isDiamond;
    ASSERT_TRUE(StartGame(1));
    SkinItem* skin = Item(7);  // 15000 money or 90 diamonds: waiters +20 % speed, +1 capacity
    // The two purses are left with different change, 7 money or 3 diamonds, so the check after the
    // press shows which one paid.
    SetMoney(skin->skinItemDetails.money + 7);
    SetDiamonds(skin->skinItemDetails.diamond + 3);
    Window()->OpenSkinPanel();
    (diamond ? skin->btn_Diamond : skin->btn_Money)->Press();
    // Read straight after the press: these are the amounts the next launch has to come back with.
    const int money = Global()->GetMoney();
    const int diamonds = Global()->GetDiamond();
    EXPECT_EQ(diamond ? diamonds : money, diamond ? 3 : 7);
    // No scene change, no quit save and no counting display finished: what the purchase itself wrote is what the
    // next launch reads.
    Shutdown();
    // A fresh start over the same saved data; whatever the purchase did not write is gone by now.
    Boot();
    Launch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_TRUE(Item(7)->isBuy);
    EXPECT_EQ(Skins()->skinSaveIndex, 7);
    EXPECT_EQ(Skins()->cumulative_Capacity_Witer, 1);
    // Both purses are compared, so the one that did not pay must come back unchanged as well.
    EXPECT_EQ(Global()->GetMoney(), money);
    EXPECT_EQ(Global()->GetDiamond(), diamonds);
}

INSTANTIATE_TEST_SUITE_P(Prices, SkinPaymentSaveTest,
                         ::testing::Values(PaidCase{"Money", false}, PaidCase{"Diamonds", true}),
                         testsupport::CaseName());

TEST_F(SkinGameTest, TheWaitersKeepTheSkinBonusesAfterARelaunch) {
    ASSERT_TRUE(StartGame(1));
    auto* waiters = engine::FindObjectOfType<WaiterManager>();
    ASSERT_NE(waiters, nullptr);
    // Taken before the purchase and used again after the relaunch, which shows that the bonus is
    // neither lost nor added twice.
    const float baseSpeed = waiters->Speed();
    const int baseCapacity = waiters->Capacity();
    SkinItem* skin = Item(7);
    SetMoney(skin->skinItemDetails.money);
    Window()->OpenSkinPanel();
    skin->btn_Money->Press();
    ASSERT_TRUE(skin->isBuy);
    // The 20 percent is taken from waiterBaseSpeed and added on top, not multiplied into the
    // current speed.
    EXPECT_NEAR(waiters->Speed(), baseSpeed + waiters->waiterBaseSpeed * 0.2f, 1e-5f);
    EXPECT_EQ(waiters->Capacity(), baseCapacity + 1);

    ASSERT_TRUE(Relaunch());
    // The relaunch built a new world, so the manager has to be looked up again; the old pointer is
    // dead.
    waiters = engine::FindObjectOfType<WaiterManager>();
    ASSERT_NE(waiters, nullptr);
    EXPECT_NEAR(waiters->Speed(), baseSpeed + waiters->waiterBaseSpeed * 0.2f, 1e-5f);
    EXPECT_EQ(waiters->Capacity(), baseCapacity + 1);
}

TEST_F(SkinGameTest, TheUltimatePackageBonusesSurviveItsOwnSave) {
    ASSERT_TRUE(StartGame(1));
    ShopPanel* shop = UIShopManagerSave::Instance()->shopManager->shopPanel.Get();
    ASSERT_NE(shop, nullptr);
    // Called on the panel directly; the test is about the bonuses and how they are kept, not about
    // the shop's button.
    shop->BuyUltimateCombinationPackage();
    EXPECT_FLOAT_EQ(Skins()->cumulative_Speed_Witer, 30);
    EXPECT_EQ(Skins()->cumulative_Capacity_Witer, 2);
    EXPECT_EQ(Skins()->cumulative_Count_Witer, 1);
    // The package raises the waiters' bonuses but leaves the player's look alone.
    EXPECT_EQ(PlayerData(), "PlayerSkin00");
    ASSERT_TRUE(Relaunch());
    EXPECT_FLOAT_EQ(Skins()->cumulative_Speed_Witer, 30);
    EXPECT_EQ(Skins()->cumulative_Count_Witer, 1);
    Window()->OpenSkinPanel();
    EXPECT_TRUE(ShownOf(Item(0)->toggle_Buy)) << "skin 0 is available with the package";
    EXPECT_FALSE(Shown(Item(0)->img_Lock));
}

TEST_F(SkinGameTest, ThePlayerReadsTheLiveSpeedBonusBeforeAnySave) {
    ASSERT_TRUE(StartGame(1));
    const float before = PlayerController::Instance()->Speed();
    // Changes the live field with no save call, so the speed must be worked out from it on each
    // read: 40 / 200 gives 0.2.
    Skins()->cumulative_Speed_Player += 40;
    EXPECT_NEAR(PlayerController::Instance()->Speed() - before, 0.2f, 1e-5f);
}

TEST_F(SkinGameTest, TheWindowOpensOnTheWornSkinAndShowsEachCardsState) {
    ASSERT_TRUE(StartGame(1));
    // Sets up both sides of the price limit on one card: money exactly at the price, diamonds one
    // below it.
    SetMoney(Item(3)->skinItemDetails.money);
    SetDiamonds(Item(3)->skinItemDetails.diamond - 1);
    Window()->OpenSkinPanel();
    const SkinItem* worn = Item(0);
    EXPECT_TRUE(worn->isSelect && worn->toggle_Buy->isOn() && Shown(worn->img_Selected));
    // The cards run from 0 to 13, and just the worn one may have its toggle on.
    for (int i = 1; i < 14; ++i) EXPECT_FALSE(Item(i)->toggle_Buy->isOn()) << i;
    EXPECT_FALSE(ShownOf(Item(3)->btn_AD)) << "no skin is had by adverts";

    // Money exactly the price enables its button with the money face; one diamond short disables that one.
    const SkinItem* sold = Item(3);
    EXPECT_TRUE(sold->btn_Money->interactable);
    EXPECT_EQ(sold->btn_Money->GetComponent<engine::Image>()->sprite, "Skin_BtnMoney");
    EXPECT_FALSE(sold->btn_Diamond->interactable);
    EXPECT_EQ(sold->btn_Diamond->GetComponent<engine::Image>()->sprite, "Skin_BtnGrey");
    // The expected text goes through the same formatter as the card, so the check follows the
    // price in the data.
    EXPECT_EQ(sold->text_money->text, DataCollection::StringUtils::FormatCurrency(sold->skinItemDetails.money, 1));
    // A skin for sale and not yet bought shows its buttons, with neither toggle nor lock.
    EXPECT_TRUE(Shown(sold->obj_Buttons) && !ShownOf(sold->toggle_Buy) && !Shown(sold->img_Lock));

    // Had elsewhere and not had yet: the unlock text and the lock, no buttons, no toggle.
    for (int i : {1, 2, 4, 5}) {
        EXPECT_TRUE(Shown(Item(i)->text_illustrate) && Shown(Item(i)->img_Lock)) << i;
        EXPECT_FALSE(Shown(Item(i)->obj_Buttons) || ShownOf(Item(i)->toggle_Buy)) << i;
    }
    SetMoney(Item(3)->skinItemDetails.money - 1);
    // The window is already open, so the buttons take in the new amount only through a refresh.
    Panel()->RefreshSkinPanel();
    EXPECT_FALSE(sold->btn_Money->interactable) << "one coin short";
    for (int i : {1, 4}) {
        // A price of 0 is always affordable, so it has to be the kind of skin that stops the
        // purchase.
        Item(i)->OnBuy(0, false);
        EXPECT_FALSE(Item(i)->isBuy) << "skin " << i << " is not sold here";
    }
}

TEST_F(SkinGameTest, BuyingASkinWithOnlyAStaffBonusShowsOnlyThatLineAndAddsAWaiterOnceTheOfficeIsOpen) {
    ASSERT_TRUE(StartGame(1));
    // The staff bonus brings a waiter once the office is open, so the flag is set before the count
    // is read.
    Hud()->isOpenStaffOffice = true;
    auto* waiters = engine::FindObjectOfType<WaiterManager>();
    ASSERT_NE(waiters, nullptr);
    const int before = waiters->WantedCount();
    SkinItem* skin = Item(3);  // only the staff count, +1
    SetMoney(skin->skinItemDetails.money);
    Window()->OpenSkinPanel();
    // Puts card 3 in front, so the bonus lines and the preview are those of skin 3 and not of the
    // worn skin.
    Panel()->SelectedSkin(3);
    EXPECT_TRUE(Shown(Panel()->obj_Count_Staff));
    EXPECT_EQ(Panel()->text_Count->text, "+1");
    // The loop goes over pointers to the panel's fields, so the references themselves are read and
    // not copied.
    for (const auto* line : {&Panel()->obj_Speed_Player, &Panel()->obj_Speed_Staff, &Panel()->obj_Capacity_Player,
                             &Panel()->obj_Capacity_Staff, &Panel()->obj_Price, &Panel()->obj_PackagePrice})
        EXPECT_FALSE(Shown(*line));
    // Exactly one preview is visible, the one whose index is the selected skin.
    for (std::size_t i = 0; i < Panel()->skinList.size(); ++i) EXPECT_EQ(Shown(Panel()->skinList[i]), i == 3) << i;
    skin->btn_Money->Press();
    EXPECT_EQ(waiters->WantedCount(), before + 1);
    // No frame is stepped after the press, so the purchase itself must bring the current count up
    // to the full one.
    EXPECT_EQ(waiters->currentWaiterCount, waiters->waiterAllCount);
}

TEST_F(SkinGameTest, TheWindowShowsThePreviewTheBonusLinesAndTheBuyButtonsOnScreen) {
    ASSERT_TRUE(StartGame(1));
    // The picture is read back from pixels, so the test stops here if there is no offscreen
    // backend to draw with.
    ASSERT_TRUE(testsupport::UseOffscreenBackend());
    SetMoney(Item(13)->skinItemDetails.money);
    Window()->OpenSkinPanel();
    Panel()->scrollRect->SetNormalizedPosition(SkinManager::GetPosition(13));  // the list scrolled to its end
    // Gives the panel a few frames to turn the new scroll position into a selected skin, which the
    // next line confirms.
    StepSeconds(0.2f);
    ASSERT_EQ(Panel()->selectedSkin, 13);
    // The lambda runs one frame for the shot, so what is captured is the window as it stands after
    // the scroll.
    const testsupport::PngImage shot = testsupport::Shoot(data.path(), "skin-window.png", [this] { StepFrame(); });
    // The pixel counts are lower limits for a colour close to the given one, so small differences
    // in layout or blending do not fail the test.
    EXPECT_GT(testsupport::PixelsLike(shot, {0xE5, 0x39, 0x35, 255}), 3000) << "skin 13's preview";
    EXPECT_GT(testsupport::PixelsLike(shot, {0x43, 0xA0, 0x47, 255}), 1000) << "payable money buttons";
    EXPECT_GT(testsupport::PixelsLike(shot, {0xFF, 0xF8, 0xE1, 255}), 1000) << "the panel and its bonus lines";
}

// A horizontal scroll position, the skin it should pick and the position the list should settle
// at.
struct SnapCase {
    float x;
    int skin;
    float snap;
};

// Built on the plain GoogleTest base: the snapping is arithmetic on one SkinManager and needs no
// world.
class SkinSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SkinSnapTest, AScrollPositionPicksTheSkinInFrontAndItsSnap) {
    SkinManager manager;
    const SnapCase c = GetParam();
    // The call does two things that are both checked: it returns the snapped position and stores
    // the chosen skin in skinIndex.
    const engine::Vector2 snapped = manager.SetPosition({c.x, 0.3f});
    EXPECT_EQ(manager.skinIndex, c.skin);
    EXPECT_FLOAT_EQ(snapped.x, c.snap);
    EXPECT_FLOAT_EQ(snapped.y, 0.3f) << "y is left as it is";
}

// 0.053 and 0.054 sit on either side of the border between skins 0 and 1. Fourteen skins leave
// thirteen gaps, so one step is about 1/13 or 0.077, and skin 6 settles near 6/13.
INSTANTIATE_TEST_SUITE_P(Positions, SkinSnapTest,
                         ::testing::Values(SnapCase{0, 0, 0}, SnapCase{0.053f, 0, 0}, SnapCase{0.054f, 1, 0.077f},
                                           SnapCase{0.5f, 6, 0.46155f}, SnapCase{0.7f, 9, 0.69226f},
                                           SnapCase{0.98f, 13, 0.9999f}));

TEST(SkinPositionTest, SelectingByToggleUsesItsOwnPositionsAndNamesFollowTheKeys) {
    EXPECT_FLOAT_EQ(SkinManager::GetPosition(6).x, 0.46115f) << "not the scroll's 0.46155";
    // The toggle's 0.68226 also differs from the 0.69226 that scrolling gives for skin 9, so the
    // two tables must not be merged.
    EXPECT_FLOAT_EQ(SkinManager::GetPosition(9).x, 0.68226f);
    EXPECT_EQ(SkinManager::GetPosition(0), (engine::Vector2{0, 1}));
    // Index 14 is one past the last skin and gets the same start position as skin 0.
    EXPECT_EQ(SkinManager::GetPosition(14), (engine::Vector2{0, 1}));
    SkinPanel panel;
    panel.ChangeSkinName(8);
    EXPECT_EQ(panel.skinNameKey, "1009");
    // The key is 1001 plus the index. Going from 8 to 9 turns 1009 into 1010, which gluing the
    // number onto a fixed "100" would get wrong.
    panel.ChangeSkinName(9);
    EXPECT_EQ(panel.skinNameKey, "1010");
    panel.ChangeSkinName(13);
    EXPECT_EQ(panel.skinNameKey, "1014");
}

// One way of holding back the end of the customer list, and what a draw may then give.
struct RangeCase {
    std::string name;
    bool isChangeListCount;
    int changeListCount;
    bool dressed;  // some skin of the list's allowed part is put on
    int highest;   // the highest entry a draw may give
    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class SkinRangeTest : public SkinGameTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SkinRangeTest, ARandomSkinComesFromTheAllowedPartOfTheList) {
    const RangeCase& c = GetParam();
    // No map is started here; the registry and its customer list are all the draw needs.
    SkinsManager* registry = SkinsManager::Instance();
    ASSERT_NE(registry, nullptr);
    // The highest entries in the cases are worked out for a list of seven, so another length stops
    // the test.
    ASSERT_EQ(registry->customerSkins.size(), 7u);
    auto* skeleton = engine::GameObject::Create("Customer")->AddComponent<engine::SkeletonAnimation>();
    // The pick is random, so it is repeated to give an entry outside the allowed part many chances
    // to turn up.
    for (int draw = 0; draw < 40; ++draw) {
        // Cleared before each draw, so a skin from the last round cannot pass for a new one.
        skeleton->skeletonDataAsset = nullptr;
        registry->ChangeSkinRangeIndex(skeleton, SkinsManager::kCustomerList, c.isChangeListCount, c.changeListCount);
        if (!c.dressed) {
            EXPECT_EQ(skeleton->skeletonDataAsset, nullptr);
            continue;
        }
        ASSERT_NE(skeleton->skeletonDataAsset, nullptr);
        const auto& list = registry->customerSkins;
        // A skin that is not in the list gives the index 7, which is above every highest entry and
        // so fails the check below.
        const auto at = std::find(list.begin(), list.end(), skeleton->skeletonDataAsset) - list.begin();
        EXPECT_LE(at, c.highest);
    }
}

// Seven skins with two held back leave entries 0 to 4. Without the flag the 5 is ignored and entry
// 6 may be drawn. Holding back all seven, more than seven or a negative number dresses nobody.
INSTANTIATE_TEST_SUITE_P(Ranges, SkinRangeTest,
                         ::testing::Values(RangeCase{"WholeList", false, 5, true, 6},
                                           RangeCase{"TwoHeldBack", true, 2, true, 4},
                                           RangeCase{"AllHeldBack", true, 7, false, 0},
                                           RangeCase{"MoreHeldBackThanThereAre", true, 9, false, 0},
                                           RangeCase{"NegativeHoldBack", true, -1, false, 0}),
                         testsupport::CaseName());

TEST_F(SkinGameTest, AnUnknownListOrSkinLeavesTheSkeletonAsItIs) {
    ASSERT_TRUE(StartGame(1));
    SkinsManager* registry = SkinsManager::Instance();
    // An unknown list number gives null, and the change on the next line must cope with that.
    EXPECT_EQ(registry->GetSkinsList(3), nullptr);
    registry->ChangeSkinWithIndex(PlayerSkeleton(), 3, 1);
    // The player's skins end at 13, so 14 and -1 test the first index beyond each end.
    registry->ChangeSkinWithIndex(PlayerSkeleton(), SkinsManager::kPlayerList, 14);
    registry->ChangeSkinWithIndex(PlayerSkeleton(), SkinsManager::kPlayerList, -1);
    EXPECT_EQ(PlayerData(), "PlayerSkin00");
    // A null skeleton has to be ignored without touching the player's own.
    registry->ChangeSkinWithIndex(nullptr, SkinsManager::kPlayerList, 2);
    EXPECT_EQ(PlayerData(), "PlayerSkin00");
}

// A map kind and the look its cashier should have once star level 7 is reached.
struct CasherSkinCase {
    std::string name;
    bool hamburger;
    std::string data;  // the placed cashier's skeleton data after star level 7
    friend void PrintTo(const CasherSkinCase& c, std::ostream* os) { *os << c.name; }
};

class CasherSkinTest : public SkinGameTest, public ::testing::WithParamInterface<CasherSkinCase> {};

TEST_P(CasherSkinTest, StarLevelSevenChangesTheBurgerBarsCashiersIntoTheirSecondLook) {
    const CasherSkinCase& c = GetParam();
    ASSERT_TRUE(StartGame(1));
    CasherManager* cashers = AllObjectManager::Instance()->casherSave->casherManager.Get();
    ASSERT_NE(cashers, nullptr);
    // Places the cashiers first, since the check below reads the skeleton of one that already
    // stands in the map.
    cashers->ChangeCasherCount();
    ASSERT_FALSE(cashers->casherList.empty());
    // Both flags are set in each case so that exactly one is true, whatever the started map had
    // set.
    AppConfig::Instance()->isMap_Hospital = !c.hamburger;
    AppConfig::Instance()->isMap_Hamburger = c.hamburger;
    // The HUD's level is set before the upgrade call, so the field and the argument agree on 7.
    Hud()->currentStartLevel = 7;
    Hud()->UpgradeStar(7);
    const engine::SkeletonRenderer* skeleton = cashers->casherList.front()->casherSkeleton.Get();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skeletonDataAsset->name(), c.data);
    // The manager's own flag must match the look: set in the burger bar, left off in the hospital.
    EXPECT_EQ(cashers->isOpenSecondSkin, c.hamburger);
}

// The hospital case reaches the same level and keeps the first look, which shows that the level
// alone does not change it.
INSTANTIATE_TEST_SUITE_P(Maps, CasherSkinTest,
                         ::testing::Values(CasherSkinCase{"BurgerBar", true, "CasherSecondSkin"},
                                           CasherSkinCase{"Hospital", false, "Casher"}),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
