/*
 * Checks the furniture value tables, the upgrade flow around one cash desk, and several small
 * furniture components. The lookup suite sends names, levels and premium flags through the speed,
 * capacity and money functions of a single piece. The flow fixture wires a desk with its counter
 * trigger and button to the upgrade manager, then moves a player in and out of the trigger and
 * steps time, so physics and timers drive the result. The remaining tests cover the choice of a
 * sprite by level, the food picture picked on enabling, and the office collider.
 */
#include "restaurant/furniture/FurnitureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RestaurantFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CounterUpgradeTipItem.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FoodSpriteController.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/Office.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

struct LookupCase {
    const char* name;
    int level;
    bool isMost;
    float speed;
    int capacity;
    int moneyMultiplier;
};

std::ostream& operator<<(std::ostream& os, const LookupCase& c) {
    return os << c.name << " level " << c.level << (c.isMost ? " premium" : "");
}

class FurnitureLookupTest : public RestaurantTest, public ::testing::WithParamInterface<LookupCase> {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(2);
        // The object's name matches no row of the table, which shows that lookups go by the name
        // passed in. The object's own name appears only in the error log.
        piece = GameObject::Create("Piece-01")->AddComponent<FurnitureManager>();
    }
    FurnitureManager* piece = nullptr;
};

// speed / capacity / money multiplier; -1 marks the fallback of an unknown kind for that lookup (logged).
TEST_P(FurnitureLookupTest, LookupsFollowTheKindLevelAndPremiumTables) {
    const LookupCase& c = GetParam();
    // A plain 5 in a row is not the same as -1: TableTwo at level 1 gives 5 as a known kind, while
    // -1 says that this lookup does not know the kind at all.
    EXPECT_FLOAT_EQ(piece->GetSpeed(c.name, c.level, c.isMost), c.speed < 0 ? 5.0f : c.speed);
    EXPECT_EQ(piece->GetCapacity(c.name, c.level, c.isMost), c.capacity < 0 ? 4 : c.capacity);
    // The table holds multipliers, and the value returned is twice that: TableFour at level 3
    // premium gives 3 * 2 = 6, and an unknown kind gives 1 * 2 = 2.
    EXPECT_EQ(piece->GetMoneyValue(c.name, c.level, c.isMost), (c.moneyMultiplier < 0 ? 1 : c.moneyMultiplier) * 2);
}

// Names appear with and without a number suffix because both must resolve to the same kind. One
// kind can be known to one lookup and not to another: SelfPack has a money multiplier of 3 but
// falls back for speed and capacity.
INSTANTIATE_TEST_SUITE_P(
    Table, FurnitureLookupTest,
    ::testing::Values(LookupCase{"TableTwo-01", 3, true, 3.0f, -1, 3}, LookupCase{"TableTwo", 1, false, 5, -1, 1},
                      LookupCase{"TableFour", 3, true, 3.0f, -1, 3}, LookupCase{"IceSofa-02", 2, true, 4.0f, -1, 2},
                      LookupCase{"ICash", 3, true, 0.5f, -1, 3}, LookupCase{"Cash-01", 2, false, 1.5f, -1, 1},
                      LookupCase{"Cash", 4, false, 5, -1, 1}, LookupCase{"PackCashDesk", 1, false, 2, -1, 3},
                      LookupCase{"PackCashDesk", 3, true, 0.5f, -1, 6}, LookupCase{"PackTable", 1, false, 4, 6, -1},
                      LookupCase{"PackTable", 4, false, 5, 4, -1}, LookupCase{"PackTable", 3, true, 0.24f, 13, -1},
                      LookupCase{"HamburgerMachine-01", 0, false, 5, 4, -1},
                      LookupCase{"HamburgerMachine", 2, true, 2.5f, 8, -1},
                      LookupCase{"IceCreamMachine", 4, false, 1.65f, 10, -1},
                      LookupCase{"IceCreamMachine", 5, true, 0.8f, 12, -1}, LookupCase{"SelfPack", 3, true, -1, -1, 3},
                      LookupCase{"Door", 1, false, -1, -1, -1}),
    testsupport::CaseName());

