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
};

TEST_F(SdlEventsTest, TheLeftButtonIsTheTouchPointerWithABottomLeftOrigin) {
    EXPECT_EQ(DispatchSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0), 960), SdlEventResult::Handled);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 959, 0})) << "the top row is y = height - 1";
    DispatchSdlEvent(Mouse(SDL_MOUSEMOTION, 30, 959), 960);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 0, 0}));
    DispatchSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 30, 959), 960);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(DispatchSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 960), SdlEventResult::Ignored);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlEventsTest, KeysMapAndRepeatsAreIgnored) {
    DispatchSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), 960);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(DispatchSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), 960), SdlEventResult::Ignored);
    DispatchSdlEvent(Key(SDL_KEYUP, SDLK_ESCAPE), 960);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(KeyFromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape) << "the phone's back button";
    EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(KeyFromSdl(SDLK_q), KeyCode::None);
}

TEST_F(SdlEventsTest, FocusAndMinimisePauseAndResume) {
    struct Recorder : Behaviour {
        std::vector<std::string> calls;
        void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "unpause"); }
        void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    };
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    StepFrame();
    DispatchSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), 960);
    EXPECT_TRUE(Application::isPaused());
    DispatchSdlEvent(Window(SDL_WINDOWEVENT_MINIMIZED), 960);  // already paused: no second event
    DispatchSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), 960);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(r->calls, (std::vector<std::string>{"pause", "blur", "focus", "unpause"}));
}

TEST_F(SdlEventsTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(DispatchSdlEvent(quit, 960), SdlEventResult::Quit);
    EXPECT_EQ(DispatchSdlEvent(Window(SDL_WINDOWEVENT_CLOSE), 960), SdlEventResult::Quit);
    EXPECT_FALSE(Application::quitRequested()) << "the runner sends the quit, once";
}

}  // namespace
