// The guided start in the whole game: the hospital as the program builds it, its first panels paid, a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/CreatePanelManager.h"
#include "progression/StartAction.h"

namespace gg {
namespace {

// Runs the started game instead of a hand-built scene. QuitAndRelaunch replaces that scene, so
// object pointers have to be fetched again afterwards.
class GuidedStartWorldTest : public testworld::GameWorldTest {
protected:
    // Asks the current registry on each call, which keeps it usable after a relaunch. Null means
    // there is no registry or the name is not listed; a paid panel ends up in the second case.
    static engine::GameObject* Listed(const std::string& name) {
        AllObjectManager* registry = AllObjectManager::Instance();
        return registry ? registry->ReturnNowObjActiveWithName(name) : nullptr;
    }
    static bool Shown(const std::string& name) {
        engine::GameObject* obj = Listed(name);
        return obj && obj->activeSelf();
    }
    /// Pays panel `name` tick by tick with plenty of money, then lets its step run.
    void Pay(const std::string& name) {
        Global()->SetMoney(10'000);
        engine::GameObject* obj = Listed(name);
        // A failed ASSERT leaves only this helper, and the calling test carries on with its next
        // line.
        ASSERT_NE(obj, nullptr) << name;
        engine::Ref<CreatePanelManager> panel = obj->GetComponent<CreatePanelManager>();
        ASSERT_TRUE(panel) << name;
        // The Ref turns false once the panel is paid and destroyed. The door's price of 50 takes
        // 25 ticks of 2; a price of 30 would use up all 30.
        for (int tick = 0; tick < 30 && panel; ++tick) panel->GaveMoneyToPanel(0.08f);
        EXPECT_FALSE(panel) << name << " was not completed";
        // Gives the follow-up step time to show the next panel before the test looks for it.
        StepSeconds(5);
    }
};

TEST_F(GuidedStartWorldTest, TheFirstPanelsBuildTheRestaurantAndARelaunchKeepsWhatWasBuilt) {
    ASSERT_TRUE(StartGame(1));
    engine::GameObject* door = Listed("Panel-CreateDoor");
    ASSERT_NE(door, nullptr);
    auto* panel = door->GetComponent<CreatePanelManager>();
    EXPECT_EQ(panel->constMoney, 50) << "configured by the loader from its layout entry";
    EXPECT_EQ(panel->startAction->lookAtStatus, LookAtStatus::PanelCreateDoor);
    // Hidden until the door is paid, so its appearance below is the door step's doing.
    EXPECT_FALSE(Shown("Panel-CreateTableTwo01"));

    Pay("Panel-CreateDoor");
    EXPECT_TRUE(Shown("Door-01"));
    EXPECT_TRUE(Shown("Panel-CreateTableTwo01"));
    Pay("Panel-CreateTableTwo01");
    Pay("Panel-CreateBurgerMachine01");
    Pay("Panel-CreateCash");
    for (const char* built : {"TableTwo-01", "HamburgerMachine-01", "Cash-01", "Panel-CreateTableTwo02"})
        EXPECT_TRUE(Shown(built)) << built;
    EXPECT_EQ(Listed("Panel-CreateCash"), nullptr);

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    for (const char* built : {"Door-01", "TableTwo-01", "HamburgerMachine-01", "Cash-01", "Panel-CreateTableTwo02"})
        EXPECT_TRUE(Shown(built)) << built << " after the relaunch";
    // Paid panels must stay off the list after loading, or the player would be charged for them
    // twice.
    for (const char* paid :
         {"Panel-CreateDoor", "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash"})
        EXPECT_EQ(Listed(paid), nullptr) << paid << " is paid for good";
}

TEST_F(GuidedStartWorldTest, AHalfPaidPanelComesBackHalfPaid) {
    ASSERT_TRUE(StartGame(1));
    Global()->SetMoney(10'000);
    auto* panel = Listed("Panel-CreateDoor")->GetComponent<CreatePanelManager>();
    // Ten ticks of 50 / 25 = 2 pay 20 and leave 30 owed.
    for (int tick = 0; tick < 10; ++tick) panel->GaveMoneyToPanel(0.08f);
    ASSERT_EQ(panel->startMoney, 30) << "ticks of 2 on a price of 50";
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    // The old pointer belonged to the scene that was quit.
    panel = Listed("Panel-CreateDoor")->GetComponent<CreatePanelManager>();
    EXPECT_EQ(panel->startMoney, 30);
    EXPECT_EQ(panel->moneyText->text, "30");
    // The paid share is 1 - 30/50 = 0.4.
    EXPECT_FLOAT_EQ(panel->panelLine->size.y, panel->endSize.y * 0.4f);
}

}  // namespace
}  // namespace gg
