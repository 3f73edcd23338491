/*
 * Steps the fixture's logo through its life and checks scale, alpha and active state after 0.9,
 * 1.5 and 2.1 seconds. The steps add up, so the checks hold only in this order.
 */
#include "sdk/SorvelLogoFade.h"

#include <gtest/gtest.h>

#include "game/GameWorld.h"

namespace gg {
namespace {

class SorvelLogoFadeTest : public testworld::GameWorldTest {
protected:
    // The last checks look the logo up once it is inactive, so the search must include inactive
    // objects.
    static SorvelLogoFade* Logo() { return engine::FindObjectOfType<SorvelLogoFade>(true); }
};

TEST_F(SorvelLogoFadeTest, TheLogoGrowsThenFadesAfterOneSecondAndIsGoneAfterTwo) {
    ASSERT_NE(Logo(), nullptr);
    engine::Image* image = Logo()->img_SorvelLogo.Get();
    engine::CanvasGroup* group = Logo()->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "no fade in the first second";
    EXPECT_GT(image->transform()->localScale().x, 1.5f);
    StepSeconds(0.6f);
    EXPECT_TRUE(Logo()->isFadeOut);
    EXPECT_LT(group->alpha, 0.6f);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_NEAR(image->transform()->localScale().x, SorvelLogoFade::kScale, 1e-3f);
    EXPECT_TRUE(Logo()->gameObject()->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(Logo()->gameObject()->activeSelf()) << "gone at 2 s, whatever its alpha";
    EXPECT_FALSE(Logo()->isFadeOut);
}

}  // namespace
}  // namespace gg
