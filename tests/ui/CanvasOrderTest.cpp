// The order of the canvases is kept from frame to frame while nothing it depends on changes: each change of a
// canvas's settings or of the hierarchy must still reorder the pointer's hits at once.
#include <functional>

#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

// The two canvases carry faces of the same 200 x 200 size at the same place, so a hit at (150,
// 150) lies inside both and goes to whichever canvas sorts higher.
struct Pair {
    Canvas* low;   // sorting order 0
    Canvas* high;  // sorting order 1, on top at first
    GameObject* lowFace;
    GameObject* highFace;
};

struct OrderCase {
    const char* name;
    std::function<void(UITest&, Pair&)> change;  // the test as a UITest (TopHit through the cast below)
    bool lowOnTop;
};

// TopHit, Make and Face are public here because the case lambdas stand outside the class and reach
// the test through a reference.
class CanvasOrderTest : public UITest, public ::testing::WithParamInterface<OrderCase> {
public:
    using UITest::TopHit;
    Canvas* Make(const std::string& name, int order) { return MakeCanvas(name, order); }
    GameObject* Face(Canvas* c) {
        return MakeImage(c->name() + "Face", c->transform(), 100, 100, 200, 200)->gameObject();
    }
};

TEST_P(CanvasOrderTest, AChangeReordersTheHitsAtOnce) {
    Pair p{};
    p.low = Make("Low", 0);
    p.high = Make("High", 1);
    p.lowFace = Face(p.low);
    p.highFace = Face(p.high);
    StepFrame();
    ASSERT_EQ(TopHit({150, 150}), p.highFace);
    // A second frame passes with nothing changed, so the change below meets an order already kept
    // over from an earlier frame.
    StepFrame();
    ASSERT_EQ(TopHit({150, 150}), p.highFace);
    GetParam().change(*this, p);
    // Asked before another frame is stepped, so an order refreshed at the next frame alone would
    // fail. The same question after StepFrame checks that the new order lasts.
    EXPECT_EQ(TopHit({150, 150}), GetParam().lowOnTop ? p.lowFace : p.highFace);
    StepFrame();
    EXPECT_EQ(TopHit({150, 150}), GetParam().lowOnTop ? p.lowFace : p.highFace);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasOrderTest,
    ::testing::Values(
        OrderCase{"SortingOrderRaised", [](UITest&, Pair& p) { p.low->sortingOrder = 2; }, true},
        OrderCase{"TopSwitchedOff", [](UITest&, Pair& p) { p.high->SetEnabled(false); }, true},
        OrderCase{"TopDeactivated", [](UITest&, Pair& p) { p.high->gameObject()->SetActive(false); }, true},
        OrderCase{"TopMadeAWorldCanvasNoCameraSees",
                  [](UITest&, Pair& p) { p.high->renderMode = RenderMode::WorldSpace; }, true},
        OrderCase{"SameOrderThenLaterSiblingOnTop",
                  [](UITest&, Pair& p) {
                      // With both orders at 0 the place among the siblings decides, and the later
                      // sibling is on top.
                      p.high->sortingOrder = 0;
                      p.low->transform()->SetAsLastSibling();
                  },
                  true},
        OrderCase{"NestedInsideTheOtherWithoutItsOwnOrder",
                  [](UITest&, Pair& p) { p.low->transform()->SetParent(p.high->transform(), true); }, true},
        OrderCase{"HolderOfTheLowerMovedLast",
                  [](UITest& t, Pair& p) {
                      // Equal orders again, so hierarchy order decides. The holder goes first with
                      // the low canvas inside it, which leaves the high one on top until the
                      // holder itself moves.
                      p.high->sortingOrder = 0;
                      GameObject* holder = GameObject::Create("Holder");
                      holder->transform()->SetAsFirstSibling();
                      p.low->transform()->SetParent(holder->transform(), true);
                      // This hit test also makes an order exist for the holder's move to overturn;
                      // the low canvas's own place under its parent does not change after it.
                      EXPECT_EQ(static_cast<CanvasOrderTest&>(t).TopHit({150, 150}), p.highFace);
                      holder->transform()->SetAsLastSibling();  // the canvas is inside what moved
                  },
                  true},
        OrderCase{"NestedButSortingOnItsOwn",
                  [](UITest&, Pair& p) {
                      // The low canvas keeps its own order 0 against its parent's 1 and stays
                      // below. Without overrideSorting it would count as part of its parent and
                      // cover the face, as in the nested case above.
                      p.low->overrideSorting = true;
                      p.low->transform()->SetParent(p.high->transform(), true);
                  },
                  false}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
