// A new hospital grown to star level 4 through the game as the program builds it: the level-up panel's rewards at
// each level, the upgrade office raising carrying and sales, the staff office hiring a waiter, and the map taking the
// player to the hamburger restaurant and back with both restaurants' progress kept.
#include <gtest/gtest.h>

#include <functional>

#include "actors/CustomerSpawner.h"
#include "actors/WaiterManager.h"
#include "actors/save/CustomerSave.h"
#include "actors/save/WaiterSave.h"
#include "battle/StartLevelManager.h"
#include "game/HospitalWorld.h"
#include "progression/MapManager.h"
#include "progression/OffIceItem.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/UpgradePanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {
namespace {

using engine::Vector3;

class HospitalProgressionTest : public testworld::HospitalWorldTest {
protected:
    static UpgradeOfficePanelManager* Office() {
        return UIUpgradeOfficeManagerSave::Instance()->upgradeOfficePanelManager.Get();
    }
    static StaffPanelManager* Staff() { return UIStaffPanelManagerSave::Instance()->staffPanelManager.Get(); }
    static WaiterManager* Waiters() { return WaiterSave::Instance()->waiterManager.Get(); }
    static MapManager* Maps() { return UIMapManagerSave::Instance()->mapManager.Get(); }
    static UpgradePanelManager* LevelUp() { return UpgradePanelManager::Instance(); }
    static Vector3 OfficeSpot(const std::string& office, ColliderActionType type) {
        for (ColliderComp* c : Built(office)->GetComponentsInChildren<ColliderComp>())
            if (c->mColliderActionType == type) return c->transform()->position();
        return {};
    }
    /// Exactly the stars the star table asks for the next level; the level-up panel opens when the bar has moved.
    void NextLevel() {
        const int target = Hud()->startLevelManager->GetMaxStartCount(Hud()->currentStartLevel);
        Hud()->AddStartCount(target - Hud()->currentStartCount, false);
        StepSeconds(1.2f);
    }
    /// What a sale at the first desk adds to its pile beyond its own value.
    static int SaleBonus() {
        CashDesk* desk = BuiltPart<CashDesk>("Cash-01");
        MoneyCollider* pile = desk->moneyCollider.Get();
        const int before = pile->accumulatedMoney;
        MoneyManager::Instance()->CreateMoney(1, desk->createMoneyPoint.Get(), 0, 0, false);
        return pile->accumulatedMoney - before;
    }
    /// Opens the map on entry `index` and takes its way in.
    bool Travel(int index) {
        Maps()->OpenMap();
        Maps()->Item(index)->btn_Item->Press();
        Maps()->mapItemDetailPanelScript->btn_Enter->Press();
        return WaitPlayable(index + 1, 20);
    }
};

TEST_F(HospitalProgressionTest, FromAFreshStartToStarLevelFourWithBothOfficesAndATripToTheNextRestaurant) {
    RelaunchWith([] { StoreBuiltLayout({"Cash-01", "HamburgerMachine-01", "OfficeHR", "OfficeUpgrade"}); });
    ASSERT_TRUE(StartGame(1));
    ASSERT_NE(Built("OfficeUpgrade"), nullptr);
    ASSERT_EQ(Global()->GetDiamond(), 0);

    // Level 2: two diamonds at the opening, two more with Get.
    NextLevel();
    ASSERT_EQ(Hud()->currentStartLevel, 2);
    ASSERT_TRUE(Hud()->upgradePanel->activeSelf());
    LevelUp()->btn_Get->Press();
    EXPECT_EQ(Global()->GetDiamond(), 4);
    // Level 3: two at the opening; the diamond offer hidden at level 2 stays hidden, Close shows after a moment.
    NextLevel();
    ASSERT_EQ(Hud()->currentStartLevel, 3);
    EXPECT_FALSE(LevelUp()->btn_Diamond->gameObject()->activeSelf());
    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
    LevelUp()->btn_Close->Press();
    EXPECT_EQ(Global()->GetDiamond(), 4 + 2);
    EXPECT_FALSE(Hud()->upgradePanel->activeSelf());
    // Level 4: two at the opening and two for the video; the sign-in and the special customers open.
    NextLevel();
    ASSERT_EQ(Hud()->currentStartLevel, 4);
    LevelUp()->btn_Movie->Press();
    StepFrames(2);
    EXPECT_EQ(Global()->GetDiamond(), 6 + 2 + 2);
    EXPECT_FALSE(Hud()->upgradePanel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenSignIn"), 1);
    EXPECT_TRUE(AllObjectManager::Instance()->customerSave->customerSpawner->isOpenCustomerSpecialStatus);
    EXPECT_TRUE(Joystick::Instance()->isInput);

    // The upgrade office opens when the player walks in: the first capacity level is free, income is bought.
    const int carried = DailyResourceManager::Instance()->GetMaxResourceCount();
    ASSERT_EQ(SaleBonus(), 0);
    PlayerTransform()->SetPosition(OfficeSpot("OfficeUpgrade", ColliderActionType::UpgradeOffice));
    StepFrames(3);
    ASSERT_TRUE(Office()->upgradeOfficePanel->activeSelf());
    Office()->Row(1)->btn_Money->Press();
    Office()->closeButton->Press();
    PlayerTransform()->SetPosition(OfficeSpot("OfficeUpgrade", ColliderActionType::UpgradeOffice) + Vector3{0, -3, 0});
    StepFrames(3);
    Global()->SetMoney(100);
    PlayerTransform()->SetPosition(OfficeSpot("OfficeUpgrade", ColliderActionType::UpgradeOffice));
    StepFrames(3);
    ASSERT_TRUE(Office()->upgradeOfficePanel->activeSelf());
    const int money = Global()->GetMoney();
    Office()->Row(0)->btn_Money->Press();
    EXPECT_EQ(Global()->GetMoney(), money - 100);
    EXPECT_EQ(DailyResourceManager::Instance()->GetMaxResourceCount(), carried + 1) << "the player carries one more";
    EXPECT_EQ(SaleBonus(), 1) << "every sale pays one more";
    PlayerTransform()->SetPosition(OfficeSpot("OfficeUpgrade", ColliderActionType::UpgradeOffice) + Vector3{0, -3, 0});
    StepFrames(3);
    EXPECT_FALSE(Office()->upgradeOfficePanel->activeSelf()) << "walking out closes the panel";

    // The staff office hires the first waiter for nothing.
    PlayerTransform()->SetPosition(OfficeSpot("OfficeHR", ColliderActionType::HROffice));
    StepFrames(3);
    ASSERT_TRUE(Staff()->staffPanel->activeSelf());
    Staff()->Row(0)->btn_Money->Press();
    EXPECT_EQ(Waiters()->currentWaiterCount, 1);
    Staff()->closeButton->Press();
    StepSeconds(1);

    // The hamburger restaurant is open (as a cleared battle at star level 11 would have it): there and back.
    Maps()->Item(1)->isLocked = false;
    ASSERT_TRUE(Travel(1));
    EXPECT_EQ(Office()->cumulative_Capacity, 0) << "the hamburger restaurant has its own office";
    EXPECT_EQ(Hud()->currentStartLevel, 1);
    Office()->OpenUpgradeOfficePanel();
    Office()->Row(1)->btn_Money->Press();
    ASSERT_EQ(Office()->cumulative_Capacity, 1);
    Office()->CloseUpgradeOfficePanel();

    ASSERT_TRUE(Travel(0));
    StepSeconds(2);
    EXPECT_EQ(Hud()->currentStartLevel, 4);
    EXPECT_EQ(Office()->cumulative_Capacity, 1);
    EXPECT_EQ(Office()->cumulative_MoneyValue, 1.0f);
    EXPECT_EQ(Office()->Row(0)->level, 1);
    EXPECT_FALSE(Office()->isFirst);
    EXPECT_EQ(Staff()->Row(0)->level, 1);
    EXPECT_EQ(Waiters()->currentWaiterCount, 1) << "the hired waiter is back";
    EXPECT_EQ(SaleBonus(), 1);

    ASSERT_TRUE(Travel(1));
    EXPECT_EQ(Office()->cumulative_Capacity, 1);
    EXPECT_EQ(Office()->cumulative_MoneyValue, 0.0f);
    EXPECT_EQ(Maps()->selectMapItemIndex, 1);
}

// Both offices open their panels whenever the player walks up to them, not only when their build panel is paid
// standing inside them: hiring the second waiter means walking back in. An open panel holds the stick, so the walk
// ends where the panel opens and its close button lets the player go.
TEST_F(HospitalProgressionTest, EachOfficeOpensItsPanelEveryTimeThePlayerWalksUpToIt) {
    RelaunchWith([] { StoreBuiltLayout({"Cash-01", "HamburgerMachine-01", "OfficeHR", "OfficeUpgrade"}); });
    ASSERT_TRUE(StartGame(1));
    ASSERT_TRUE(SettleLikeAPlayer());
    struct Case {
        const char* office;
        Vector3 away;  // a step off its front corner, clear of the panels around it
        std::function<engine::GameObject*()> panel;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"OfficeHR", {1.5f, -1.0f, 0}, [] { return Staff()->staffPanel.Get(); }, [] { Staff()->closeButton->Press(); }},
        {"OfficeUpgrade",
         {-1.5f, -1.0f, 0},
         [] { return Office()->upgradeOfficePanel.Get(); },
         [] { Office()->closeButton->Press(); }},
    };
    const engine::Vector2 kFreeOfButtons{270, 700};
    for (const Case& c : cases) {
        const Vector3 office = Built(c.office)->transform()->position();
        for (int visit = 0; visit < 2; ++visit) {
            // The finger goes down mid-screen: the player may stand under a button of the HUD.
            ASSERT_TRUE(WalkTo(office + c.away, 0.2f, 20, kFreeOfButtons)) << c.office;
            StepFrames(3);
            EXPECT_FALSE(c.panel()->activeSelf()) << c.office << ": away from it";
            WalkTo(office, 0.15f, 8, kFreeOfButtons);
            StepFrames(3);
            ASSERT_TRUE(c.panel()->activeSelf())
                << c.office << " visit " << visit << " stopped at " << PlayerTransform()->position().y;
            c.close();
            StepSeconds(1);
        }
    }
}

}  // namespace
}  // namespace gg
