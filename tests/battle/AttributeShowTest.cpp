// The attribute sheet: the values from the kind's base attributes, the quality Q and the enhancement E, their texts,
// the rows shown per kind, and the production sheet's level counted from 1.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "equipment/AttributeChangeShow.h"
#include "game/data/TableTestSupport.h"

namespace gg {
namespace {

using engine::Ref;
using engine::Text;

// Gives each test a fresh sheet over three small tables with round coefficients, so that the
// expected values can be worked out by hand.
class AttributeShowTest : public testing::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        UseFixtureAssets();
        // Kind 2201: speed 1.5, crit damage 1.0, magazine 5; 2202: magazine 3; 2203 the shotgun; 2204 the bazooka.
        WriteTable("EquipmentAttributeConfig", R"([
          {"ID": 2201, "AttackValue": 10, "CritPercentage": 0.05, "CritDamagePercentage": 1.0, "MagazineCapacity": 5,
           "SpeedReload": 2, "AttackSpeed": 1.5, "AttackDistance": 400, "PenetrationPercentage": 7, "Knockback": 2,
           "AreaEffect": 9},
          {"ID": 2202, "AttackValue": 10, "CritPercentage": 0, "CritDamagePercentage": 1.0, "MagazineCapacity": 3,
           "SpeedReload": 1, "AttackSpeed": 1, "AttackDistance": 100, "PenetrationPercentage": 0, "Knockback": 0,
           "AreaEffect": 0},
          {"ID": 2203, "AttackValue": 10, "CritPercentage": 0, "CritDamagePercentage": 1.5, "MagazineCapacity": 6,
           "SpeedReload": 1, "AttackSpeed": 1, "AttackDistance": 100, "PenetrationPercentage": 2, "Knockback": 0,
           "AreaEffect": 5},
          {"ID": 2204, "AttackValue": 10, "CritPercentage": 0, "CritDamagePercentage": 1.5, "MagazineCapacity": 6,
           "SpeedReload": 1, "AttackSpeed": 1, "AttackDistance": 100, "PenetrationPercentage": 2, "Knockback": 0,
           "AreaEffect": 3}
        ])");
        // Qualities: 2101 Q 1, 2102 Q 1.2, 2103 Q 1.5, 2104 Q 1.1.
        WriteTable("EquipmentQualityConfig", R"([
          {"ID": 2101, "BlueprintFragment": 5, "EquipmentQualityCoefficient": 1.0, "EnhancementCoefficient": 1},
          {"ID": 2102, "BlueprintFragment": 5, "EquipmentQualityCoefficient": 1.2, "EnhancementCoefficient": 1},
          {"ID": 2103, "BlueprintFragment": 5, "EquipmentQualityCoefficient": 1.5, "EnhancementCoefficient": 1},
          {"ID": 2104, "BlueprintFragment": 5, "EquipmentQualityCoefficient": 1.1, "EnhancementCoefficient": 1}
        ])");
        // Enhancement: level 0 (row 2300) E 1, level 1 (row 2301) E 1.5.
        WriteTable("EquipmentStrengthenConfig", R"([
          {"ID": 2300, "CoinConsumption": 0, "MaterialConsumption": "", "FragmentConsumption": 0,
           "EnhancementCoefficient": 1},
          {"ID": 2301, "CoinConsumption": 0, "MaterialConsumption": "", "FragmentConsumption": 0,
           "EnhancementCoefficient": 1.5}
        ])");
        // The rows above must be written before these loads read them, and the loads must finish
        // before a test calls Show, which looks its rows up in the tables.
        LoadAndWait(MakeTable<EquipmentAttributeConfig>());
        LoadAndWait(MakeTable<EquipmentQualityConfig>());
        LoadAndWait(MakeTable<EquipmentStrengthenConfig>());
        sheet = MakeSheet<AttributeShow>("Sheet");
    }

    /// A sheet whose texts each sit in a row object of their own, as the scene builds it.
    template <class Sheet>
    Sheet* MakeSheet(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* s = go->AddComponent<Sheet>();
        // The list holds the addresses of the sheet's references, so the assignment in the loop
        // fills the sheet's own fields. A text added to the sheet and used by Show needs an entry
        // here too.
        for (Ref<Text>* text : {&s->text_Attack, &s->text_AttackDistance, &s->text_AttackSpeed, &s->text_Knockback,
                                &s->text_Crit, &s->text_CritDamage, &s->text_MagazineCapacity, &s->text_SpeedReload,
                                &s->text_AreaEffect, &s->text_Penetration}) {
            // Rows are hidden one by one through the text's parent, so two texts under the same
            // parent would appear and vanish together.
            engine::GameObject* row = engine::GameObject::Create("Row", go->transform());
            *text = engine::GameObject::Create("Value", row->transform())->AddComponent<Text>();
        }
        return s;
    }
    // Looks at the row object and not at the text, whose own active flag does not tell whether its
    // row was hidden.
    static bool RowShown(const Ref<Text>& text) { return text->transform()->parent()->gameObject()->activeSelf(); }
    // The ID, 22010 for kind 2201, matches no row in the tables above, so the sheet has to find
    // its attributes through Type and Quality.
    static Equipment Gun(int kind, int quality) { return Equipment{.ID = kind * 10, .Quality = quality, .Type = kind}; }

    AttributeShow* sheet = nullptr;
};

