// Pointer enter and exit, and several pointers at once: the mouse hovers, fingers are over things only while they
// touch, and each finger has its own press, click and drag.
#include "engine/core/ObjectOps.h"
#include "engine/ui/Button.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

using Strings = std::vector<std::string>;

// Writes each enter and exit into a list shared by all the recorders of a test, so that the order
// between different objects can be compared, not just the counts. The list belongs to the fixture,
// and log must be set before the first event arrives.
class HoverRecorder : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    Strings* log = nullptr;
    void OnPointerEnter(PointerEventData& e) override { log->push_back("enter:" + name() + Id(e)); }
    void OnPointerExit(PointerEventData& e) override { log->push_back("exit:" + name() + Id(e)); }
    static std::string Id(const PointerEventData& e) {
        // The mouse and finger 0 both have id 0 and log the bare name; finger 1 logs as
        // "enter:c#1".
        return e.pointerId == 0 ? "" : "#" + std::to_string(e.pointerId);
    }
};

class PointerEnterExitTest : public UITest {
protected:
    // Builds a small tree in which a and b share a parent and c does not, so that a move can keep
    // the panel (a to b), keep just the canvas (panel to c) or leave everything. The canvas gets a
    // recorder too, to show that the chain reaches the root.
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        // panel (0..300 x 0..200) holds a (0..100) and b (200..300); c stands alone at 400..500.
        panel = MakeImage("panel", canvas->transform(), 0, 0, 300, 200)->gameObject();
        a = MakeImage("a", panel->transform(), 0, 0, 100, 100)->gameObject();
        b = MakeImage("b", panel->transform(), 200, 0, 100, 100)->gameObject();
        c = MakeImage("c", canvas->transform(), 400, 0, 100, 100)->gameObject();
        for (GameObject* go : {panel, a, b, c}) Hover(go);
        canvas->gameObject()->AddComponent<HoverRecorder>()->log = &events;
    }
    void Hover(GameObject* go) { go->AddComponent<HoverRecorder>()->log = &events; }
    // Feeds one touch change and runs one frame, so the events it causes are in the list on
    // return. Any other word feeds nothing but still steps the frame.
    void Touch(int id, const char* what, Vector2 p) {
        if (std::string(what) == "down") Input::FeedTouchDown(id, p);
        if (std::string(what) == "move") Input::FeedTouchMove(id, p);
        if (std::string(what) == "up") Input::FeedTouchUp(id, p);
        StepFrame();
    }
    Canvas* canvas = nullptr;
    GameObject *panel = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(PointerEnterExitTest, TheMouseEntersTheChainOfWhatItIsOverAndExitsWhatItLeaves) {
    PointerMove({50, 50});
    EXPECT_EQ(events, (Strings{"enter:a", "enter:panel", "enter:Canvas"})) << "child first, up to the root";
    events.clear();
    PointerMove({60, 50});
    EXPECT_TRUE(events.empty()) << "moving inside a sends nothing";
    // Both a and b are inside the panel, so the two chains differ only below it: the panel and the
    // canvas get neither an exit nor an enter.
    PointerMove({250, 50});
    EXPECT_EQ(events, (Strings{"exit:a", "enter:b"})) << "the parent is still under the pointer";
    events.clear();
    // At y 150 the pointer is above a and b, which end at 100, but still inside the panel, which
    // ends at 200.
    PointerMove({150, 150});  // the panel alone
    EXPECT_EQ(events, (Strings{"exit:b"}));
    events.clear();
    PointerMove({450, 50});
    EXPECT_EQ(events, (Strings{"exit:panel", "enter:c"}));
    events.clear();
    PointerMove({450, 500});  // nothing under the pointer
    // The canvas counts as entered only through a child that is hit, so leaving the last child
    // leaves the canvas as well.
    EXPECT_EQ(events, (Strings{"exit:c", "exit:Canvas"}));
    events.clear();
    PointerMove({450, 600});
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerEnterExitTest, ObjectsThatGoAwayUnderThePointerAreLeftSafely) {
    PointerMove({50, 50});
    events.clear();
    // Destroyed while the pointer rests on it, a must drop out of the remembered chain without
    // being called; the panel must stay in it so that its exit still comes later.
    Destroy(a);
    StepFrame();
    EXPECT_TRUE(events.empty()) << "the destroyed child hears nothing; the panel is still under the pointer";
    PointerMove({450, 50});
    EXPECT_EQ(events, (Strings{"exit:panel", "enter:c"}));
    events.clear();
    // A handler that destroys the next object of the chain does not stop the chain's other objects hearing.
    struct Destroyer : Behaviour, IPointerExitHandler {
        // A Ref rather than a raw pointer, since the target can be gone by the time it is read.
        Ref<GameObject> victim;
        void OnPointerExit(PointerEventData&) override { Destroy(victim.Get()); }
    };
    // Leaving c for empty space would normally send exit:c and then exit:Canvas. Destroying the
    // canvas during the first of these means the second has no receiver left.
    c->AddComponent<Destroyer>()->victim = canvas->gameObject();
    PointerMove({450, 500});
    EXPECT_EQ(events, (Strings{"exit:c"})) << "the canvas was destroyed before its turn";
}