TEST_F(FurnitureLookupTest, AnUnknownKindLogsThePieceNameAndFallsBack) {
    LogCapture capture;
    EXPECT_FLOAT_EQ(piece->GetSpeed("SelfPack", 1, false), 5.0f);
    EXPECT_TRUE(capture.Contains("没有这个家具：Piece-01", LogLevel::Error));
    // Without this clear, the error from the SelfPack call would still be in the capture and the
    // check after the Cash call would fail.
    capture.Clear();
    EXPECT_FLOAT_EQ(piece->GetSpeed("Cash", 1, false), 2.0f);
    EXPECT_FALSE(capture.Contains("没有这个家具", LogLevel::Error));
}

TEST(FurnitureKindTest, TheKindIsTheNameBeforeTheFirstDash) {
    EXPECT_EQ(FurnitureManager::KindOf("TableTwo-01-b"), "TableTwo");
    EXPECT_EQ(FurnitureManager::KindOf("TableTwo"), "TableTwo");
    EXPECT_EQ(FurnitureManager::KindOf("-x"), "");
}

class FurnitureFlowTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(1);
        manager = GameObject::Create("CounterUpgradeManager")->AddComponent<CounterUpgradeManager>();
        manager->isFirst = false;
        // One marker per look, indexes 0 to 2, all hidden, so a marker that is active later was
        // switched on by the manager.
        for (int i = 0; i < 3; ++i) {
            GameObject* marker = GameObject::Create("Marker", manager->transform());
            marker->SetActive(false);
            manager->counterUpgradeSelectImgs.emplace_back(marker);
        }
        GameObject* tipGo = GameObject::Create("Tip", manager->transform());
        tip = tipGo->AddComponent<CounterUpgradeTipItem>();
        for (int i = 0; i < 3; ++i)
            tip->tipList.emplace_back(GameObject::Create("Line", tipGo->transform())->AddComponent<Text>());
        manager->counterUpgradeTipItemList.emplace_back(tip);
        // Six pictures make two groups of three: u0 to u2 belong to level 2 and u3 to u5 to level
        // 3. Level 1 has no group.
        GameObject::Create("Looks")->AddComponent<FurnitureSpriteManager>()->cashUISprites = {"u0", "u1", "u2",
                                                                                              "u3", "u4", "u5"};
        // Piece / Counter / CounterCollider, and the upgrade button somewhere under the piece.
        GameObject* pieceGo = GameObject::Create("Cash-01");
        piece = pieceGo->AddComponent<FurnitureManager>();
        piece->furnitureName = "Cash-01";
        piece->furnitureLevel = 2;
        piece->spriteIndex = 1;
        GameObject* group = GameObject::Create("Counter", pieceGo->transform());
        // The trigger sits two levels below the piece, with the Counter group between them. The
        // button is outside that group, so it can only be found by going up to the piece first.
        GameObject* triggerGo = GameObject::Create("CounterCollider", group->transform());
        triggerGo->AddComponent<BoxCollider2D>()->isTrigger = true;
        counter = triggerGo->AddComponent<CounterCollider>();
        counter->furnitureManager = piece;
        counter->isOpenCounter = true;
        button = GameObject::Create("UpgradeButton", pieceGo->transform())->AddComponent<Button>();
        // The tag is on the parent while the collider is on a child, so the trigger has to
        // recognise the player through the child's collider.
        player = GameObject::Create("Player");
        player->tag = "Player";
        // Far enough away that the player does not touch the trigger during the first frame, in
        // which the counter starts, hides the button and sets its scale.
        player->transform()->SetPosition({10, 0, 0});
        GameObject* body = GameObject::Create("PlayerCollider", player->transform());
        body->AddComponent<BoxCollider2D>()->isTrigger = true;
        StepFrame();
    }
    bool MarkerShown(int i) const {
        return manager->counterUpgradeSelectImgs[static_cast<std::size_t>(i)]->activeSelf();
    }

    CounterUpgradeManager* manager = nullptr;
    CounterUpgradeTipItem* tip = nullptr;
    FurnitureManager* piece = nullptr;
    CounterCollider* counter = nullptr;
    Button* button = nullptr;
    GameObject* player = nullptr;
};

