/*
 * Follows a pointer from press to release and checks which objects hear of it, in which order, and
 * when a click or a drag results. Helpers feed the input and step frames, recorders on the images
 * append to a shared list, and the tests compare that list or count button clicks. A press leads
 * to a click if it is released on the same target, or to a drag once it has moved far enough, and
 * a drag takes the click away. Later tests cover buttons: interactability, listeners, selection
 * and objects destroyed in the middle of a press.
 */
#include <stdexcept>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::Recorder;
using uitest::UITest;

namespace {

using Strings = std::vector<std::string>;

// Two recorded images, a at x 0..100 and b at x 200..300, with a gap between them. Points outside
// both, such as those at y 350 or above, leave the list untouched.
class PointerEventsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        a = MakeImage("a", canvas->transform(), 0, 0, 100, 100)->gameObject();
        b = MakeImage("b", canvas->transform(), 200, 0, 100, 100)->gameObject();
        Record(a);
        Record(b);
    }
    Canvas* canvas = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(PointerEventsTest, ClickNeedsDownAndUpOnTheSameTarget) {
    Click({50, 50});
    // The init event belongs to the press, not to the drag: it arrives right after the down even
    // when no drag follows.
    EXPECT_EQ(events, (Strings{"down:a", "init:a", "up:a", "click:a"}));

    events.clear();
    PointerDown({50, 50});
    PointerMove({55, 50});  // under the drag threshold
    PointerUp({250, 50});   // released over b: no drag begins on the release frame, and neither is clicked
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:a"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:b"), 0);
    EXPECT_EQ(events.front(), "down:a");
}

// Uses buttons instead of recorders. They stand at y 300..400, clear of a and b, with first at x
// 0..100 and second at x 120..220.
TEST_F(PointerEventsTest, ReleasingOverAnotherButtonDoesNotClickEither) {
    Canvas* c = MakeCanvas("Buttons", 1);
    auto* first = MakeImage("first", c->transform(), 0, 300, 100, 100)->gameObject()->AddComponent<Button>();
    auto* second = MakeImage("second", c->transform(), 120, 300, 100, 100)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    first->onClick.AddListener([&] { ++clicks; });
    second->onClick.AddListener([&] { ++clicks; });
    PointerDown({50, 350});
    // A 3 px wobble is still a press, so this release clicks.
    PointerMove({53, 350});
    PointerUp({53, 350});
    EXPECT_EQ(clicks, 1);
    PointerDown({50, 350});
    // The release at x 170 is over second, but the press was on first; the count staying at 1
    // shows that neither ran.
    PointerUp({170, 350});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, TapBetweenTwoFramesStillClicks) {
    // Both changes arrive before a frame runs. The press is handled in the first frame and the
    // release is held for the second; merging them would lose a quick tap on a slow frame.
    Input::FeedPointerDown({50, 50});
    Input::FeedPointerUp({50, 50});
    StepFrame();
    EXPECT_EQ(events, (Strings{"down:a", "init:a"}));
    StepFrame();
    EXPECT_EQ(events, (Strings{"down:a", "init:a", "up:a", "click:a"}));
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndEndsWithADropOnWhatIsBelow) {
    PointerDown({50, 50});
    PointerMove({55, 52});  // about 5 px: still a press
    EXPECT_EQ(events, (Strings{"down:a", "init:a"}));
    PointerMove({62, 50});  // 12 px from the press
    // The drag begins and its first movement is delivered in the same frame.
    EXPECT_EQ(events, (Strings{"down:a", "init:a", "begin:a", "drag:a"}));
    PointerMove({150, 50});
    auto* rec = a->GetComponent<Recorder>();
    // The delta is measured from the previous frame, 150 - 62 = 88, while the press position stays
    // where the press began.
    EXPECT_EQ(rec->lastDelta, (Vector2{88, 0}));
    EXPECT_EQ(rec->lastPressPosition, (Vector2{50, 50}));
    PointerUp({250, 50});
    // The release frame still delivers its movement to the drag, then ends it over b.
    EXPECT_EQ(events,
              (Strings{"down:a", "init:a", "begin:a", "drag:a", "drag:a", "drag:a", "up:a", "drop:b", "end:a"}));
    EXPECT_EQ(rec->lastCurrentHit.Get(), b);  // the object under the pointer at the end
}

TEST_F(PointerEventsTest, DraggedObjectThatStopsBlockingRevealsWhatIsUnderIt) {
    // The pattern of dragged items: during the drag the item lets rays through, so the end sees the drop target.
    auto* group = a->AddComponent<CanvasGroup>();
    // First among its siblings, b is drawn before a and so lies behind it; the press still lands
    // on a.
    b->transform()->SetAsFirstSibling();
    RT(b)->SetAnchoredPosition({0, 0});  // b lies under a
    PointerDown({50, 50});
    // Has to come after the press: with rays let through any earlier, b would have been pressed
    // instead and a would not be dragged.
    group->blocksRaycasts = false;
    PointerMove({70, 50});
    PointerUp({70, 50});
    EXPECT_EQ(a->GetComponent<Recorder>()->lastCurrentHit.Get(), b);
    EXPECT_NE(std::find(events.begin(), events.end(), "drop:b"), events.end());
}

/// A press handler without a drag handler inside a drag handler: a drag moves to the parent and cancels the press.
class PressOnly : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Must be set before the first press. It points at the fixture's list, so the child's calls
    // are interleaved with those of the parent's recorder.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down:child"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up:child"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click:child"); }
};

