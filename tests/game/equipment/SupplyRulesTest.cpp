// The supply machines' guarantees, on the shipped tables with the game's seeded Random.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/SynthesisConfig.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "equipment/ResourceData.h"
#include "equipment/SupplyNormal.h"
#include "equipment/SupplySenior.h"
#include "game/data/TableTestSupport.h"

using namespace engine;

namespace gg {
namespace {

// The weights are written into the rows the machine uses, so they last beyond their own draw: a
// step that names no weights runs on those of the steps before it.
struct DrawStep {
    /// Base weights set before the draw, by entry id (the others keep theirs).
    std::map<int, int> weights;
    /// The entries the draw may give.
    std::set<int> entries;
    /// The saved counters after the draw: the normal machine's, then the senior machine's two.
    int guarantee = 0;
    // Compared for the senior machine alone; a normal case compares guarantee instead.
    int normalGuarantee = 0;
    int seniorGuarantee = 0;
};

struct GuaranteeCase {
    std::string name;
    bool senior = false;
    int startNormalGuarantee = 0;
    int startSeniorGuarantee = 0;
    std::vector<DrawStep> steps;
};

const std::set<int> kNormalA{61001, 61002};
const std::set<int> kNormalOthers{61003, 61004, 61005, 61006, 61007, 61008, 61009, 61010};
const std::set<int> kSeniorS{60004, 60005};
const std::set<int> kSeniorSSS{60001, 60002};
const std::map<int, int> kNoNormalA{{61001, 0}, {61002, 0}};

// The A entries get weight 0 for the first nine draws and are not given it back, so the tenth can
// give one only through the guarantee, which does not depend on their weights. The eleventh falls
// among the others again and counts 1.
std::vector<DrawStep> NineMissesThenTheForcedTenth() {
    std::vector<DrawStep> steps;
    for (int i = 1; i <= 9; ++i) steps.push_back({.weights = kNoNormalA, .entries = kNormalOthers, .guarantee = i});
    steps.push_back({.entries = kNormalA, .guarantee = 0});
    steps.push_back({.entries = kNormalOthers, .guarantee = 1});  // counting starts over
    return steps;
}

std::vector<GuaranteeCase> Cases() {
    // The other normal entries go to 0, including 61001 of the same A pair, so the draw must land
    // on 61002 by weight alone. The count stands at 3 before it and returns to 0.
    std::map<int, int> only61002{{61002, 1000}};
    for (int id : kNormalOthers) only61002[id] = 0;
    only61002[61001] = 0;
    // In the senior case the counters start one short of their limits, 10 and 50. The first draw
    // makes both due: the S guarantee is served and its counter returns to 0, while the other goes
    // on to 50. The next draw then gives an SSS entry and resets that one.
    return {
        {.name = "NineDrawsThenTheForcedTenth", .steps = NineMissesThenTheForcedTenth()},
        {.name = "AWeightedHitResetsTheCount",
         .steps = {{.weights = kNoNormalA, .entries = kNormalOthers, .guarantee = 1},
                   {.entries = kNormalOthers, .guarantee = 2},
                   {.entries = kNormalOthers, .guarantee = 3},
                   {.weights = only61002, .entries = {61002}, .guarantee = 0}}},
        {.name = "BothSeniorCountersDueOnOneDraw",
         .senior = true,
         .startNormalGuarantee = 9,
         .startSeniorGuarantee = 49,
         .steps = {{.entries = kSeniorS, .normalGuarantee = 0, .seniorGuarantee = 50},
                   {.entries = kSeniorSSS, .normalGuarantee = 1, .seniorGuarantee = 0}}},
    };
}

class SupplyRulesTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        LoadAndWait(MakeTable<EquipmentConfig>());
        LoadAndWait(MakeTable<EquipmentBlueprintConfig>());
        LoadAndWait(MakeTable<EquipmentQualityConfig>());
        LoadAndWait(MakeTable<SynthesisConfig>());
        LoadAndWait(MakeTable<GashaponFreeConfig>());
        LoadAndWait(MakeTable<GashaponPayConfig>());
        store = GameObject::Create("ResourceData")->AddComponent<ResourceData>();
    }
    template <class Machine>
    Machine* MakeMachine() {
        auto* machine = GameObject::Create("Supply")->AddComponent<Machine>();
        machine->SetUp();
        return machine;
    }
    ResourceData* store = nullptr;
};

class SupplyGuaranteeTest : public SupplyRulesTest, public ::testing::WithParamInterface<GuaranteeCase> {};