TEST_F(FurnitureFlowTest, TheUpgradeButtonShowsAfterFourSecondsInTheTrigger) {
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "the button is hidden when the trigger starts";
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.8f);
    player->transform()->SetPosition({0, 0, 0});
    // The two steps straddle the delay: 3.9 s is short of 4 s, and 3.9 + 0.2 = 4.1 s is past it.
    StepSeconds(3.9f);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "3.9 s is not enough";
    StepSeconds(0.2f);
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);
    button->Press();
    EXPECT_TRUE(manager->isOpen);
    EXPECT_EQ(manager->counterUpgradeObj.Get(), piece->gameObject());
    EXPECT_TRUE(MarkerShown(1)) << "reopened from the piece: its own look is marked";
    EXPECT_EQ(manager->counterUpgradeSprite, (std::vector<std::string>{"u0", "u1", "u2"})) << "the level-2 pictures";
    EXPECT_EQ(tip->tipList[1]->text, "： <color=#88E079>1.5 S</color>") << "the tips were filled for the piece";

    player->transform()->SetPosition({10, 0, 0});
    StepSeconds(0.1f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u) << "leaving removes the click action";
    EXPECT_FLOAT_EQ(counter->time, 0.0f);

    // If leaving did not reset the timer, the 4.1 s from the first visit would still count and the
    // button would show at once. Starting from zero, 2 s is too short.
    player->transform()->SetPosition({0, 0, 0});
    StepSeconds(2.0f);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "re-entering starts the 4 s again";
}

TEST_F(FurnitureFlowTest, APieceThatCannotBeUpgradedShowsNoButton) {
    counter->isOpenCounter = false;
    player->transform()->SetPosition({0, 0, 0});
    // Longer than the 4 s delay, so the closed counter is what keeps the button hidden.
    StepSeconds(5.0f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(FurnitureFlowTest, ALevelUpClearsPremiumAndMayAddStars) {
    int stars = 0;
    hud.addStarCount = [&stars](int n) { stars += n; };
    piece->isMost = true;
    // A value that does not fit a level-2 desk without premium. Once the flag is cleared, speed
    // must be looked up again and become 1.5, the figure for Cash at level 2 in the lookup table.
    piece->speed = 1.0f;
    manager->isAddStarCount = true;
    piece->FirstOpenCounterUpgradePanel();
    EXPECT_FALSE(piece->isMost);
    EXPECT_FLOAT_EQ(piece->speed, 1.5f) << "the values follow the cleared flag at once";
    EXPECT_TRUE(manager->isFirstUpgrade);
    EXPECT_EQ(stars, 3);
    EXPECT_TRUE(manager->isOpen);
    EXPECT_FALSE(MarkerShown(0) || MarkerShown(1) || MarkerShown(2)) << "no look is marked after an upgrade";
    manager->isAddStarCount = false;
    piece->FirstOpenCounterUpgradePanel();
    EXPECT_EQ(stars, 3);
}

// The flag has to drop inside the call and not when the animation ends. Five frames fall within
// the punch, so the scale is off 1 there; another 0.6 s runs past its end.
TEST_F(FurnitureFlowTest, TheBuildPunchClearsTheFirstCreateFlagAtOnce) {
    piece->isFirstCreate = true;
    piece->PlayAnimation(piece->gameObject());
    EXPECT_FALSE(piece->isFirstCreate);
    StepFrames(5);
    EXPECT_NE(piece->transform()->localScale().x, 1.0f) << "the punch is playing";
    StepSeconds(0.6f);
    EXPECT_NEAR(piece->transform()->localScale().x, 1.0f, 1e-4f) << "and returns to the start scale";
}

TEST_F(FurnitureFlowTest, TheTriggerRelayFiresExitWithALastColliderThatIsGone) {
    GameObject* relayGo = GameObject::Create("Relay");
    relayGo->transform()->SetPosition({30, 0, 0});
    relayGo->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* relay = relayGo->AddComponent<ColliderComp>();
    int enters = 0;
    std::vector<Collider2D*> exits;
    relay->mEasyEventOfEnter.Subscribe([&enters](Collider2D*) { ++enters; });
    relay->mEasyEventOfExit.Subscribe([&exits](Collider2D* c) { exits.push_back(c); });
    player->transform()->SetPosition({30, 0, 0});
    StepFrames(3);
    EXPECT_EQ(enters, 1);
    ASSERT_TRUE(relay->mCollider);
    // The player goes first so that the relay's stored collider is already dead when the relay
    // itself is destroyed. The first exit comes from the contact ending, the second from the
    // relay's own destruction.
    Destroy(player);
    StepFrames(2);
    ASSERT_EQ(exits.size(), 1u) << "the player's collider leaving";
    Destroy(relayGo);
    StepFrame();
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[1], nullptr) << "the destroyed collider reads null, not a dangling pointer";
}

TEST(FurnitureSpriteTest, LevelLooksPickTheEntryOfTheLevelAndLook) {
    const FurnitureSpriteManager::SpriteList list = {"a0", "a1", "a2", "b0", "b1", "b2"};
    // The picks fit index (level - 2) * 3 + look: level 2 look 1 is entry 1, level 3 look 1 is
    // entry 4, "b1". Level 1 falls before the list, and level 3 look 2 needs entry 5, which a
    // one-entry list lacks; both give an empty name.
    EXPECT_EQ(FurnitureSpriteManager::LevelSprite(list, 2, 1), "a1");
    EXPECT_EQ(FurnitureSpriteManager::LevelSprite(list, 3, 1), "b1");
    EXPECT_EQ(FurnitureSpriteManager::LevelSprite(list, 1, 1), "");
    EXPECT_EQ(FurnitureSpriteManager::LevelSprite({"a0"}, 3, 2), "") << "a short list changes nothing";
}

}  // namespace
}  // namespace gg::testing

