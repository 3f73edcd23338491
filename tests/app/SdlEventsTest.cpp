/*
 * Feeds hand-built SDL events to an SdlEventFeed and checks what the engine's input and pause
 * state become. A test sends events through Dispatch, which answers Handled, Ignored or Quit, then
 * calls Input::BeginFrame, and only then reads Input, because the checks look at the frame just
 * begun. Mouse positions go in as window pixels and finger positions as fractions, both from the
 * top left, and come back in a 540 x 960 screen with its origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "app/SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace gg::app;

namespace {

class SdlEventsTest : public testsupport::EngineTest {
protected:
    // SDL_Event is a union, so the coordinates go into the member that belongs to the type; button
    // is unused for motion. The zeroed start leaves `which` at 0, so the event does not pass for
    // SDL's mouse copy of a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    // data1 and data2 stay 0, so a size change has to be built by hand.
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    // x and y are fractions of the window from 0 to 1, not pixels, and id is SDL's own number,
    // which may be any value.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Pairs each touch number with its phase in index order, so one comparison checks the count,
    // the numbering and the phases.
    static std::vector<std::pair<int, TouchPhase>> Touches() {
        std::vector<std::pair<int, TouchPhase>> out;
        for (int i = 0; i < Input::touchCount(); ++i)
            out.emplace_back(Input::GetTouch(i).fingerId, Input::GetTouch(i).phase);
        return out;
    }

    SdlEventFeed feed;
};

TEST_F(SdlEventsTest, TheLeftButtonIsTheTouchPointerWithABottomLeftOrigin) {
    // No window size has been set, so window pixels map one to one and only y is flipped: 959 - 0
    // = 959.
    EXPECT_EQ(feed.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0)), SdlEventResult::Handled);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 959, 0})) << "the top row is y = height - 1";
    feed.Dispatch(Mouse(SDL_MOUSEMOTION, 30, 959));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 0, 0}));
    feed.Dispatch(Mouse(SDL_MOUSEBUTTONUP, 30, 959));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(feed.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)), SdlEventResult::Ignored);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlEventsTest, AScaledWindowGivesTheGameItsOwnPixels) {
    // 540 x 960 shown in a 450 x 800 window (5/6), then in a wider 600 x 800 one: 450 x 800 centred, 75 px bars.
    feed.SetWindowSize(450, 800);
    feed.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 225, 400));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 225 x 540 / 450 = 270 across; 400 x 960 / 800 = 480 down, and 959 - 480 = 479 from the
    // bottom.
    EXPECT_EQ(Input::mousePosition(), (Vector3{270, 479, 0}));
    feed.Dispatch(Mouse(SDL_MOUSEMOTION, 0, 0));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{0, 959, 0}));

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 600;
    resized.window.data2 = 800;
    feed.Dispatch(resized);
    // The height limits the scale to 5/6, so the picture is 450 wide with (600 - 450) / 2 = 75 on
    // each side. Window x 300 is 225 inside the picture, which is 270 again.
    feed.Dispatch(Mouse(SDL_MOUSEMOTION, 75 + 225, 400));
    Input::BeginFrame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{270, 479, 0})) << "the bar on the left is not part of the screen";
}

TEST_F(SdlEventsTest, FingersAreNumberedTouchesAndTheFirstDrivesThePrimaryPointer) {
    feed.SetWindowSize(540, 960);
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(feed.Dispatch(synthetic), SdlEventResult::Ignored) << "SDL's mouse copy of a touch";

    EXPECT_EQ(feed.Dispatch(Finger(SDL_FINGERDOWN, 777, 0.5f, 0.0f)), SdlEventResult::Handled);
    feed.Dispatch(Finger(SDL_FINGERDOWN, 31, 0.0f, 1.0f));
    Input::BeginFrame();
    EXPECT_EQ(Touches(), (std::vector<std::pair<int, TouchPhase>>{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "finger 0 is the primary pointer";
    // The expected values fit a fraction times the last pixel index: 0.5 x 539 = 269.5, and 1.0
    // gives 539 further down, still on the screen.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{269.5f, 959}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{0, 0}));

    // The first finger lifts while the second moves; a new finger takes the free number 0.
    feed.Dispatch(Finger(SDL_FINGERUP, 777, 0.5f, 0.0f));
    feed.Dispatch(Finger(SDL_FINGERMOTION, 31, 0.5f, 1.0f));
    Input::BeginFrame();
    // A lifted finger keeps its number for the frame that reports Ended; the number is free for a
    // new finger after that.
    EXPECT_EQ(Touches(), (std::vector<std::pair<int, TouchPhase>>{{0, TouchPhase::Ended}, {1, TouchPhase::Moved}}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    feed.Dispatch(Finger(SDL_FINGERDOWN, 9, 1.0f, 1.0f));
    Input::BeginFrame();
    EXPECT_EQ(Touches(),
              (std::vector<std::pair<int, TouchPhase>>{{0, TouchPhase::Began}, {1, TouchPhase::Stationary}}));
    // Finger 9 got number 0 while finger 31 kept number 1, so a touch number does not change while
    // its finger stays down.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{539, 0}));
    EXPECT_EQ(feed.Dispatch(Finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f)), SdlEventResult::Ignored)
        << "a finger that was never down";
}

TEST_F(SdlEventsTest, KeysMapAndRepeatsAreIgnored) {
    feed.Dispatch(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // A held key makes SDL send more key-down events with repeat set; those must not count as new
    // presses.
    EXPECT_EQ(feed.Dispatch(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)), SdlEventResult::Ignored);
    feed.Dispatch(Key(SDL_KEYUP, SDLK_ESCAPE));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(KeyFromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape) << "the phone's back button";
    EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(KeyFromSdl(SDLK_q), KeyCode::None);
}

TEST_F(SdlEventsTest, FocusAndMinimisePauseAndResume) {
    // Writes both callbacks to one list, so their order relative to each other can be checked.
    struct Recorder : Behaviour {
        std::vector<std::string> calls;
        void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "unpause"); }
        void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    };
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    StepFrame();
    feed.Dispatch(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Application::isPaused());
    feed.Dispatch(Window(SDL_WINDOWEVENT_MINIMIZED));  // already paused: no second event
    feed.Dispatch(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(Application::isPaused());
    // The order is mirrored: pause comes before blur on the way out, and focus before unpause on
    // the way back.
    EXPECT_EQ(r->calls, (std::vector<std::string>{"pause", "blur", "focus", "unpause"}));
}

TEST_F(SdlEventsTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed.Dispatch(quit), SdlEventResult::Quit);
    EXPECT_EQ(feed.Dispatch(Window(SDL_WINDOWEVENT_CLOSE)), SdlEventResult::Quit);
    EXPECT_FALSE(Application::quitRequested()) << "the runner sends the quit, once";
}

}  // namespace
