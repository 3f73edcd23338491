// Rects follow their parent's rect at the next UI pass even on frames with no pointer (no raycast walks the canvas
// then): every way of changing a parent's rect, the rects above it, or a rect's parent must reach the rect.
#include <functional>

#include "engine/platform/Application.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

struct Nest {
    GameObject* outer;  // 300 x 200 in the middle of the canvas
    GameObject* panel;  // stretched over outer, 10 px in
    GameObject* badge;  // 20 x 20, its centre 10 px in from panel's top-right corner
    GameObject* other;  // 100 x 100 at the canvas's lower left
};

RectTransform* R(GameObject* go) {
    return AsRect(go->transform());
}

struct CatchUpCase {
    const char* name;
    std::function<void(Nest&)> change;
};

class RectCatchUpTest : public UITest, public ::testing::WithParamInterface<CatchUpCase> {
protected:
    Nest Build() {
        Canvas* c = MakeCanvas();
        Nest n{};
        n.outer = ui::CreateUIObject("outer", c->transform());
        RT(n.outer)->SetSizeDelta({300, 200});
        n.panel = ui::CreateUIObject("panel", n.outer->transform());
        RT(n.panel)->SetAnchors({0, 0}, {1, 1});
        RT(n.panel)->SetSizeDelta({-20, -20});
        n.badge = ui::CreateUIObject("badge", n.panel->transform());
        RT(n.badge)->SetAnchors({1, 1}, {1, 1});
        RT(n.badge)->SetSizeDelta({20, 20});
        RT(n.badge)->SetAnchoredPosition({-10, -10});
        n.other = MakeRect("other", c->transform(), 0, 0, 100, 100);
        return n;
    }
    // What the badge's world place is once brought into agreement, next to what the frame left it at.
    static void ExpectCaughtUp(GameObject* badge, const Vector3& before) {
        const Vector3 seen = badge->transform()->position();
        RT(badge)->ForceUpdateRectTransforms();
        EXPECT_EQ(seen, badge->transform()->position()) << "the frame left the badge where its old parent rect had it";
        EXPECT_NE(seen, before) << "the case moves the badge";
        EXPECT_EQ(RT(badge)->anchoredPosition(), (Vector2{-10, -10}));
    }
};

TEST_P(RectCatchUpTest, ARectFollowsItsParentByTheNextFrame) {
    Nest n = Build();
    StepFrame();
    StepFrame();
    const Vector3 before = n.badge->transform()->position();
    GetParam().change(n);
    StepFrame();
    ExpectCaughtUp(n.badge, before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RectCatchUpTest,
    ::testing::Values(
        CatchUpCase{"StretchedParentsParentResized",
                    [](Nest& n) {
                        R(n.outer)->SetSizeDelta({400, 300});
                    }},
        CatchUpCase{"ParentResized",
                    [](Nest& n) {
                        R(n.panel)->SetSizeDelta({-60, -60});
                    }},
        CatchUpCase{"ParentPivot",
                    [](Nest& n) {
                        R(n.panel)->SetPivot({0, 0});
                    }},
        CatchUpCase{"ParentAnchors",
                    [](Nest& n) {
                        R(n.panel)->SetAnchors({0, 0}, {0.5f, 1});
                    }},
        CatchUpCase{"ParentOffsetMax",
                    [](Nest& n) {
                        R(n.panel)->SetOffsetMax({-40, -40});
                    }},
        CatchUpCase{"ParentSizeWithAnchors",
                    [](Nest& n) { R(n.panel)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100); }},
        CatchUpCase{"ParentInset",
                    [](Nest& n) { R(n.panel)->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 120); }},
        CatchUpCase{"StretchedParentMovedUnderAnother",
                    [](Nest& n) { n.panel->transform()->SetParent(n.other->transform(), false); }},
        CatchUpCase{"NewParentKeepingLocalValues",
                    [](Nest& n) { n.badge->transform()->SetParent(n.other->transform(), false); }},
        CatchUpCase{"ScreenResized", [](Nest&) { Screen::SetResolution(600, 1000); }}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return std::string(info.param.name); });

TEST_F(RectCatchUpTest, AHiddenRectCatchesUpWhenShownAgainstTheRectItThenHas) {
    Nest n = Build();
    StepFrame();
    const Vector3 before = n.badge->transform()->position();
    n.badge->SetActive(false);
    RT(n.panel)->SetSizeDelta({-60, -60});
    StepFrame();
    EXPECT_EQ(n.badge->transform()->position(), before) << "a hidden rect is not walked";
    RT(n.outer)->SetSizeDelta({500, 300});
    StepFrame();
    n.badge->SetActive(true);
    StepFrame();
    ExpectCaughtUp(n.badge, before);
}

}  // namespace