TEST_F(PointerEnterExitTest, AFingerIsOverThingsOnlyWhileItTouches) {
    Touch(0, "down", {50, 50});
    EXPECT_EQ(events, (Strings{"enter:a", "enter:panel", "enter:Canvas"}));
    events.clear();
    Touch(0, "move", {250, 50});
    EXPECT_EQ(events, (Strings{"exit:a", "enter:b"}));
    events.clear();
    // The button is added after the finger went down on a, so the lift over b tests that hovering
    // a button is not enough for a click.
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Touch(0, "up", {250, 50});
    EXPECT_EQ(events, (Strings{"exit:b", "exit:panel", "exit:Canvas"})) << "the lift leaves everything";
    EXPECT_EQ(clicks, 0) << "no click: the press began on a";
    events.clear();
    StepFrame();
    EXPECT_TRUE(events.empty());
    // A tap: enter, then the click, then the exits.
    Input::FeedTouchDown(0, {250, 50});
    StepFrame();
    // This listener writes into the same list as the recorders, which lets one comparison prove
    // that the click comes before the exits.
    button->onClick.AddListener([&] { events.push_back("click"); });
    Input::FeedTouchUp(0, {250, 50});
    StepFrame();
    EXPECT_EQ(events,
              (Strings{"enter:b", "enter:panel", "enter:Canvas", "click", "exit:b", "exit:panel", "exit:Canvas"}));
}

TEST_F(PointerEnterExitTest, EachFingerHasItsOwnPressHoverAndClick) {
    int aClicks = 0, cClicks = 0;
    a->AddComponent<Button>()->onClick.AddListener([&] { ++aClicks; });
    c->AddComponent<Button>()->onClick.AddListener([&] { ++cClicks; });
    Touch(0, "down", {50, 50});
    // Clears finger 0's own entries, so that whatever follows belongs to finger 1.
    events.clear();
    Touch(1, "down", {450, 50});
    // Hover is kept per pointer: finger 0 is already over the canvas, yet finger 1 enters it on
    // its own account.
    EXPECT_EQ(events, (Strings{"enter:c#1", "enter:Canvas#1"})) << "the canvas hears of the second finger too";
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    EXPECT_EQ(EventSystem::current()->pointerEventData(1).pointerEnter.Get(), c);
    Touch(1, "up", {450, 50});
    EXPECT_EQ(cClicks, 1) << "finger 1 clicks c while finger 0 still holds a";
    EXPECT_EQ(aClicks, 0);
    // Touch has run just the one frame of the lift. The finger's hover answer lasts through that
    // frame and is gone after the next, so code that asks during the lift still gets the right
    // answer.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1)) << "in its lift frame the finger is still there";
    StepFrame();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(1)) << "a lifted finger is over nothing";
    Touch(0, "up", {50, 50});
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(cClicks, 1);
}

}  // namespace