namespace gg::testing {
namespace {

class FoodSpriteTest : public RestaurantTest {};

TEST_F(FoodSpriteTest, TheFoodPictureOfTheComponentsSceneShowsWhenEnabled) {
    EnterScene(1);
    GameObject* go = GameObject::Create("Food");
    // The object is switched off before the component is added, because the picture is chosen on
    // enabling and the fields must be filled by then. Later changes are wrapped in an off and on
    // for the same reason.
    go->SetActive(false);
    GameObject* picture = GameObject::Create("Picture", go->transform());
    auto* renderer = picture->AddComponent<SpriteRenderer>();
    auto* food = go->AddComponent<FoodSpriteController>();
    food->foodSpriteRenderer = renderer;
    food->foodSprites = {"Hamburger", "Pill"};
    food->foodSpritePositions = {{0, 1, 0}, {0, 2, 0}};
    food->isMap_Hospital = true;
    go->SetActive(true);
    EXPECT_EQ(renderer->sprite, "Pill");
    EXPECT_FLOAT_EQ(picture->transform()->localPosition().y, 2.0f);
    go->SetActive(false);
    // The hospital flag is still set here, so both are true and the result shows which one wins.
    // The flags read are the component's own, not those of the scene entered above.
    food->isMap_Hamburger = true;
    go->SetActive(true);
    EXPECT_EQ(renderer->sprite, "Hamburger") << "the hamburger flag is tested first";
    go->SetActive(false);
    // With neither flag set, enabling must leave the renderer alone, so the marker text written
    // next has to survive.
    food->isMap_Hamburger = food->isMap_Hospital = false;
    renderer->sprite = "Left";
    go->SetActive(true);
    EXPECT_EQ(renderer->sprite, "Left");
}

TEST_F(FoodSpriteTest, TheOfficeColliderTakesItsSizeAndOffset) {
    EnterScene(1);
    GameObject* go = GameObject::Create("Office");
    auto* office = go->AddComponent<Office>();
    // Both setters write through this pointer, so it is assigned before they are called.
    office->coll = go->AddComponent<BoxCollider2D>();
    office->SetCollSize(3, 2);
    office->SetCollOffSet(0.5f, -1);
    EXPECT_EQ(office->coll->size, Vector2(3, 2));
    EXPECT_EQ(office->coll->offset, Vector2(0.5f, -1));
}

}  // namespace
}  // namespace gg::testing