// Each event looks for its own handler, going up from the object hit. The down stops at the child,
// but the child cannot be dragged, so init goes to a.
TEST_F(PointerEventsTest, DragOfAParentCancelsTheChildsPress) {
    Image* child = MakeImage("child", a->transform(), 10, 10, 50, 50);
    child->gameObject()->AddComponent<PressOnly>()->log = &events;
    PointerDown({30, 30});
    PointerMove({30, 60});
    PointerMove({30, 70});
    PointerUp({30, 70});
    // The child gets its up as soon as the drag begins, before the first drag event, and no click
    // follows. The release is at the same point as the last move, so it adds no third drag; y 70
    // is past the child's top at 60, so the drop lands on a itself.
    EXPECT_EQ(events, (Strings{"down:child", "init:a", "begin:a", "up:child", "drag:a", "drag:a", "drop:a", "end:a"}));
}

// One row of the button test: three switches that must all be on for a click to run onClick, and
// the count expected after one click.
struct InteractCase {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    bool buttonEnabled;
    int expectedClicks;
};

class ButtonClickTest : public UITest, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(ButtonClickTest, OnlyInteractableEnabledButtonsRunOnClick) {
    const InteractCase& p = GetParam();
    Canvas* c = MakeCanvas();
    GameObject* panel = MakeRect("panel", c->transform(), 0, 0, 200, 200);
    // The group sits on the parent, so its switch has to reach the button through the hierarchy.
    panel->AddComponent<CanvasGroup>()->interactable = p.groupInteractable;
    auto* button = MakeImage("button", panel->transform(), 0, 0, 100, 100)->gameObject()->AddComponent<Button>();
    button->interactable = p.buttonInteractable;
    button->SetEnabled(p.buttonEnabled);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({50, 50});
    EXPECT_EQ(clicks, p.expectedClicks);
}

// The first row has everything on and the others turn off one switch each, so a failure points at
// one cause. The names become part of the test names, so they must be unique and contain just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickTest,
                         ::testing::Values(InteractCase{"interactable", true, true, true, 1},
                                           InteractCase{"notInteractable", false, true, true, 0},
                                           InteractCase{"groupNotInteractable", true, false, true, 0},
                                           InteractCase{"disabled", true, true, false, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PointerEventsTest, NonInteractableButtonIsTintedAndStillTakesThePress) {
    auto* button = a->AddComponent<Button>();
    button->interactable = false;
    // The tint is applied during a frame, not when the field is assigned, so a frame must run
    // before the renderer is read; the same holds after switching back.
    StepFrame();
    EXPECT_EQ(a->GetComponent<Image>()->canvasRenderer().GetAlpha(), 0.5f);
    Click({50, 50});
    EXPECT_EQ(events.front(), "down:a");  // the press does not fall through to what is behind
    button->interactable = true;
    StepFrame();
    EXPECT_EQ(a->GetComponent<Image>()->canvasRenderer().GetColor(), Color::white());
}

TEST_F(PointerEventsTest, ListenersCanBeRemovedByTokenOrAllAtOnce) {
    auto* button = a->AddComponent<Button>();
    int first = 0, second = 0;
    // The token is the handle for taking out this one listener later; the second is added without
    // keeping one.
    EventToken t = button->onClick.AddListener([&] { ++first; });
    button->onClick.AddListener([&] { ++second; });
    Click({50, 50});
    button->onClick.RemoveListener(t);
    Click({50, 50});
    EXPECT_EQ(first, 1);
    // Second heard both clicks, first only the one before its removal. The third click, after
    // everything is removed, changes neither.
    EXPECT_EQ(second, 2);
    button->onClick.RemoveAllListeners();
    Click({50, 50});
    EXPECT_EQ(second, 2);
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
}

TEST_F(PointerEventsTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    auto* button = a->AddComponent<Button>();
    int ran = 0;
    // Added first, so that ran reaching 1 proves the exception did not stop the listeners behind
    // it.
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.AddListener([&] { ++ran; });
    // Has to exist before the click, or the error would be logged with nothing capturing it.
    LogCapture capture;
    Click({50, 50});
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains("listener broke", LogLevel::Error));
}

class DestroyOnDown : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    int clicks = 0;
    // Destroys the object from inside its own press handler, while the event system is still
    // working on that press.
    void OnPointerDown(PointerEventData&) override { Destroy(gameObject()); }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(PointerEventsTest, ObjectDestroyedDuringItsPressGetsNothingMore) {
    Image* doomed = MakeImage("doomed", canvas->transform(), 400, 400, 50, 50);
    doomed->gameObject()->AddComponent<DestroyOnDown>();
    // Becomes false once the object is gone, so the test can ask without touching a dead pointer.
    Ref<GameObject> ref(doomed->gameObject());
    PointerDown({420, 420});
    EXPECT_FALSE(ref);
    // The move and the release stay inside the area the object used to cover, where a remembered
    // target would be called again.
    PointerMove({440, 440});
    PointerUp({440, 440});
    StepFrame();
    EXPECT_FALSE(EventSystem::current()->pointerEventData().pointerPress);
}

TEST_F(PointerEventsTest, PressingASelectableSelectsItAndPressingElsewhereClearsIt) {
    auto* button = a->AddComponent<Button>();
    Click({50, 50});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), a);
    EXPECT_TRUE(button->IsSelected());
    // Nothing lies at this point; pressing empty space clears the selection instead of keeping the
    // last one.
    Click({500, 900});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->IsSelected());
}

}  // namespace
