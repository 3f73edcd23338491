// Combat power: the three weighted sums with their rounding (halves to even), the critical-damage floor written
// back into the caller's record, and the institute's bonuses read through the owned resources.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/CombatPowerCalculation.h"
#include "data/config/AttributeNameConfig.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"

namespace gg {
namespace {

// Weights: AttackValue 1, CritPercentage 1, CritDamagePercentage 10, AttackDistance 2, MagazineCapacity 3,
// SpeedReload -4, AttackSpeed -5. Institute bonuses are the rows' Additions, set per test.
std::string AttributeTable(float critBonus, float critDamageBonus, float distanceBonus, float reloadBonus) {
    // Builds a small attribute table as JSON, loads it next to a ResourceData component and checks
    // the whole-number scores that CombatPowerCalculation makes from it. The table supplies both
    // halves of the sums: FightingPower is the weight of an attribute and Addition its institute
    // bonus. Base and growth power take their values from the caller and use the weights, while
    // the tree power multiplies the bonuses by the weights. A test must call Load before it asks
    // for a score.
    auto row = [](int id, const char* name, float addition, int power) {
        return "{\"ID\": " + std::to_string(id) + ", \"Attribute\": \"" + name +
               "\", \"Name\": \"\", \"IconID\": \"0\", \"Addition\": " + std::to_string(addition) +
               ", \"FightingPower\": " + std::to_string(power) + "}";
    };
    return "[" + row(1002, "AttackValue", 0, 1) + "," + row(1003, "MagazineCapacity", 0, 3) + "," +
           row(1004, "AttackSpeed", 0, -5) + "," + row(1007, "CritPercentage", critBonus, 1) + "," +
           row(1008, "CritDamagePercentage", critDamageBonus, 10) + "," +
           row(1010, "AttackDistance", distanceBonus, 2) + "," + row(1013, "SpeedReload", reloadBonus, -4) + "]";
}

class CombatPowerTest : public testing::TableTest {
protected:
    // With the defaults the four bonuses are 0, so only the weights are in play. The table has to
    // be written before LoadAndWait reads it.
    void Load(float crit = 0, float critDamage = 0, float distance = 0, float reload = 0) {
        UseFixtureAssets();
        WriteTable("AttributeNameConfig", AttributeTable(crit, critDamage, distance, reload));
        engine::GameObject::Create("Store")->AddComponent<ResourceData>();
        LoadAndWait(MakeTable<AttributeNameConfig>());
    }
    CombatPowerCalculation power;
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits
// only.
struct BaseCase {
    std::string name;
    AttributeRealValue value;
    int expected = 0;
};
// GoogleTest finds this by argument type and prints the name of a failing case; without it the
// record would be dumped as raw bytes.
void PrintTo(const BaseCase& c, std::ostream* os) {
    *os << c.name;
}

class CombatBasePowerTest : public CombatPowerTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(CombatBasePowerTest, WeighsTheSevenValues) {
    Load();
    // A copy, because the parameter is const and the calculation may raise the critical damage in
    // the record it is given.
    AttributeRealValue value = GetParam().value;
    EXPECT_EQ(power.CalculationBasePower(value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombatBasePowerTest,
    ::testing::Values(BaseCase{"HalfRoundsDownToEven", {.attackValue = 2.5f, .critDamageValue = 2}, 22},
                      BaseCase{"HalfRoundsUpToEven", {.attackValue = 3.5f, .critDamageValue = 2}, 24},
                      BaseCase{"OnlyCritChanceIsDividedBy100", {.critValue = 150, .critDamageValue = 2}, 22},
                      BaseCase{"EveryTermWeighed",
                               {.attackValue = 10,
                                .attackDistanceValue = 3,
                                .attackSpeedValue = 1,
                                .knockbackValue = 100,
                                .critValue = 100,
                                .critDamageValue = 2,
                                .magazineCapacityValue = 4,
                                .reloadSpeedValue = 0.5f,
                                .explosionRangeValue = 100,
                                .penetrationValue = 100},
                               42},
                      BaseCase{"NegativeHalfRoundsToEven", {.attackSpeedValue = 4.5f, .critDamageValue = 2}, -2}),
    [](const auto& info) { return info.param.name; });

TEST_F(CombatPowerTest, CritDamageBelowTheFloorIsScoredAs1Point2AndWrittenBack) {
    Load();
    AttributeRealValue value{.critDamageValue = 1.0f};
    // 1.0 is raised to 1.2 before it is weighed, 1.2 x 10 = 12; unraised it would score 10.
    EXPECT_EQ(power.CalculationBasePower(value), 12);
    EXPECT_FLOAT_EQ(value.critDamageValue, 1.2f) << "the caller's record keeps the raised value";
    AttributeRealValue above{.critDamageValue = 1.5f};
    EXPECT_EQ(power.CalculationBasePower(above), 15);
    EXPECT_FLOAT_EQ(above.critDamageValue, 1.5f);
}

TEST_F(CombatPowerTest, GrowthIsWeighedTimesTheLevelWithNoDivision) {
    Load();
    // Critical growth counts in full here, unlike the base power's critical chance, which is
    // divided by 100.
    const EquipmentGrowth every{.AttackGrowth = 1,
                                .CritGrowth = 1,
                                .CritDamageGrowth = 1,
                                .MagazineCapacityGrowth = 1,
                                .SpeedReloadGrowth = 1,
                                .AttackSpeedGrowth = 1,
                                .AttackDistanceGrowth = 1};
    EXPECT_EQ(power.CalculationGrowthPower(every, 0), 0);
    EXPECT_EQ(power.CalculationGrowthPower(every, 2), 16);  // (1 + 1 + 10 + 2 + 3 - 4 - 5) x 2
    // Rounding comes after the multiplication by the level: 0.5 x 5 = 2.5 gives 2, while rounding
    // 0.5 first would give 0.
    EXPECT_EQ(power.CalculationGrowthPower(EquipmentGrowth{.CritGrowth = 0.5f}, 5), 2) << "2.5 to even";
    EXPECT_EQ(power.CalculationGrowthPower(EquipmentGrowth{.AttackGrowth = 1.5f}, 3), 4) << "4.5 to even";
}

TEST_F(CombatPowerTest, WithoutInstituteBonusesTheTreePowerIsZero) {
    Load();
    // The weights are loaded and not zero, so the 0 comes from the bonuses alone.
    EXPECT_EQ(power.CalculationTechnologyTreePower(), 0);
}

TEST_F(CombatPowerTest, TheTreePowerWeighsTheFourBattleBonuses) {
    // The sum is rounded once, at the end. Rounding each product first would turn 2.5 into 2 and
    // give 9 instead of 10.
    Load(/*crit*/ 4, /*critDamage*/ 0.5f, /*distance*/ 1.25f, /*reload*/ 0.5f);
    // 4 x 1 + 0.5 x 10 + 1.25 x 2 - 0.5 x 4 = 9.5, to even 10
    EXPECT_EQ(power.CalculationTechnologyTreePower(), 10);
}

}  // namespace
}  // namespace gg
