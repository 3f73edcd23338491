// The lookups of the tables whose keys or answers are not a plain first match on ID.
#include <gtest/gtest.h>

#include <string>

#include "data/config/AttributeNameConfig.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "game/data/TableTestSupport.h"

namespace gg {
namespace {

// Shared by the lookup tests below, including the parameterised ones. Its tables read files that
// the test itself writes, so a test must call WriteTable before it loads.
class ConfigLookupTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
    }
};

// --- Enhancement rows: every id from 2310 up reads the top row.

struct StrengthenCase {
    // The id handed to the lookup, which may lie outside the rows in the file.
    int asked;
    int expectedRow;  // 0: none
};

// Combines the table fixture with a case parameter, so each id is looked up in a freshly loaded
// table.
class StrengthenLookupTest : public ConfigLookupTest, public ::testing::WithParamInterface<StrengthenCase> {};

TEST_P(StrengthenLookupTest, CapsAtTheTopRow) {
    std::string rows = "[";
    // Builds rows 2300 to 2310, eleven in number. The comma goes in front of each row but the
    // first, which keeps the text valid JSON.
    for (int id = 2300; id <= 2310; ++id) {
        rows += (id > 2300 ? "," : "") + std::string(R"({"ID":)") + std::to_string(id) +
                R"(,"CoinConsumption":1,"MaterialConsumption":"40003|5","FragmentConsumption":1,)"
                R"("EnhancementCoefficient":1})";
    }
    // A row past the cap is never read, even when the file has one.
    rows += R"(,{"ID":2311,"CoinConsumption":1,"MaterialConsumption":"","FragmentConsumption":1,)"
            R"("EnhancementCoefficient":9}])";
    // The table now also holds a row 2311, so asking for 2311 and getting 2310 proves that the id
    // is capped before the search. Without that row, a fallback after a failed search would pass
    // as well.
    WriteTable("EquipmentStrengthenConfig", rows);
    EquipmentStrengthenConfig* table = MakeTable<EquipmentStrengthenConfig>();
    LoadAndWait(table);

    // Asked for 9999, the lookup caps to 2310 and finds that row. Asked for 2299, it has nothing
    // to cap and finds nothing, as there is no lower bound to raise it to.
    const auto row = table->GetEquipmentStrengthen(GetParam().asked);
    if (GetParam().expectedRow == 0) {
        EXPECT_EQ(row, nullptr);
    } else {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ID, GetParam().expectedRow);
    }
}

// The cases stand on both sides of each edge: 2299 and 2300 at the bottom, 2309, 2310 and 2311 at
// the top.
INSTANTIATE_TEST_SUITE_P(Ids, StrengthenLookupTest,
                         ::testing::Values(StrengthenCase{2305, 2305}, StrengthenCase{2300, 2300},
                                           StrengthenCase{2309, 2309}, StrengthenCase{2310, 2310},
                                           StrengthenCase{2311, 2310}, StrengthenCase{9999, 2310},
                                           StrengthenCase{2299, 0}, StrengthenCase{0, 0}),
                         [](const auto& info) { return "Id" + std::to_string(info.param.asked); });

// --- Keys that are not the row id.

TEST_F(ConfigLookupTest, EquipmentGrowthIsFoundByGunTypeNotByRowId) {
    // The number 2202 appears twice on purpose: as the ID of the first row and as the
    // EquipmentTypeID of the second. A lookup by ID would return the first row, which comes
    // earlier in the file.
    WriteTable("EquipmentGrowthConfig", R"([
      {"ID": 2202, "EquipmentTypeID": 2201, "AttackGrowth": 5.4, "CritGrowth": 0, "CritDamageGrowth": 0,
       "MagazineCapacityGrowth": 0, "SpeedReloadGrowth": 0, "AttackSpeedGrowth": 0, "AttackDistanceGrowth": 0},
      {"ID": 24002, "EquipmentTypeID": 2202, "AttackGrowth": 7.5, "CritGrowth": 0, "CritDamageGrowth": 0,
       "MagazineCapacityGrowth": 0, "SpeedReloadGrowth": 0, "AttackSpeedGrowth": 0, "AttackDistanceGrowth": 0}
    ])");
    EquipmentGrowthConfig* table = MakeTable<EquipmentGrowthConfig>();
    LoadAndWait(table);
    ASSERT_NE(table->GetEquipmentGrowth(2202), nullptr);
    EXPECT_EQ(table->GetEquipmentGrowth(2202)->ID, 24002) << "not the row whose ID is 2202";
    EXPECT_FLOAT_EQ(table->GetEquipmentGrowth(2201)->AttackGrowth, 5.4f);
    // 24002 exists as a row ID but not as a type, so it must not be found.
    EXPECT_EQ(table->GetEquipmentGrowth(24002), nullptr);
}

