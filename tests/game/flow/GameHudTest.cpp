// The HUD link as the game installs it: started through the game's own registration and start scene, the floor
// reads the star level and the eat-speed boost of the real HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/CustomerSpawner.h"
#include "actors/customer/Customer.h"
#include "core/HudLink.h"
#include "flow/GameHud.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"

namespace gg {
namespace {

class GameHudTest : public testworld::HospitalWorldTest {
protected:
    /// The food counts of the normal customers the hospital's burger spawner has sent so far, by customer.
    static void NoteNormalOrders(std::vector<engine::Ref<Customer>>& seen, std::vector<int>& orders) {
        CustomerSpawner* spawner = CustomerSpawner::Find(false);
        if (!spawner) return;
        for (const engine::Ref<Customer>& ref : spawner->customerList) {
            Customer* c = ref.Get();
            if (!c || c->customerType != CustomerType::Normal) continue;
            if (std::find(seen.begin(), seen.end(), ref) != seen.end()) continue;
            seen.push_back(ref);
            orders.push_back(c->foodNumber);
        }
    }
};

TEST_F(GameHudTest, TheStarLevelOfTheRealHudSetsHowMuchCustomersOrder) {
    RelaunchWith([] { StoreBuiltLayout({"HamburgerMachine-01", "Cash-01", "TableTwo-01"}); });
    ASSERT_TRUE(StartGame(1));
    // The second visit of a returning player: the desk's customer stream runs from the restore.
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    ASSERT_NE(dynamic_cast<GameHud*>(HudLink::Installed()), nullptr) << "the game installs its own HUD link";
    UIManager* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->currentStartLevel, 1);

    // At level 1 a normal customer orders exactly one item.
    std::vector<engine::Ref<Customer>> seen;
    std::vector<int> atLevelOne;
    ASSERT_TRUE(StepUntil(
        [&] {
            NoteNormalOrders(seen, atLevelOne);
            return atLevelOne.size() >= 2;
        },
        60));
    for (int order : atLevelOne) EXPECT_EQ(order, 1);

    // Stars with the bar's replay raise the HUD's level, one level per replay.
    for (int i = 0; i < 10 && hud->currentStartLevel < 5; ++i) {
        HudLink::AddStarsWithBar(100, true);
        StepSeconds(1.5f);
    }
    ASSERT_GE(hud->currentStartLevel, 5);
    EXPECT_EQ(HudLink::StarLevel(), hud->currentStartLevel);

    // Customers sent from now on order up to the level, and some order more than one.
    std::vector<int> later;
    ASSERT_TRUE(StepUntil(
        [&] {
            NoteNormalOrders(seen, later);
            return later.size() >= 6;
        },
        120))
        << later.size();
    EXPECT_GT(*std::max_element(later.begin(), later.end()), 1);
    for (int order : later) EXPECT_LE(order, hud->currentStartLevel);
}

}  // namespace
}  // namespace gg
