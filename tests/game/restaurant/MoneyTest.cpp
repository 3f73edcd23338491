/*
 * Checks how notes pile up on a floor, what they are worth and who may collect them. MoneyManager
 * lays notes as children of a pile and raises the pile's accumulatedMoney; a player standing on
 * the pile then turns that value into a HUD call, which the fixture sums in collected. Notes and
 * value are counted apart: the notes stop at 80 while the value keeps growing, and a pile with a
 * value but no notes is left alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "RestaurantFixture.h"
#include "data/GlobalData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Analytics.h"
#include "restaurant/money/Money.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

class MoneyTest : public RestaurantTest {
protected:
    void Enter(int buildIndex) {
        EnterScene(buildIndex);
        manager = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
        // The effect objects start inactive, so one found active later was switched on by a
        // collection.
        for (auto* part : {&manager->money01, &manager->money02, &manager->money03}) {
            GameObject* go = GameObject::Create("Effect", manager->transform());
            go->SetActive(false);
            *part = go;
        }
        manager->money03->transform()->SetPosition({-5, 8, 0});
        hud.updateMoneyText = [this](int v) { collected += v; };
        pile = MakePile({0, 0, 0});
    }
    // The pile is kept inactive until its collider and isInitMoney are in place, so it already has
    // its final kind when it is enabled. A starting pile holds its 180 as soon as this returns,
    // before any frame.
    MoneyCollider* MakePile(const Vector3& at, bool initMoney = false) {
        GameObject* go = GameObject::Create(initMoney ? "InitMoney" : "MoneyPoint");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        auto* p = go->AddComponent<MoneyCollider>();
        p->isInitMoney = initMoney;
        go->SetActive(true);
        return p;
    }
    // The tag sits on the root and the collider on the child, so a pile has to look at the parent
    // of what touches it to tell a player from a customer.
    GameObject* Walker(const std::string& parentTag, const Vector3& at) {
        GameObject* root = GameObject::Create("Walker");
        root->tag = parentTag;
        root->transform()->SetPosition(at);
        GameObject* body = GameObject::Create("Body", root->transform());
        body->AddComponent<BoxCollider2D>()->isTrigger = true;
        return root;
    }

    MoneyManager* manager = nullptr;
    MoneyCollider* pile = nullptr;
    int collected = 0;
};

TEST_F(MoneyTest, ALevelOneDeskSaleInTheHamburgerSceneAddsTen) {
    Enter(2);
    manager->CreateMoney(5, pile->transform(), 0, 5, false);
    EXPECT_EQ(pile->accumulatedMoney, 10);
    EXPECT_EQ(pile->transform()->childCount(), 5);
    EXPECT_EQ(pile->moneyCount, 5);
    // The same sale at the VIP rate adds 20 to the 10 already there, which makes 30.
    manager->CreateMoney(5, pile->transform(), 0, 5, true);
    EXPECT_EQ(pile->accumulatedMoney, 30) << "a VIP pays twice";
    // Children are counted from 0 but note names and moneyIndex from 1, so child 4 is Money5 with
    // index 5.
    Transform* fifth = pile->transform()->GetChild(4);
    EXPECT_EQ(fifth->name(), "Money5");
    EXPECT_EQ(fifth->gameObject()->GetComponent<Money>()->moneyIndex, 5);
    EXPECT_FLOAT_EQ(pile->collSelf->size.x, 1.8f);
}

TEST_F(MoneyTest, APileShowsAtMostEightyNotesWhileItsValueGrows) {
    Enter(1);
    // Twenty sales ask for 100 notes and the pile is full after the sixteenth, yet all twenty
    // sales add their 7, giving 140.
    for (int i = 0; i < 20; ++i) manager->CreateMoney(5, pile->transform(), 2, 5, false);
    EXPECT_EQ(pile->transform()->childCount(), 80);
    EXPECT_EQ(pile->accumulatedMoney, 20 * 7);
}

TEST_F(MoneyTest, ARestoredPileLaysAtMostEightyNotesForAHugeValue) {
    Enter(1);
    // The value is close to the largest 32-bit int, 2147483647, so it must come back exactly, with
    // no arithmetic that overflows on the way.
    pile->RebuildMoney(2000000000);
    EXPECT_EQ(pile->transform()->childCount(), 80);
    EXPECT_EQ(pile->SaveMoney(), 2000000000);
    EXPECT_EQ(pools->Tool(2)->CountInactive(), 0u) << "no note was made beyond the 80 shown";
}

struct NoteCase {
    int n;
    float x, y;
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << "note " << c.n;
}
class MoneyLayoutTest : public ::testing::TestWithParam<NoteCase> {};
// Column is n % 2, row is (n / 2) % 4 and layer is n / 8, with steps of 0.25 per row and 0.06 per
// layer. Note 79 is in column 1, row 3, layer 9: y = -0.38 + 3 * 0.25 + 9 * 0.06 = 0.91. The
// function is static, so no scene is needed.
TEST_P(MoneyLayoutTest, NotesLieInTwoColumnsOfFourRowsPerLayer) {
    const Vector3 p = MoneyManager::CalculateMoneyTran(GetParam().n);
    EXPECT_NEAR(p.x, GetParam().x, 1e-5f);
    EXPECT_NEAR(p.y, GetParam().y, 1e-5f);
}
INSTANTIATE_TEST_SUITE_P(Notes, MoneyLayoutTest,
                         ::testing::Values(NoteCase{0, -0.25f, -0.38f}, NoteCase{1, 0.25f, -0.38f},
                                           NoteCase{7, 0.25f, 0.37f}, NoteCase{8, -0.25f, -0.32f},
                                           NoteCase{79, 0.25f, 0.91f}),
                         testsupport::CaseName());

TEST_F(MoneyTest, ThePlayerCollectsThePileAndOthersNever) {
    Enter(2);
    manager->CreateMoney(5, pile->transform(), 0, 5, false);
    Walker("Customer", {0, 0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(pile->transform()->childCount(), 5);
    Walker("Player", {0, 0, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(collected, 10);
    EXPECT_EQ(pile->accumulatedMoney, 0);
    EXPECT_EQ(pile->transform()->childCount(), 0) << "the notes are destroyed, not pooled";
    EXPECT_TRUE(manager->money02->activeSelf()) << "the collect effect flies";
    // The player has not moved off the pile, so collecting cannot depend on a new entry alone.
    manager->CreateMoney(5, pile->transform(), 0, 5, false);
    StepSeconds(0.1f);
    EXPECT_EQ(collected, 20) << "money dropped while the player stands on the pile is collected";
    StepSeconds(1.2f);
    EXPECT_FALSE(manager->money02->activeSelf());
    EXPECT_FALSE(manager->money01->activeSelf());
}

TEST_F(MoneyTest, AnEmptyPileIsNotCollectedWhateverItsValue) {
    Enter(2);
    // The value is set directly and no note is laid, so the pile has no children and must keep its
    // 50.
    pile->accumulatedMoney = 50;
    Walker("Player", {0, 0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(pile->accumulatedMoney, 50);
}

TEST_F(MoneyTest, TheStartingPileIsCollectedOnceAndGoes) {
    Enter(1);
    MoneyCollider* init = MakePile({10, 0, 0}, true);
    EXPECT_EQ(init->accumulatedMoney, 180);
    EXPECT_FLOAT_EQ(init->collSelf->size.y, 2.6f);
    // Lays one note on the pile, because a pile without notes is not collected whatever its value.
    manager->RebuildMoney(1, init->transform(), 0);
    std::vector<std::string> panels, tips;
    hud.activatePanel = [&panels](const std::string& p) { panels.push_back(p); };
    hud.updateTip = [&tips](const std::string& t) { tips.push_back(t); };
    // The pile is destroyed during the test. The Ref then reads as null, while the raw pointer
    // must not be used any more.
    Ref<MoneyCollider> ref = init;
    Walker("Player", {10, 0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(collected, 180);
    EXPECT_FALSE(ref) << "the starting pile destroys itself";
    EXPECT_EQ(panels, std::vector<std::string>{"Panel-CreateDoor"});
    EXPECT_EQ(tips, std::vector<std::string>{"0002"});
    EXPECT_EQ(Analytics::Count("Collect HospitalScene InitMoney"), 1);
}

TEST_F(MoneyTest, WithoutAHudCollectedMoneyStillReachesThePurse) {
    Enter(2);
    // With no HUD callback the money has to go straight to GlobalData, so the purse is compared
    // instead of collected.
    hud.updateMoneyText = nullptr;
    auto* global = GameObject::Create("GlobalData")->AddComponent<GlobalData>();
    global->LoadGoods();
    const int before = global->GetMoney();
    // One note instead of five still adds 10: the number of notes does not change what the sale is
    // worth.
    manager->CreateMoney(1, pile->transform(), 0, 5, false);
    Walker("Player", {0, 0, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(pile->accumulatedMoney, 0);
    EXPECT_EQ(global->GetMoney(), before + 10);
}

}  // namespace
}  // namespace gg::testing