// One line of the table below: the piece and level to show, and the text expected in one field.
// The member pointer lets a single test body check whichever text the case names.
struct TextCase {
    std::string name;
    int kind = 2201;
    int quality = 2101;
    int level = 0;
    Ref<Text> AttributeShow::*text = nullptr;
    std::string expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class AttributeShowTextTest : public AttributeShowTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(AttributeShowTextTest, ShowsTheComputedValue) {
    const TextCase& c = GetParam();
    sheet->Show(Gun(c.kind, c.quality), c.level);
    EXPECT_EQ((sheet->*c.text)->text, c.expected);
}

// Worked from the fixture rows: attack is 10 x 1.2 x 1.5 = 18.0, distance 400 x 1.5 = 600 at level
// 1, and the bazooka's area 3 x 1.5 = 4.5. The magazines give 7.5 and 4.5, which become 8 and 4,
// so plain rounding up of halves would fail the second. Crit damage 1.0 x 1.1 is 110% and shows as
// 120%, while 1.0 x 1.5 stays 150%. The shotgun's penetration remains 2 although both coefficients
// are 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeShowTextTest,
    ::testing::Values(
        TextCase{"SpeedFallsAsQualityRises", 2201, 2102, 0, &AttributeShow::text_AttackSpeed, "1.2S"},
        TextCase{"CritDamageShownNeverBelow120", 2201, 2104, 0, &AttributeShow::text_CritDamage, "120%"},
        TextCase{"CritDamageAbove120Shown", 2201, 2103, 0, &AttributeShow::text_CritDamage, "150%"},
        TextCase{"MagazineHalfRoundsUpToEven", 2201, 2103, 0, &AttributeShow::text_MagazineCapacity, "8"},
        TextCase{"MagazineHalfRoundsDownToEven", 2202, 2103, 0, &AttributeShow::text_MagazineCapacity, "4"},
        TextCase{"AttackWithOneDecimal", 2201, 2102, 1, &AttributeShow::text_Attack, "18.0"},
        TextCase{"CritChanceAsPercent", 2201, 2101, 0, &AttributeShow::text_Crit, "5.0%"},
        TextCase{"DistancePlain", 2201, 2101, 1, &AttributeShow::text_AttackDistance, "600"},
        TextCase{"ReloadWithOneDecimal", 2201, 2103, 1, &AttributeShow::text_SpeedReload, "1.5S"},
        TextCase{"BazookaAreaInMetres", 2204, 2103, 0, &AttributeShow::text_AreaEffect, "4.5m"},
        TextCase{"ShotgunPenetrationWithoutCoefficients", 2203, 2103, 1, &AttributeShow::text_Penetration, "2"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AttributeShowTest, CritDamageKeepsTheComputedFraction) {
    sheet->Show(Gun(2201, 2104), 0);
    // The base 1.0 times the quality's 1.1; RealValue has to hand on the same unraised number.
    EXPECT_FLOAT_EQ(sheet->critDamageValue, 1.1f) << "only the text is raised to 120%";
    EXPECT_FLOAT_EQ(sheet->RealValue().critDamageValue, 1.1f);
}

TEST_F(AttributeShowTest, TheAreaRowIsTheBazookasAndThePenetrationRowTheShotguns) {
    struct Rows {
        int kind;
        bool area;
        bool penetration;
    };
    // One sheet goes through all three kinds, so the test also proves that a row shown for one
    // kind is hidden again for the next.
    for (const Rows& r : {Rows{2203, false, true}, Rows{2204, true, false}, Rows{2201, false, false}}) {
        sheet->Show(Gun(r.kind, 2101), 0);
        EXPECT_EQ(RowShown(sheet->text_AreaEffect), r.area) << "kind " << r.kind;
        EXPECT_EQ(RowShown(sheet->text_Penetration), r.penetration) << "kind " << r.kind;
        // Kind 2201 has a knockback of 2 in its table row, so the row stays hidden even when there
        // is a value to show.
        EXPECT_FALSE(RowShown(sheet->text_Knockback)) << "kind " << r.kind;
    }
}

TEST_F(AttributeShowTest, OtherKindsKeepTheAreaAndPenetrationValuesTheyHeld) {
    // The table gives kind 2201 an area of 9, so a 0 here proves that the sheet did not read it.
    sheet->Show(Gun(2201, 2101), 0);
    EXPECT_FLOAT_EQ(sheet->explosionRangeValue, 0) << "a sheet that has shown only other kinds holds 0";
    sheet->Show(Gun(2204, 2103), 0);
    // The bazooka left 3 x 1.5 = 4.5 in the field, and showing another kind must not reset it. A
    // caller therefore cannot take a nonzero area as a sign that the current piece is a bazooka.
    sheet->Show(Gun(2201, 2101), 0);
    EXPECT_FLOAT_EQ(sheet->explosionRangeValue, 4.5f);
}

TEST_F(AttributeShowTest, TheProductionSheetCountsTheLevelFromOne) {
    auto* change = MakeSheet<AttributeChangeShow>("ChangeSheet");
    // Both levels are needed to pin the offset. With level 0 the production sheet is given 1 and
    // must still use coefficient 1, for an attack of 12 and not 18; with level 1 it is given 2,
    // for which the table has no row 2302.
    for (int level : {0, 1}) {
        sheet->Show(Gun(2201, 2102), level);
        change->Show(Gun(2201, 2102), level + 1);
        EXPECT_FLOAT_EQ(change->attackValue, sheet->attackValue) << "level " << level;
        EXPECT_EQ(change->text_AttackSpeed->text, sheet->text_AttackSpeed->text) << "level " << level;
        EXPECT_EQ(change->magazineCapacityValue, sheet->magazineCapacityValue) << "level " << level;
    }
}

TEST_F(AttributeShowTest, AMissingRowIsLoggedAndChangesNothing) {
    sheet->Show(Gun(2201, 2102), 0);
    // The capture starts after the valid Show, so the count covers just the two failing calls.
    engine::LogCapture log;
    // First the kind has no attribute row, then the quality has no row; each call must log one
    // error and leave the sheet as it was.
    sheet->Show(Gun(2299, 2102), 0);
    sheet->Show(Gun(2201, 2199), 0);
    EXPECT_EQ(log.Count("attribute sheet", engine::LogLevel::Error), 2);
    // The text still comes from the first Show, so neither failing call wrote part of its result.
    EXPECT_EQ(sheet->text_AttackSpeed->text, "1.2S");
}

}  // namespace
}  // namespace gg
