/*
 * Checks how equipment and blueprint data select sprite names from the lists of one config
 * component. The fixture fills each list with names that encode their list, grade and position, so
 * a wrong list or an index off by one shows in the returned text. Some getters take a quality code
 * and others a plain zero-based index, and the tests keep apart an index out of range, which is
 * silent, and an unknown quality, which is logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

class EquipmentSpriteConfigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sprites = engine::GameObject::Create("Sprites")->AddComponent<EquipmentSpriteConfig>();
        // Pointers to the component's own lists, so that the pushes below fill the component and
        // not copies.
        EquipmentSpriteConfig::SpriteList* grades[] = {
            &sprites->Grade_1_equipmentSprites, &sprites->Grade_2_equipmentSprites, &sprites->Grade_3_equipmentSprites,
            &sprites->Grade_4_equipmentSprites, &sprites->Grade_5_equipmentSprites, &sprites->Grade_6_equipmentSprites};
        for (int g = 0; g < 6; ++g) {
            // Grades in the names count from 1 and icons from 0. Seven icons make 6 the last valid
            // one, so 7 is the first outside.
            for (int icon = 0; icon < 7; ++icon) grades[g]->push_back(Name("gun", g + 1, icon));
            sprites->equipmentQualityBigSprites.push_back(Name("big", g + 1, 0));
            sprites->equipmentQualitySmallSprites.push_back(Name("small", g + 1, 0));
            sprites->equipmentGradeSpriteList.push_back(Name("grade", g + 1, 0));
            sprites->bluePrintQualitySprites.push_back(Name("blueprint", g + 1, 0));
        }
        for (int i = 0; i < 19; ++i) sprites->equipmentAttributeBigSprites.push_back(Name("attribute", 0, i));
        sprites->bluePrintTypeSprites = {"fragment_mark", "blueprint_mark"};
    }

    static std::string Name(const char* what, int grade, int index) {
        return std::string(what) + "_" + std::to_string(grade) + "_" + std::to_string(index);
    }
    static Equipment Gun(int quality, int iconId) {
        Equipment e;
        e.Quality = quality;
        e.IconID = iconId;
        return e;
    }

    EquipmentSpriteConfig* sprites = nullptr;
};

// Quality 2103 leaves 3 after 2100 is taken off, so icon 4 comes from the third list as "gun_3_4".
// The frame lists have one entry per grade, so the icon does not matter there.
TEST_F(EquipmentSpriteConfigTest, AGunTakesItsIconFromItsGradesList) {
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(2103, 4)), "gun_3_4");
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(2101, 0)), "gun_1_0");
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(2106, 6)), "gun_6_6");
    EXPECT_EQ(sprites->GetEquipmentQualityBigSprite(Gun(2103, 4)), "big_3_0");
    EXPECT_EQ(sprites->GetEquipmentQualitySmallSprite(Gun(2106, 4)), "small_6_0");
}

TEST_F(EquipmentSpriteConfigTest, AnIndexOutsideItsListIsNoSpriteAndNoLog) {
    engine::LogCapture log;
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(2103, 7)), "");
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(2103, -1)), "");
    EXPECT_EQ(sprites->GetEquipmentAttributeBigSprite(19), "");
    EXPECT_EQ(sprites->GetBluePrintTypeSprite(-1), "");
    // Checked before the valid lookups, straight after the four misses. These getters take
    // positions, so index 2 gives the third grade's blueprint.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(sprites->GetEquipmentAttributeBigSprite(18), "attribute_0_18");
    EXPECT_EQ(sprites->GetBluePrintTypeSprite(1), "blueprint_mark");
    EXPECT_EQ(sprites->GetBluePrintQualitySprite(2), "blueprint_3_0");
    EXPECT_EQ(sprites->GetEquipmentGradeSprite(5), "grade_6_0");
}

TEST_F(EquipmentSpriteConfigTest, AnUnknownQualityIsLoggedAndHasNoSprite) {
    // Modulo 2100 these give 0, 7, 2000, 0 and -1, none of which is a grade from 1 to 6. The
    // capture is created anew for each quality, so the count of 3 is one entry per getter.
    for (int quality : {2100, 2107, 2000, 0, -2101}) {
        SCOPED_TRACE(quality);
        engine::LogCapture log;
        EXPECT_EQ(sprites->GetEquipmentSprite(Gun(quality, 1)), "");
        EXPECT_EQ(sprites->GetEquipmentQualityBigSprite(Gun(quality, 1)), "");
        EXPECT_EQ(sprites->GetEquipmentQualitySmallSprite(Gun(quality, 1)), "");
        EXPECT_EQ(log.Count("没有找到该装备的图片", engine::LogLevel::Error), 3);
    }
}

TEST_F(EquipmentSpriteConfigTest, TheIconGradeIsTheQualityCodeModulo2100) {
    // Only the quality frames insist on a code from 2101 to 2106.
    EXPECT_EQ(sprites->GetEquipmentSprite(Gun(4203, 2)), "gun_3_2");
    engine::LogCapture log;
    EXPECT_EQ(sprites->GetEquipmentQualityBigSprite(Gun(4203, 2)), "");
    EXPECT_TRUE(log.Contains("没有找到该装备的图片"));
}

}  // namespace
}  // namespace gg
