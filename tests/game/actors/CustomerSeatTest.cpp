/*
 * Checks two placement rules: the offset at which a customer sits at a hospital table, and the
 * mirroring of walkers that enter a flip trigger. The seat tests set a table's level and form
 * flags by hand and compare the returned offset with a case table. The flip tests call the trigger
 * handler directly on small two-object walkers and read the result from the root's x scale.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "actors/customer/CustomerFlipController.h"
#include "actors/customer/CustomerSeat.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/Table.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

// One table setup with its expected answer. When applies is false no seat rule matches and offset
// is not compared.
struct SeatCase {
    int level;
    bool two, four, faceHigh, different;
    bool applies;
    engine::Vector2 offset;
};

void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.two ? " two" : "") << (c.four ? " four" : "") << (c.faceHigh ? " faceHigh" : "")
        << (c.different ? " different" : "");
}

class HospitalSeatTest : public CustomerWorld, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(HospitalSeatTest, TheTableLevelAndFormChooseTheSeat) {
    const SeatCase p = GetParam();
    EnterFloor(1);
    Table* t = Build<Table>("HospitalTableTwo", {0, 0, 0});
    t->furnitureLevel = p.level;
    t->isTwo = p.two;
    t->isFour = p.four;
    t->isFaceHighTable = p.faceHigh;
    t->isDifferentFaceHighTable = p.different;
    // Starts at a value no case expects, so a call that returns true without writing the offset
    // fails the comparison.
    engine::Vector2 got{99, 99};
    EXPECT_EQ(HospitalSeatOffset(*t, &got), p.applies);
    if (p.applies) {
        EXPECT_NEAR(got.x, p.offset.x, 1e-5f);
        EXPECT_NEAR(got.y, p.offset.y, 1e-5f);
    }
}

// The two-seat rows cover levels 1 to 3, and the level 4 row shows that a form flag alone is not
// enough. The last row has a valid level but no form, which also gives no offset.
INSTANTIATE_TEST_SUITE_P(Forms, HospitalSeatTest,
                         ::testing::Values(SeatCase{1, true, false, false, false, true, {0, 0.2f}},
                                           SeatCase{2, true, false, false, false, true, {-0.115f, 0.3f}},
                                           SeatCase{3, true, false, false, false, true, {-0.097f, 0.384f}},
                                           SeatCase{2, false, true, false, false, true, {0, 0.47f}},
                                           SeatCase{1, false, false, true, true, true, {-0.15f, 0.45f}},
                                           SeatCase{3, false, false, true, false, true, {-0.028f, 0.544f}},
                                           // A later form overrides an earlier one.
                                           SeatCase{2, true, false, true, true, true, {-0.06f, 0.516f}},
                                           SeatCase{4, true, false, false, false, false, {}},
                                           SeatCase{1, false, false, false, false, false, {}}),
                         testsupport::CaseName());

class FlipTest : public CustomerWorld {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        EnterFloor(2);
        flip = engine::GameObject::Create("Flip")->AddComponent<CustomerFlipController>();
    }
    // The collider sits on a child while the root carries position and scale, so the handler has
    // to mirror the parent. Tests therefore read parent()->localScale() and not the collider's own
    // scale.
    engine::Collider2D* Walker(const std::string& name, float y, float scaleX) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->transform()->SetPosition({0, y, 0});
        root->transform()->SetLocalScale({scaleX, 1, 1});
        return engine::GameObject::Create("Body", root->transform())->AddComponent<engine::BoxCollider2D>();
    }
    CustomerFlipController* flip = nullptr;
};

// The trigger stays where it was created, and the walkers enter at y 1 and y -1. The upper one
// goes from scale 1 to -1, the lower one keeps 1.
TEST_F(FlipTest, ACustomerAboveTheTriggerTurnsAround) {
    flip->isCustomer = flip->isFlip = true;
    engine::Collider2D* above = Walker("BurgerCustomer", 1, 1);
    flip->OnTriggerEnter2D(above);
    EXPECT_FLOAT_EQ(above->transform()->parent()->localScale().x, -1);
    engine::Collider2D* below = Walker("BurgerCustomer", -1, 1);
    flip->OnTriggerEnter2D(below);
    EXPECT_FLOAT_EQ(below->transform()->parent()->localScale().x, 1);
}

TEST_F(FlipTest, OnlyCustomersCountAndPackCustomersIgnoreHeights) {
    flip->isCustomer = true;
    // Starts mirrored, so a wrongly applied reset to 1 would be visible.
    engine::Collider2D* player = Walker("Player", -1, -1);
    flip->OnTriggerEnter2D(player);
    EXPECT_FLOAT_EQ(player->transform()->parent()->localScale().x, -1);
    flip->isCustomer = false;
    flip->isPackCustomer = true;
    // Height 5 is on the side where the ordinary customer above ended at -1; the pack customer
    // goes from -1 to 1 instead.
    engine::Collider2D* pack = Walker("PackCustomer", 5, -1);
    flip->OnTriggerEnter2D(pack);
    EXPECT_FLOAT_EQ(pack->transform()->parent()->localScale().x, 1);
}

}  // namespace
}  // namespace gg::testing
