/*
 * Feeds touches straight into the static Input class and checks what a game reads back frame by
 * frame. Fed changes become visible at the next BeginFrame, which also ages the earlier ones:
 * Began and Moved turn Stationary, and Ended drops out.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public testsupport::EngineTest {};

TEST_F(InputTest, TouchesCountEveryFingerDownOrJustLiftedInIdOrder) {
    Input::FeedTouchDown(3, {30, 30});
    Input::FeedTouchDown(0, {10, 10});
    Input::FeedTouchMove(7, {70, 70});  // not touching: nothing to move
    // Finger ids run from 0 to kMaxTouches - 1; the ids on either side are ignored, so only
    // fingers 3 and 0 count.
    Input::FeedTouchDown(Input::kMaxTouches, {1, 1});
    Input::FeedTouchDown(-1, {1, 1});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 10, 0})) << "finger 0 is the primary pointer";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Input::FeedTouchMove(3, {35, 30});
    Input::FeedTouchUp(0, {10, 10});
    Input::BeginFrame();
    // Finger 0 has been lifted but stays listed for this one frame, so that its end can be seen.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Touch moved = Input::GetTouch(1);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.deltaPosition, (Vector2{5, 0}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // An index outside the list gives a placeholder touch with finger id -1 instead of failing.
    Touch none = Input::GetTouch(1);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_EQ(none.phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
}

TEST_F(InputTest, AFingerTappedBetweenFramesStillShowsItsPressThenItsLift) {
    Input::FeedTouchDown(2, {5, 5});
    Input::FeedTouchUp(2, {5, 5});
    // Press and lift both arrived before this frame. The press is shown now and the lift held back
    // for the next one, otherwise the tap would be lost.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    PointerSample p;
    EXPECT_FALSE(Input::GetPointer(2, p)) << "a lifted finger is gone";
    EXPECT_TRUE(Input::GetPointer(0, p)) << "the mouse's pointer always reports";
    EXPECT_FALSE(p.present) << "but points nowhere until fed";
}

}  // namespace
