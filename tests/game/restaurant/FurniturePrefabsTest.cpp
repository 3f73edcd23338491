/*
 * Builds the furniture templates and checks that the parts other code looks up exist, are linked,
 * and sit at the right depth. The main test runs once per kind and loops over the map prefixes, so
 * a template key is prefix plus kind. It checks what the pieces share first, then branches on the
 * component found on the root: machine, cash desk or table. A frame is stepped after each build,
 * because the overlap check needs the colliders placed. Table shapes and the two office templates
 * have tests of their own.
 */
#include "scenes/prefabs/FurniturePrefabs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "game/restaurant/CustomerWorld.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "restaurant/transfer/PutDownBurgerToTableCollider.h"
#include "restaurant/transfer/PutDownTrigger.h"
#include "support/CaseName.h"

namespace gg::testing {
namespace {

class FurnitureTemplateTest : public CustomerWorld, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        CustomerWorld::SetUp();
        // Scene 1 is the hospital map, and the main test relies on that when it expects the
        // table's scanner animation to be hidden.
        EnterFloor(1);
    }
    /// Builds `key` at a spot of its own and lets the physics place its colliders.
    engine::GameObject* BuildAt(const std::string& key, float x) {
        const engine::Vector3 at{x, 0, 0};
        engine::GameObject* go = engine::PrefabRegistry::Build(key, nullptr, {}, &at);
        StepFrame();
        return go;
    }
    // True only for a grandchild of the root, as in piece / group / trigger. A null component
    // gives false, so a missing link fails the same expectation as a wrong depth.
    static bool IsTwoLevelsBelow(const engine::Component* c, const engine::GameObject* root) {
        const engine::Transform* parent = c ? c->transform()->parent() : nullptr;
        return parent && parent->parent() == root->transform();
    }
    /// Triggers of the template that touch one paced by its stay reports: those reports are not filtered by
    /// collider, so any trigger touching it would double its pace.
    static std::vector<std::string> TouchingPacedTriggers(engine::GameObject* root) {
        std::vector<engine::BoxCollider2D*> boxes;
        for (engine::BoxCollider2D* box : root->GetComponentsInChildren<engine::BoxCollider2D>(true))
            if (box->isTrigger) boxes.push_back(box);
        auto paced = [](engine::BoxCollider2D* box) {
            return box->GetComponent<StayPutDownTrigger>() || box->GetComponent<ProductionMachineCollider>();
        };
        std::vector<std::string> touching;
        // Ordered pairs are tested: the first must be paced, the second may be any other trigger
        // of the piece. Two paced triggers that touch are listed twice, as "A+B" and "B+A". An
        // empty list is the passing result, and the names tell which pair to move apart.
        for (engine::BoxCollider2D* a : boxes)
            for (engine::BoxCollider2D* b : boxes)
                if (a != b && paced(a) && a->IsTouching(b)) touching.push_back(a->name() + "+" + b->name());
        return touching;
    }
};