TEST_F(ConfigLookupTest, MonsterGrowthIsFoundByMonsterIdNotByRowId) {
    // The first row's ID, 110001, is shaped like a monster id but belongs to monster 110002.
    // Asking for 110001 therefore separates the two keys.
    WriteTable("MonsterGrowthConfig", R"([
      {"ID": 110001, "MonsterID": 110002, "AttackGrowth": 2, "HealthGrowth": 8, "DefenseGrowth": 0, "CritGrowth": 0,
       "CritDamageGrowth": 0, "ImmuneGrowth": 0},
      {"ID": 120003, "MonsterID": 110003, "AttackGrowth": 3, "HealthGrowth": 26, "DefenseGrowth": 0,
       "CritGrowth": 0, "CritDamageGrowth": 0, "ImmuneGrowth": 0}
    ])");
    MonsterGrowthConfig* table = MakeTable<MonsterGrowthConfig>();
    LoadAndWait(table);
    EXPECT_EQ(table->GetMonsterGrowth(110001), nullptr) << "a row whose ID is the monster's but MonsterID is not";
    ASSERT_NE(table->GetMonsterGrowth(110002), nullptr);
    // The lookup goes from MonsterID 110002 to the row with ID 110001.
    EXPECT_EQ(table->GetMonsterGrowth(110002)->ID, 110001);
    EXPECT_FLOAT_EQ(table->GetMonsterGrowth(110003)->HealthGrowth, 26.0f);
}

TEST_F(ConfigLookupTest, AttributeNamesAreFoundByTheirExactText) {
    // Rows 1007 and 1099 share the text "CritPercentage", so the test also fixes which of them
    // answers: the earlier one.
    WriteTable("AttributeNameConfig", R"([
      {"ID": 1002, "Attribute": "AttackValue", "Name": "攻击力", "IconID": "1", "Addition": 0, "FightingPower": 4},
      {"ID": 1007, "Attribute": "CritPercentage", "Name": "暴击率", "IconID": "6", "Addition": 0,
       "FightingPower": 200},
      {"ID": 1099, "Attribute": "CritPercentage", "Name": "later", "IconID": "6", "Addition": 0, "FightingPower": 1}
    ])");
    AttributeNameConfig* table = MakeTable<AttributeNameConfig>();
    LoadAndWait(table);
    ASSERT_NE(table->GetAttributeNameWithAttribute("CritPercentage"), nullptr);
    EXPECT_EQ(table->GetAttributeNameWithAttribute("CritPercentage")->ID, 1007);
    // The text is compared as it stands: lower case, upper case and a trailing blank each miss,
    // and so does an empty text.
    EXPECT_EQ(table->GetAttributeNameWithAttribute("critpercentage"), nullptr);
    EXPECT_EQ(table->GetAttributeNameWithAttribute("CRITPERCENTAGE"), nullptr);
    EXPECT_EQ(table->GetAttributeNameWithAttribute("CritPercentage "), nullptr);
    EXPECT_EQ(table->GetAttributeNameWithAttribute(""), nullptr);
    EXPECT_EQ(table->GetAttributeName(1002)->Attribute, "AttackValue");
}

// The class LevelConifg reads the asset "LevelConfig", which is why the name written here differs
// from the type's spelling.
TEST_F(ConfigLookupTest, ALevelNamesItsBossOrTheTextNull) {
    WriteTable("LevelConfig", R"([
      {"Id": 30004, "Name": "关卡1-4", "Map": 1, "MonsterType": "110001", "MonsterNum": 8, "Boss": "null",
       "Level": 4, "MonsterDegree": 1, "BossDegree": 3, "KillDrops": "40001|20|0.6", "RewardType": "",
       "RewardNum": 0},
      {"Id": 30005, "Name": "关卡1-5", "Map": 1, "MonsterType": "110001", "MonsterNum": 8, "Boss": "111001",
       "Level": 5, "MonsterDegree": 1, "BossDegree": 3, "KillDrops": "40001|20|0.6", "RewardType": "",
       "RewardNum": 0}
    ])");
    WriteTable("MonsterConfig", R"([
      {"ID": 111001, "Name": "屠夫", "Describe": "", "Icon": "", "Model": "", "Attack": 40, "Health": 1500,
       "Defense": 30, "Crit": 0.1, "CritDamage": 1.8, "Immune": 0.15, "Speed": 0.35}
    ])");
    LevelConifg* levels = MakeTable<LevelConifg>();
    MonsterConfig* monsters = MakeTable<MonsterConfig>();
    LoadAndWait(levels);
    LoadAndWait(monsters);

    // The column holds the four letters "null" as a JSON string, not a JSON null, so it arrives as
    // text. ParseInt then gives no number, and that is how a level without a boss can be
    // recognised.
    EXPECT_EQ(levels->GetLevelData(30004)->Boss, "null");
    EXPECT_EQ(config_text::ParseInt(levels->GetLevelData(30004)->Boss), std::nullopt);
    // The boss is a reference into another table: the text "111001" is parsed to a number, which
    // is then the key into MonsterConfig. Both tables must be loaded before it can be followed.
    const std::optional<int> boss = config_text::ParseInt(levels->GetLevelData(30005)->Boss);
    ASSERT_TRUE(boss.has_value());
    ASSERT_NE(monsters->GetMonster(*boss), nullptr);
    EXPECT_EQ(monsters->GetMonster(*boss)->Health, 1500);
}

