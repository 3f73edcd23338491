/*
 * Translates SDL events into calls on engine::Input and engine::Application. Dispatch sorts each
 * event by type, hands finger events to Finger, and sends pointer positions through ToScreen
 * before feeding them. The feed carries two pieces of state between events: the last known window
 * size, which ToScreen and Finger read, and the table that ties SDL finger ids to small touch
 * numbers. A size change therefore has to be dispatched before the pointer events that follow it,
 * or these are placed by the old size.
 */
#include "app/SdlEvents.h"

#include "engine/platform/Application.h"
#include "engine/render/WindowFit.h"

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
    // SDL's digit codes are the consecutive ASCII characters, so the offset from SDLK_0 picks the
    // engine's key: SDLK_3 gives Alpha0 + 3. This needs the engine's ten digit codes to stay
    // consecutive too.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    return KeyCode::None;
}

void SdlEventFeed::SetWindowSize(int width, int height) {
    windowW_ = width;
    windowH_ = height;
}

engine::Vector2 SdlEventFeed::ToScreen(float x, float y) const {
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    // Until both window dimensions are known and positive, the frame is taken to fill a window of
    // exactly the screen's size, which also keeps a zero size out of FrameInWindow.
    const engine::Rect frame = windowW_ > 0 && windowH_ > 0
                                   ? engine::FrameInWindow(sw, sh, windowW_, windowH_)
                                   : engine::Rect{0, 0, static_cast<float>(sw), static_cast<float>(sh)};
    return engine::WindowToScreen({x, y}, frame, sw, sh);
}

SdlEventResult SdlEventFeed::Finger(const SDL_TouchFingerEvent& e) {
    using engine::Input;
    // A touchpad's fingers are not points on the window. (SDL knows its devices only while video runs.)
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_TouchDeviceType type = SDL_GetTouchDeviceType(e.touchId);
        if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return SdlEventResult::Ignored;
    }
    // The index in fingers_ is the touch number given to the engine. SDL's own id can be any large
    // value, so it is only ever compared, never used as an index. A second down for a finger
    // already in the table keeps its number.
    int id = -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].sdl == e.fingerId) id = static_cast<int>(i);
    if (e.type == SDL_FINGERDOWN && id < 0) {
        // The lowest free number, as a phone numbers its fingers.
        for (std::size_t i = 0; i < fingers_.size() && id < 0; ++i)
            if (!fingers_[i].used) {
                // With fingers 0 and 1 down, lifting 0 frees its slot, so the next finger to land
                // becomes 0 again while the other one stays 1.
                fingers_[i] = {true, e.fingerId};
                id = static_cast<int>(i);
            }
    }
    if (id < 0) return SdlEventResult::Ignored;  // a finger beyond the tenth, or one that was never down
    // SDL gives finger positions as fractions of the window, 0 and 1 being its first and last pixel.
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    // The window's own size is used here, not the frame's, because the fractions span the whole
    // window. At a width of 1080, x = 0.5 becomes 539.5 and x = 1 becomes 1079, the last pixel.
    const float ww = static_cast<float>(windowW_ > 0 ? windowW_ : sw),
                wh = static_cast<float>(windowH_ > 0 ? windowH_ : sh);
    engine::Vector2 p = ToScreen(e.x * (ww - 1), e.y * (wh - 1));
    if (e.type == SDL_FINGERDOWN) {
        Input::FeedTouchDown(id, p);
    } else if (e.type == SDL_FINGERMOTION) {
        Input::FeedTouchMove(id, p);
    } else {
        // Dispatch passes on just the down, motion and up types, so this branch is the up. The
        // slot is released only after the engine has been told, as the number may go to another
        // finger from then on.
        Input::FeedTouchUp(id, p);
        fingers_[static_cast<std::size_t>(id)].used = false;
    }
    return SdlEventResult::Handled;
}

SdlEventResult SdlEventFeed::Dispatch(const SDL_Event& e) {
    using engine::Input;
    switch (e.type) {
        case SDL_QUIT:
            return SdlEventResult::Quit;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return SdlEventResult::Quit;
                // SDL sends this event for resizes made by the program as well as by the user, so
                // it is the only size event needed; SDL_WINDOWEVENT_RESIZED falls to the default.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SetWindowSize(e.window.data1, e.window.data2);
                    return SdlEventResult::Handled;
                // Minimising a window can raise both of these events, so Pause may be called twice
                // in a row, and Resume likewise on the way back.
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
            if (e.motion.which == SDL_TOUCH_MOUSEID) return SdlEventResult::Ignored;  // the finger events carry it
            Input::FeedPointer(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return SdlEventResult::Handled;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                return SdlEventResult::Ignored;
            Input::FeedPointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return SdlEventResult::Handled;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                return SdlEventResult::Ignored;
            Input::FeedPointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return SdlEventResult::Handled;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Finger(e.tfinger);
        case SDL_MOUSEWHEEL: {
            float steps = static_cast<float>(e.wheel.y);
            // SDL negates the wheel values when the system's scrolling direction is flipped.
            // Turning them back gives the engine one convention: a flipped y of -1 is fed as +1.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            Input::FeedScroll(steps);
            return SdlEventResult::Handled;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key keeps producing key-down events marked as repeats. Dropping them means
            // the engine sees one down per press.
            if (e.key.repeat) return SdlEventResult::Ignored;
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            // Keys missing from KeyFromSdl stop here, so the engine is never fed KeyCode::None.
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
