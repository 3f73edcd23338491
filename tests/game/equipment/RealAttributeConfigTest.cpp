// The damage of one bullet: the formula's cases as one table, with the draw of the critical hit given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/time/Random.h"
#include "equipment/RealAttributeConfig.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"

namespace gg {
namespace {

// The defaults describe a level 1 bullet against a zombie with no defence or immunity and a gun
// that cannot crit, so a row names its two results and just what differs. Rows use designated
// initialisers, which must follow the order of the fields, so moving a field can stop existing
// rows from compiling.
struct DamageCase {
    std::string name;
    int level = 1;
    int defence = 0;
    float immune = 0;
    float defenceIgnored = 0;  // the institute's 1019 bonus
    float airDropArmor = 0;
    float critChance = 0;      // the gun's CritPercentage (quality 1, no growth)
    float critMultiplier = 2;  // the gun's CritDamagePercentage
    float r = 0.5f;
    float base = 0;
    float real = 0;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class RealAttributeConfigTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        // Row 2300 (level 1) doubles, row 2301 (level 2) triples, row 2310 is the top.
        WriteTable("EquipmentStrengthenConfig", R"([
          {"ID": 2300, "CoinConsumption": 0, "MaterialConsumption": "", "FragmentConsumption": 0,
           "EnhancementCoefficient": 2},
          {"ID": 2301, "CoinConsumption": 0, "MaterialConsumption": "", "FragmentConsumption": 0,
           "EnhancementCoefficient": 3},
          {"ID": 2310, "CoinConsumption": 0, "MaterialConsumption": "", "FragmentConsumption": 0,
           "EnhancementCoefficient": 5}
        ])");
        WriteTable("AttributeNameConfig", R"([
          {"ID": 1001, "Attribute": "AttackPercentage", "Name": "", "IconID": "0", "Addition": 0, "FightingPower": 0},
          {"ID": 1007, "Attribute": "CritPercentage", "Name": "", "IconID": "0", "Addition": 0, "FightingPower": 0},
          {"ID": 1008, "Attribute": "CritDamagePercentage", "Name": "", "IconID": "0", "Addition": 0,
           "FightingPower": 0},
          {"ID": 1019, "Attribute": "DefencePercentage", "Name": "", "IconID": "0", "Addition": 0, "FightingPower": 0}
        ])");
        store = engine::GameObject::Create("Store")->AddComponent<ResourceData>();
        LoadAndWait(MakeTable<EquipmentStrengthenConfig>());
        LoadAndWait(MakeTable<AttributeNameConfig>());
        damage = engine::GameObject::Create("Damage")->AddComponent<RealAttributeConfig>();
        // With these numbers the attack is 100 + 10 x (level - 1) and the quality factor of 1
        // drops out, so before defence and crit an expected value is the attack times the
        // coefficient of the level's row.
        attribute.AttackValue = 100;
        growth.AttackGrowth = 10;
        quality.EquipmentQualityCoefficient = 1;
    }

    // Writes into the rows the store already holds. An id without a row matches nothing and its
    // bonus is silently left out, so a test that needs a further id must first add its row to the
    // attribute table written in SetUp.
    void SetBonus(int id, float value) {
        for (auto& row : store->totalInstituteAttributeList.AttributeNameList)
            if (row->ID == id) row->Addition = value;
    }

    ResourceData* store = nullptr;
    RealAttributeConfig* damage = nullptr;
    EquipmentAttribute attribute;
    EquipmentGrowth growth;
    EquipmentQuality quality;
};

class DamageFormulaTest : public RealAttributeConfigTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageFormulaTest, DealsTheFormulasDamage) {
    const DamageCase& c = GetParam();
    SetBonus(1019, c.defenceIgnored);
    // The airdrop's share is added to the institute's: 0.6 and 0.4 make a reduction of 1, which
    // removes the defence of 50 and leaves 200. A sum of 2 is cut to 1 and gives the same 200.
    damage->airDropEffectArmor = c.airDropArmor;
    attribute.CritPercentage = c.critChance;
    attribute.CritDamagePercentage = c.critMultiplier;
    ZombieAttribute zombie;
    zombie.defence = c.defence;
    zombie.immune = c.immune;

    // The base damage covers level, defence and immunity but no crit, so it takes no draw. The
    // real damage is the same number times the multiplier when r is below the chance: with chance
    // 1, r 0.999 gives 400 and r 1 gives 200.
    EXPECT_FLOAT_EQ(damage->GetBaseDamage(attribute, growth, quality, c.level, zombie), c.base);
    EXPECT_FLOAT_EQ(damage->GetRealDamage(attribute, growth, quality, c.level, zombie, c.r), c.real);
    // The result is also left in a field, which must hold the value of the last call, the crit
    // included.
    EXPECT_FLOAT_EQ(damage->realDamage, c.real);
}