// --- Offline production: the number after the "|".

struct OfflineCase {
    // Also becomes the name of the generated test, so it must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    const char* column;  // the text of all three columns of the row
    int expected;
};

// Runs one column text through the three offline getters, which must agree on how they read it.
class OfflineGetterTest : public ConfigLookupTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineGetterTest, ReadsTheAmountAfterTheBar) {
    // Turned into a JSON string literal here, quotes and escapes included. That is why the row
    // text below puts no quotes of its own around it.
    const std::string column = engine::DumpJson(engine::json(GetParam().column));
    WriteTable("OffLineProduceConfig", R"([{"ID": 33001, "CoinProduce": )" + column + R"(, "MaterialProduce": )" +
                                           column + R"(, "StorageDuration": 2, "UpgradeConsumption": )" + column +
                                           "}]");
    OffLineProduceConfig* table = MakeTable<OffLineProduceConfig>();
    LoadAndWait(table);
    ASSERT_NE(table->GetOffLineProduce(33001), nullptr);
    // With "40001|250" the part before the bar is skipped and the three getters answer 250.
    EXPECT_EQ(table->GetOffLineProduceMoney(33001), GetParam().expected);
    EXPECT_EQ(table->GetOffLineProduceMaterial(33001), GetParam().expected);
    EXPECT_EQ(table->GetOffLineProduceUpGradeMoney(33001), GetParam().expected);
}

// The part after the first bar must be a whole int once blanks around it are trimmed. "25x" and
// "2.5" give 0, not 25 or 2, and 2147483648, one above the largest int, gives 0 instead of
// wrapping. A minus sign is accepted, and a further bar ends the amount.
INSTANTIATE_TEST_SUITE_P(
    Columns, OfflineGetterTest,
    ::testing::Values(OfflineCase{"Amount", "40001|250", 250}, OfflineCase{"Letters", "40001|abc", 0},
                      OfflineCase{"NoBar", "40001", 0}, OfflineCase{"EmptyAmount", "40001|", 0},
                      OfflineCase{"DigitsThenLetters", "40001|25x", 0}, OfflineCase{"Fraction", "40001|2.5", 0},
                      OfflineCase{"ThirdPartIgnored", "40001|250|7", 250}, OfflineCase{"Blanks", "40001| 250 ", 250},
                      OfflineCase{"Negative", "40001|-5", -5}, OfflineCase{"TooLarge", "40001|2147483648", 0},
                      OfflineCase{"Largest", "40001|2147483647", 2147483647}, OfflineCase{"Empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigLookupTest, OfflineGettersOfAnUnknownIdAreZero) {
    // Three different amounts this time, 250, 3 and 5000, so a getter that read the wrong column
    // would be noticed.
    WriteTable("OffLineProduceConfig", R"([{"ID": 33001, "CoinProduce": "40001|250", "MaterialProduce": "40003|3",
      "StorageDuration": 2, "UpgradeConsumption": "40001|5000"}])");
    OffLineProduceConfig* table = MakeTable<OffLineProduceConfig>();
    // Asking before the load is allowed: there is no row yet, and the getter answers 0 instead of
    // following a null pointer.
    EXPECT_EQ(table->GetOffLineProduceMoney(33001), 0) << "nothing read yet";
    LoadAndWait(table);
    EXPECT_EQ(table->GetOffLineProduceMoney(33001), 250);
    EXPECT_EQ(table->GetOffLineProduceMaterial(33001), 3);
    EXPECT_EQ(table->GetOffLineProduceUpGradeMoney(33001), 5000);
    // The row lookup answers null for an unknown id, while the amount getters hide that behind 0.
    // A caller that must tell a missing row from an amount of 0 has to ask for the row.
    EXPECT_EQ(table->GetOffLineProduce(33002), nullptr);
    EXPECT_EQ(table->GetOffLineProduceMoney(33002), 0);
    EXPECT_EQ(table->GetOffLineProduceMaterial(33002), 0);
    EXPECT_EQ(table->GetOffLineProduceUpGradeMoney(33002), 0);
}

}  // namespace
}  // namespace gg
