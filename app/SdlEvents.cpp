#include "app/SdlEvents.h"

#include "engine/platform/Application.h"

namespace gg::app {

using engine::KeyCode;

KeyCode KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back button
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F3:
            return KeyCode::F3;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        default:
            break;
    }
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    return KeyCode::None;
}

namespace {
engine::Vector2 Pointer(int x, int y, int screenHeight) {
    // SDL counts rows from the top; the engine's screen points start at the bottom left.
    return {static_cast<float>(x), static_cast<float>(screenHeight - 1 - y)};
}
}  // namespace

SdlEventResult DispatchSdlEvent(const SDL_Event& e, int screenHeight) {
    using engine::Input;
    switch (e.type) {
        case SDL_QUIT:
            return SdlEventResult::Quit;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return SdlEventResult::Quit;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine::Application::Pause();
                    return SdlEventResult::Handled;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    engine::Application::Resume();
                    return SdlEventResult::Handled;
                default:
                    return SdlEventResult::Ignored;
            }
        case SDL_MOUSEMOTION:
            Input::FeedPointer(Pointer(e.motion.x, e.motion.y, screenHeight));
            return SdlEventResult::Handled;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return SdlEventResult::Ignored;
            Input::FeedPointerDown(Pointer(e.button.x, e.button.y, screenHeight));
            return SdlEventResult::Handled;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return SdlEventResult::Ignored;
            Input::FeedPointerUp(Pointer(e.button.x, e.button.y, screenHeight));
            return SdlEventResult::Handled;
        case SDL_MOUSEWHEEL: {
            float steps = static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            Input::FeedScroll(steps);
            return SdlEventResult::Handled;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return SdlEventResult::Ignored;
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            if (k == KeyCode::None) return SdlEventResult::Ignored;
            if (e.type == SDL_KEYDOWN)
                Input::FeedKeyDown(k);
            else
                Input::FeedKeyUp(k);
            return SdlEventResult::Handled;
        }
        default:
            return SdlEventResult::Ignored;
    }
}

}  // namespace gg::app
