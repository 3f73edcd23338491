// A drop icon's flight: a short arc to one side, a wait, a fade, then away; goods without an icon leave at once.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/ZombieDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

// Follows one drop icon through its flight, stepping time past the end of one stage after another
// and reading the flags, position and alpha. SetDrop picks the sprite from the goods' id and
// starts the flight from where the icon stands, so the position has to be set before it is called.
class ZombieDropItemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        icon = engine::GameObject::Create("Icon");
        icon->transform()->SetPosition({1, 2, 0});
        drop = icon->AddComponent<ZombieDropItem>();
        drop->itemIcon = icon->AddComponent<engine::SpriteRenderer>();
        drop->itemSpriteList = {"Money", "Diamond", "M1", "M2", "M3"};
    }
    engine::GameObject* icon = nullptr;
    ZombieDropItem* drop = nullptr;
};

TEST_F(ZombieDropItemTest, OnlyMoneyDiamondsAndTheMaterialsHaveIcons) {
    EXPECT_EQ(drop->GetIconSprite(40001), "Money");
    EXPECT_EQ(drop->GetIconSprite(40005), "M3");
    // The ids on either side of the range 40001 to 40005 have no sprite, and SetDrop switches such
    // an icon off at once.
    for (int id : {40000, 40006, 40007, 41011}) EXPECT_EQ(drop->GetIconSprite(id), "") << id;
    drop->SetDrop(40006);
    EXPECT_FALSE(icon->activeSelf()) << "experience shows no icon";
}

TEST_F(ZombieDropItemTest, TheIconArcsToOneSideWaitsFadesAndGoes) {
    drop->SetDrop(40002);
    EXPECT_EQ(drop->itemIcon->sprite, "Diamond");
    // The icon starts at x = 1 and may go left or right, so only the distance is checked. It lands
    // 0.1 below its starting height of 2.
    const float d = std::fabs(drop->targetPosition.x - 1);
    EXPECT_GE(d, 0.2f);
    EXPECT_LE(d, 0.3f);
    EXPECT_FLOAT_EQ(drop->targetPosition.y, 1.9f);
    StepSeconds(drop->throwDuration + 0.05f);
    EXPECT_NEAR(icon->transform()->position().x, drop->targetPosition.x, 1e-4f);
    EXPECT_NEAR(icon->transform()->position().y, 1.9f, 1e-4f);
    EXPECT_FALSE(drop->isStartFade) << "it rests a moment first";
    StepSeconds(ZombieDropItem::kFadeDelay);
    EXPECT_TRUE(drop->isStartFade);
    StepSeconds(drop->startFadeDuration / 2);
    // The fade began slightly before this half was stepped, so alpha is only roughly 0.5 and the
    // bounds are wide.
    EXPECT_GT(drop->itemIcon->color.a, 0.2f);
    EXPECT_LT(drop->itemIcon->color.a, 0.8f);
    StepSeconds(drop->startFadeDuration / 2 + 0.05f);
    EXPECT_EQ(drop->itemIcon->color.a, 0);
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(ZombieDropItemTest, AReusedIconStartsAFreshFlight) {
    drop->SetDrop(40001);
    StepSeconds(drop->throwDuration + 0.1f);
    icon->transform()->SetPosition({0, 0, 0});
    drop->SetDrop(40003);
    // The first flight landed before the second began, so its wait would have run out within this
    // step. The second icon has yet to finish its throw and wait.
    StepSeconds(ZombieDropItem::kFadeDelay);
    EXPECT_FALSE(drop->isStartFade) << "the first flight's wait does not cut the second short";
    EXPECT_EQ(drop->itemIcon->color.a, 1);
}

}  // namespace
}  // namespace gg
