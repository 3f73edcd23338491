#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

/// Moves the view from LateUpdate, the last game phase before the UI events.
class LateScroller : public Behaviour {
public:
    Ref<ScrollRect> target;
    float value = -1;
    void LateUpdate() override {
        if (value >= 0 && target) target->SetVerticalNormalizedPosition(value);
        value = -1;
    }
};

class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Canvas* c = MakeCanvas();
        // A 200 x 200 view at (100, 100) over a 200 x 1000 column anchored to its top.
        GameObject* view = MakeRect("Scroll View", c->transform(), 100, 100, 200, 200);
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        GameObject* content = ui::CreateUIObject("Content", view->transform());
        RectTransform* crt = RT(content);
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0, 1});
        crt->SetSizeDelta({0, 1000});
        crt->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = crt;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        scroll->onValueChanged.AddListener([this](Vector2 v) { reports.push_back(v); });
        StepFrame();  // the first pass reports once
        ASSERT_EQ(reports.size(), 1u);
        reports.clear();
    }
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> reports;
};

TEST_F(ScrollRectTest, SettersReportOnceAFrameAfterLateUpdateWithTheLastValue) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVerticalNormalizedPosition(0.2f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(reports.empty());  // never from inside the setter
    EXPECT_NEAR(RT(scroll->content.Get())->anchoredPosition().y, 800.0f, 1e-3f);
    StepFrame();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].y, 0.0f, 1e-5f);
    StepFrame();
    EXPECT_EQ(reports.size(), 1u);  // nothing moved: nothing to report

    auto* late = GameObject::Create("late")->AddComponent<LateScroller>();
    late->target = scroll;
    late->value = 0.75f;
    StepFrame();  // set in LateUpdate, heard in the same frame's UI pass
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[1].y, 0.75f, 1e-5f);
}

TEST_F(ScrollRectTest, AListenerThatMovesTheViewIsHeardOnTheNextFrame) {
    int calls = 0;
    scroll->onValueChanged.AddListener([&](Vector2 v) {
        ++calls;
        if (v.y < 0.5f) scroll->SetVerticalNormalizedPosition(1.0f);  // a snap back
    });
    scroll->SetVerticalNormalizedPosition(0.1f);
    StepFrame();
    EXPECT_EQ(calls, 1);
    StepFrame();
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(reports.back().y, 1.0f, 1e-5f);
    StepFrames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(ScrollRectTest, NormalizedPositionsFollowTheHiddenLength) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // top
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(RT(scroll->content.Get())->anchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    // The content is as wide as the view: nothing is hidden horizontally.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-5f);
    EXPECT_EQ(RT(scroll->content.Get())->anchoredPosition().x, 0.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentOnTheScrollingAxisOnlyAndStopsAtTheEnds) {
    RectTransform* content = RT(scroll->content.Get());
    PointerDown({200, 150});
    PointerMove({200, 165});  // past the threshold: the drag starts here
    PointerMove({260, 215});  // 50 px further up, and sideways
    EXPECT_NEAR(content->anchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    PointerUp({260, 215});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 50.0f / 800.0f, 1e-4f);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().y, 1.0f - 50.0f / 800.0f, 1e-4f);

    PointerDown({200, 250});
    PointerMove({200, 235});
    PointerMove({200, 100});  // pulling the top down past its end
    PointerUp({200, 100});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);

    scroll->vertical = false;
    PointerDown({200, 150});
    PointerMove({200, 165});
    PointerMove({200, 215});
    PointerUp({200, 215});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticViewSpringsBackAfterAnOverscroll) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    RectTransform* content = RT(scroll->content.Get());
    PointerDown({200, 250});
    PointerMove({200, 235});
    PointerMove({200, 135});
    EXPECT_LT(content->anchoredPosition().y, -1.0f);  // pulled 100 px past the top, with resistance
    EXPECT_GT(content->anchoredPosition().y, -100.0f);
    PointerUp({200, 135});
    StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, WheelScrollsByTheSensitivity) {
    scroll->scrollSensitivity = 30;
    Input::FeedPointer({200, 200});
    Input::FeedScroll(-2);  // two steps towards the user: further down the list
    StepFrame();
    EXPECT_NEAR(RT(scroll->content.Get())->anchoredPosition().y, 60.0f, 1e-3f);
}

}  // namespace