TEST_P(SupplyGuaranteeTest, TheGuaranteeFallsWhereTheCountersSay) {
    const GuaranteeCase& c = GetParam();
    Random::InitState(20261230);
    // The cast gives both branches of the conditional the common type Supply*, which pointers to
    // two sibling classes would not have.
    Supply* machine = c.senior ? static_cast<Supply*>(MakeMachine<SupplySenior>()) : MakeMachine<SupplyNormal>();
    ASSERT_EQ(machine->minimumGuaranteeCount, 10);
    // The counters live in the store, not in the machine, so a case can begin in the middle of a
    // count.
    store->normalGuaranteeCount = c.startNormalGuarantee;
    store->seniorGuaranteeCount = c.startSeniorGuarantee;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("draw " + std::to_string(i + 1));
        const DrawStep& step = c.steps[i];
        for (const auto& [id, weight] : step.weights)
            machine->GashaponDetailsWithID(id)->gashapon->InitialWeight = weight;
        const SupplyDraw draw = machine->SingleDraw();
        EXPECT_TRUE(step.entries.contains(draw.gashaponID)) << draw.gashaponID;
        // -1 is what GetPool returns for an entry it does not know.
        EXPECT_NE(draw.poolID, -1);
        if (c.senior) {
            EXPECT_EQ(store->normalGuaranteeCount, step.normalGuarantee);
            EXPECT_EQ(store->seniorGuaranteeCount, step.seniorGuarantee);
        } else {
            EXPECT_EQ(store->guaranteeCount, step.guarantee);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SupplyGuaranteeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SupplyRulesTest, AFixedSeedReplaysTheSameDraws) {
    const auto drawTen = [this] {
        Random::InitState(7);
        // The seed alone is not enough: the store's counter decides when a draw is forced, so both
        // runs must start from the same number, each with a new machine.
        store->guaranteeCount = 0;
        SupplyNormal* machine = MakeMachine<SupplyNormal>();
        std::vector<int> goods;
        for (int i = 0; i < 10; ++i) {
            const SupplyDraw draw = machine->SingleDraw();
            // Pool and amount are packed into one number, which is unambiguous for amounts below
            // 100: pool 42011 with 3 pieces is 4201103.
            goods.push_back(draw.poolID * 100 + draw.amount);
        }
        return goods;
    };
    const std::vector<int> first = drawTen();
    EXPECT_EQ(drawTen(), first);
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u) << "the draws vary within a run";
}

TEST_F(SupplyRulesTest, SeniorWeightsGrowWithEveryMissAndAHitResetsItsPairOnly) {
    SupplySenior* machine = MakeMachine<SupplySenior>();
    // 60003 belongs to neither pair, so a hit on it counts as a miss for both.
    for (int i = 0; i < 3; ++i) machine->RefreshGashaponDetailsCount(60003);  // three misses
    GashaponDetails* top = machine->GashaponDetailsWithID(60001);
    ASSERT_TRUE(top);
    machine->RefreshGashaponsTotalWeight();
    const int before = machine->totalWeight;
    EXPECT_EQ(top->count, 3);
    // The weight in use is the initial one plus the increment for each miss, here 11.
    EXPECT_EQ(top->gashapon->InitialWeight + top->gashapon->IncrementalWeight * top->count, 5 + 3 * 2);

    machine->RefreshGashaponDetailsCount(60002);
    EXPECT_EQ(machine->GashaponDetailsWithID(60001)->count, 0);
    EXPECT_EQ(machine->GashaponDetailsWithID(60002)->count, 0);
    EXPECT_EQ(machine->GashaponDetailsWithID(60004)->count, 3);
    EXPECT_EQ(machine->GashaponDetailsWithID(60005)->count, 3);
    machine->RefreshGashaponsTotalWeight();
    // The two entries of the pair each lose 3 misses of weight 2, so the total falls by 12.
    EXPECT_EQ(machine->totalWeight, before - 2 * 3 * 2);
}

TEST_F(SupplyRulesTest, PicksStayInsideTheirPoolsAndRanges) {
    SupplyNormal* machine = MakeMachine<SupplyNormal>();
    GashaponDetails* entry = machine->GashaponDetailsWithID(61005);  // "2|5" over seven fragments
    ASSERT_TRUE(entry);
    // Equal bounds leave one possible amount and a single id one possible pool, so the twenty
    // draws test the edge of both picks.
    entry->gashapon->Amount = "3|3";
    entry->gashapon->Pool = "42011";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(machine->GetPoolAmount(61005), 3);
        EXPECT_EQ(machine->GetPool(61005), 42011);
    }
    // An unknown entry gives no pool, but an amount of 1 rather than 0.
    EXPECT_EQ(machine->GetPool(99999), -1);
    EXPECT_EQ(machine->GetPoolAmount(99999), 1);
    for (GashaponDetails& all : machine->gashapons) all.gashapon->InitialWeight = 0;
    EXPECT_EQ(machine->GetGashaponID(), -1) << "a table whose weights total 0 gives no entry";
}

}  // namespace
}  // namespace gg