TEST_P(FurnitureTemplateTest, EveryMapHasTheKindWithItsPartsInPlace) {
    const std::string kind(GetParam());
    float x = 0;
    for (std::string_view prefix : kFurnitureMapPrefixes) {
        const std::string key = std::string(prefix) + kind;
        SCOPED_TRACE(key);
        // x grows by 10 before each build, giving 10, 20 and so on, because the pieces built for
        // earlier prefixes stay in the scene.
        engine::GameObject* root = BuildAt(key, x += 10);
        ASSERT_NE(root, nullptr);
        auto* piece = root->GetComponent<FurnitureManager>();
        ASSERT_NE(piece, nullptr);
        // furnitureName may carry a suffix after a dash, so only its kind is compared with the
        // parameter.
        EXPECT_EQ(FurnitureManager::KindOf(piece->furnitureName), kind);
        EXPECT_EQ(piece->furnitureLevel, 1);
        EXPECT_TRUE(IsTwoLevelsBelow(piece->counterCollider.Get(), root)) << "the upgrade trigger's button search";
        EXPECT_EQ(piece->counterCollider->furnitureManager.Get(), piece);
        EXPECT_NE(root->GetComponentInChildren<engine::Button>(true), nullptr);
        ASSERT_NE(piece->particle_Up, nullptr);
        EXPECT_FALSE(piece->particle_Up->activeSelf());
        EXPECT_NE(piece->selfSpriteRender, nullptr);
        EXPECT_EQ(TouchingPacedTriggers(root), std::vector<std::string>{});

        // The branch follows the component and not the name. Whatever is neither machine nor desk
        // must be a table, so a kind with another root component stops at the table assertion and
        // its remaining prefixes are not run.
        if (auto* machine = root->GetComponent<HamburgerMachine>()) {
            EXPECT_EQ(machine->isIceCream, kind == "IceCreamMachine");
            EXPECT_FALSE(machine->isCreating) << "a new machine waits to be started";
            EXPECT_NE(machine->createTransform, nullptr);
            EXPECT_NE(machine->maxText, nullptr);
            EXPECT_NE(machine->arrow, nullptr);
            EXPECT_NE(machine->takeBurgerPoint, nullptr);
        } else if (auto* desk = root->GetComponent<CashDesk>()) {
            EXPECT_EQ(desk->isIceCreamCashDesk, kind == "ICash");
            EXPECT_NE(desk->arrow1, nullptr);
            EXPECT_NE(desk->arrow2, nullptr);
            EXPECT_NE(desk->circleCollider, nullptr);
            EXPECT_NE(desk->moneyCollider, nullptr);
            EXPECT_NE(desk->obj_NoFoodSign, nullptr);
            EXPECT_NE(desk->putDownBurgerPoint, nullptr);
            EXPECT_NE(desk->collectMoneyPoint, nullptr);
            EXPECT_EQ(root->GetComponentInChildren<PutDownBurgerToCashCollider>()->cash.Get(), desk);
            // A desk can hold several ColliderComp parts with other actions. One TakeFood part at
            // the right depth is enough, so the results are joined with "or" over the whole loop.
            bool serving = false;
            for (ColliderComp* comp : root->GetComponentsInChildren<ColliderComp>(true))
                serving = serving ||
                          (comp->mColliderActionType == ColliderActionType::TakeFood && IsTwoLevelsBelow(comp, root));
            EXPECT_TRUE(serving) << "the player's serving trigger, two levels below the desk";
        } else {
            auto* table = root->GetComponent<Table>();
            ASSERT_NE(table, nullptr);
            // rfind with position 0 can match only at the start, so this is a prefix test:
            // "IceSofa" passes, and a name with "Ice" further in does not.
            const bool ice = kind.rfind("Ice", 0) == 0;
            // The expected seat count is read from the name: IceTableTwo and HighTable give 2,
            // TableFour and Sofa give 4. A new two-seat kind with neither word in its name would
            // be expected to have 4 chairs.
            const std::size_t seats =
                kind.find("Two") != std::string::npos || kind.find("High") != std::string::npos ? 2u : 4u;
            EXPECT_EQ(table->chairs.size(), seats);
            for (const auto& chair : table->chairs) EXPECT_EQ(chair->isIceCream, ice);
            EXPECT_NE(table->arrow, nullptr);
            EXPECT_NE(table->moneyCollider, nullptr);
            EXPECT_NE(table->foodPointTransform, nullptr);
            EXPECT_NE(table->garbagePointTransform, nullptr);
            EXPECT_EQ(root->GetComponentInChildren<PutDownBurgerToTableCollider>()->table.Get(), table);
            ASSERT_NE(table->scannerAnimation, nullptr);
            EXPECT_FALSE(table->scannerAnimation->activeSelf()) << "hidden on the hospital map";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FurnitureTemplateTest, ::testing::ValuesIn(kFurnitureKinds),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             // The kind becomes part of the test name, so it must be unique and
                             // use only letters, digits and underscores, as GoogleTest requires.
                             return std::string(info.param);
                         });

struct TableShapeCase {
    const char* kind;
    bool two, four, sofa, faceSofa, high, faceHigh;
};

void PrintTo(const TableShapeCase& c, std::ostream* os) {
    *os << c.kind;
}

// Needs no scene or prefab: TableDefOf works from the kind's name alone.
class TableShapeTest : public ::testing::TestWithParam<TableShapeCase> {};

TEST_P(TableShapeTest, EachTableKindHasTheShapeItsLooksFollow) {
    const TableShapeCase c = GetParam();
    const TableDef def = TableDefOf(c.kind);
    EXPECT_EQ(def.kind, c.kind);
    EXPECT_EQ(def.isTwo, c.two);
    EXPECT_EQ(def.isFour, c.four);
    EXPECT_EQ(def.isSofa, c.sofa);
    EXPECT_EQ(def.isFaceSofa, c.faceSofa);
    EXPECT_EQ(def.isHighTable, c.high);
    EXPECT_EQ(def.isFaceHighTable, c.faceHigh);
}

// Ice and plain kinds share the same flags except for the high tables: HighTable sets only
// isFaceHighTable and IceHighTable only isHighTable. Sofas set both sofa flags.
INSTANTIATE_TEST_SUITE_P(Kinds, TableShapeTest,
                         ::testing::Values(TableShapeCase{"TableTwo", true, false, false, false, false, false},
                                           TableShapeCase{"IceTableTwo", true, false, false, false, false, false},
                                           TableShapeCase{"TableFour", false, true, false, false, false, false},
                                           TableShapeCase{"IceTableFour", false, true, false, false, false, false},
                                           TableShapeCase{"Sofa", false, false, true, true, false, false},
                                           TableShapeCase{"IceSofa", false, false, true, true, false, false},
                                           TableShapeCase{"HighTable", false, false, false, false, false, true},
                                           TableShapeCase{"IceHighTable", false, false, false, false, true, false}),
                         testsupport::CaseName());

// Runs once and without a parameter although the fixture is parameterised, so neither this body
// nor the fixture's SetUp may call GetParam.
TEST_F(FurnitureTemplateTest, TheOfficesAreSharedByEveryMapAndCarryTheirTrigger) {
    for (auto [key, type] : {std::pair{"OfficeHR", ColliderActionType::HROffice},
                             std::pair{"OfficeUpgrade", ColliderActionType::UpgradeOffice}}) {
        SCOPED_TRACE(key);
        engine::GameObject* root = BuildAt(key, 0);
        ASSERT_NE(root, nullptr);
        auto* office = root->GetComponent<Office>();
        ASSERT_NE(office, nullptr);
        ASSERT_NE(office->coll, nullptr);
        EXPECT_TRUE(office->coll->isTrigger);
        // The action component has to be on the same object as the collider, so it is looked up
        // there and not on the template's root.
        auto* comp = office->coll->gameObject()->GetComponent<ColliderComp>();
        ASSERT_NE(comp, nullptr);
        EXPECT_EQ(comp->mColliderActionType, type);
        for (std::string_view prefix : kFurnitureMapPrefixes)
            EXPECT_FALSE(engine::PrefabRegistry::Has(std::string(prefix) + key)) << "one template for every map";
    }
}

}  // namespace
}  // namespace gg::testing