// Level 1: attack 100, E 2 -> 200. Level 2: attack 110, E 3 -> 330. Level 20: attack 290, E of row 2310 (5) -> 1450.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageFormulaTest,
    ::testing::Values(
        DamageCase{.name = "Level1NoGrowthRow2300", .base = 200, .real = 200},
        DamageCase{.name = "Level2GrowsOnceRow2301", .level = 2, .base = 330, .real = 330},
        DamageCase{.name = "HighLevelReadsTheTopRow", .level = 20, .base = 1450, .real = 1450},
        DamageCase{.name = "Defence50Halves", .defence = 50, .base = 100, .real = 100},
        DamageCase{.name = "HalfDefenceIgnored", .defence = 100, .defenceIgnored = 0.5f, .base = 100, .real = 100},
        DamageCase{.name = "ReductionOfExactlyOneIsWhole",
                   .defence = 50,
                   .defenceIgnored = 0.6f,
                   .airDropArmor = 0.4f,
                   .base = 200,
                   .real = 200},
        // Beyond 1 the defence turned negative: -50 divided by zero, and below that the zombie healed.
        DamageCase{.name = "ReductionAboveOneIsClampedToOne",
                   .defence = 50,
                   .defenceIgnored = 1.5f,
                   .airDropArmor = 0.5f,
                   .base = 200,
                   .real = 200},
        DamageCase{.name = "ImmunityOneIsZero", .immune = 1, .critChance = 2, .r = 0, .base = 0, .real = 0},
        DamageCase{.name = "ImmunityAboveOneIsZeroNotHealing", .immune = 1.5f, .base = 0, .real = 0},
        DamageCase{.name = "ChanceAboveOneAlwaysCrits", .critChance = 1.5f, .r = 1, .base = 200, .real = 400},
        DamageCase{.name = "ChanceOneMissesOnlyAtROne", .critChance = 1, .r = 1, .base = 200, .real = 200},
        DamageCase{.name = "ChanceOneHitsBelowROne", .critChance = 1, .r = 0.999f, .base = 200, .real = 400},
        DamageCase{.name = "ChanceZeroNeverCrits", .critChance = 0, .r = 0, .base = 200, .real = 200},
        DamageCase{.name = "ChanceNegativeNeverCrits", .critChance = -0.5f, .r = 0, .base = 200, .real = 200},
        DamageCase{.name = "SmallMultiplierRaisedTo1_2",
                   .critChance = 2,
                   .critMultiplier = 0.5f,
                   .r = 0,
                   .base = 200,
                   .real = 240}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(RealAttributeConfigTest, BonusesOfTheInstituteAndTheAirdropsAddUp) {
    SetBonus(1001, 0.5f);  // attack x1.5
    SetBonus(1007, 0.3f);
    SetBonus(1008, 1.0f);
    damage->airDropEffectCritical = 0.3f;
    damage->airDropEffectCriticalDamage = 0.5f;
    growth.CritGrowth = 0.1f;         // counts level times: 0.2 at level 2
    growth.CritDamageGrowth = 0.25f;  // 0.5 at level 2
    attribute.CritDamagePercentage = 1;
    ZombieAttribute zombie;
    // chance = 0.3 + 0.3 + 1 x (0 + 0.1 x 2) = 0.8; multiplier = 0.5 + 1 + 1 + 0.5 = 3; base = 1.5 x 3 x 110 = 495.
    EXPECT_FLOAT_EQ(damage->GetRealDamage(attribute, growth, quality, 2, zombie, 0.79f), 1485);
    // The two draws lie 0.01 either side of the chance of 0.8, far enough that rounding in the
    // float sum cannot decide the result. A miss leaves the base damage of 495 unmultiplied.
    EXPECT_FLOAT_EQ(damage->GetRealDamage(attribute, growth, quality, 2, zombie, 0.81f), 495);
}

// The call below passes no r, so the damage code draws it from the engine's random generator, and
// the fixed seed makes the count the same on each run.
TEST_F(RealAttributeConfigTest, TheGamesRandomDrawDecidesTheCrit) {
    attribute.CritPercentage = 0.5f;
    ZombieAttribute zombie;
    engine::Random::InitState(7);
    int crits = 0;
    // A miss deals exactly 200. The gun's multiplier is not set here, but one that is too small is
    // raised to 1.2, so a crit deals at least 240 and the limit of 200 separates the two.
    for (int i = 0; i < 400; ++i)
        if (damage->GetRealDamage(attribute, growth, quality, 1, zombie) > 200.0f) ++crits;
    // With a chance of 0.5, 400 draws give 200 crits on average with a standard deviation of 10,
    // so the limits lie five deviations out.
    EXPECT_GT(crits, 150);
    EXPECT_LT(crits, 250);
}

}  // namespace
}  // namespace gg
