// The skin list as a carousel: the list eases onto the skin in front, and a drag to either end picks the first or the
// last skin.
#include "flow/ScrollViewController.h"

#include <gtest/gtest.h>

#include "data/save/SkinSave.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinPanel.h"

using namespace engine;

namespace gg {
namespace {

class ScrollViewControllerTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        skins = SkinSave::Instance()->skinManager.Get();
        ASSERT_NE(skins, nullptr);
        skins->OpenSkinPanel();
        StepFrames(10);
        controller = FindObjectOfType<ScrollViewController>();
        ASSERT_NE(controller, nullptr);
        view = controller->scrollRect.Get();
        ASSERT_NE(view, nullptr);
    }
    SkinPanel* Panel() const { return skins->skinPanel.Get(); }

    SkinManager* skins = nullptr;
    ScrollViewController* controller = nullptr;
    ScrollRect* view = nullptr;
};

TEST_F(ScrollViewControllerTest, TheListOpensOnTheSavedSkinAndSnapsToTheSkinInFront) {
    EXPECT_EQ(skins->scrollRect.Get(), view);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0, 1e-3f);
    // Let go between skins 4 and 5: the list eases onto skin 4 within a few frames.
    view->SetHorizontalNormalizedPosition(0.35f);
    StepFrames(10);
    EXPECT_EQ(skins->skinIndex, 4);
    EXPECT_EQ(Panel()->selectedSkin, 4);
    EXPECT_EQ(Panel()->skinNameKey, "1005");
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.30772f, 1e-3f);
}

TEST_F(ScrollViewControllerTest, DraggingToEitherEndPicksTheFirstOrTheLastSkin) {
    PointerEventData drag;
    controller->OnBeginDrag(drag);
    controller->OnBeginDrag(drag);
    view->SetHorizontalNormalizedPosition(1);
    StepFrames(2);
    EXPECT_EQ(Panel()->selectedSkin, 13);
    EXPECT_EQ(Panel()->skinNameKey, "1014");
    // During the drag the list is not eased.
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 1, 1e-3f);
    view->SetHorizontalNormalizedPosition(0.02f);
    StepFrames(2);
    EXPECT_EQ(Panel()->selectedSkin, 0);
    controller->OnEndDrag(drag);
    view->SetHorizontalNormalizedPosition(0.6f);
    StepFrames(10);
    EXPECT_EQ(skins->skinIndex, 8);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.61535f, 1e-3f);
}

}  // namespace
}  // namespace gg
