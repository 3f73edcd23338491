/*
 * Holds the process-wide pause, focus and quit state and passes changes on to the subscribers of
 * two static events and to the current engine, if there is one. For focus and quit the subscribers
 * hear first, then the engine. The flags change at fixed points between these calls, which decides
 * what a callback reads.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <string_view>

#include "engine/loop/Engine.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
Event<bool>& FocusEvent() {
    static Event<bool> e;
    return e;
}
Event<>& QuitEvent() {
    static Event<> e;
    return e;
}
}  // namespace

std::filesystem::path Application::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "grillguard";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "grillguard";
    return std::filesystem::current_path() / "grillguard-data";
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Application.OpenURL: {}", url);
}

int Application::targetFrameRate() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->targetFrameRate : -1;
}

void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::CurrentOrNull()) e->targetFrameRate = fps;
}

void Application::Pause() {
    if (paused_) return;
    // Set before the callbacks, so pause callbacks read isPaused() as true while isFocused() is
    // still unchanged. It also makes a second Pause, even one made from a callback, return at
    // once.
    paused_ = true;
    if (Engine* e = Engine::CurrentOrNull()) e->SendApplicationPause(true);
    focused_ = false;
    Lifecycle::RaiseGuarded(FocusEvent(), "focusChanged", "Application", false);
    if (Engine* e = Engine::CurrentOrNull()) e->SendApplicationFocus(false);
}

void Application::Resume() {
    if (!paused_) return;
    // The reverse order of Pause: focus callbacks still find isPaused() true, and it turns false
    // just before the pause(false) send.
    focused_ = true;
    Lifecycle::RaiseGuarded(FocusEvent(), "focusChanged", "Application", true);
    if (Engine* e = Engine::CurrentOrNull()) e->SendApplicationFocus(true);
    paused_ = false;
    if (Engine* e = Engine::CurrentOrNull()) e->SendApplicationPause(false);
}

void Application::RequestQuitFromPlatform() {
    Lifecycle::RaiseGuarded(QuitEvent(), "quitting", "Application");
    if (Engine* e = Engine::CurrentOrNull()) e->SendApplicationQuit();
    quitRequested_ = true;
}

Event<bool>& Application::focusChanged() {
    return FocusEvent();
}
Event<>& Application::quitting() {
    return QuitEvent();
}

SystemLanguage Application::systemLanguage() {
    // The first variable that is set and not empty decides, whatever it parses to; the later ones
    // are then not tried.
    for (const char* var : {"GG_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(var); value && *value) return ParseSystemLanguage(value);
    return SystemLanguage::Unknown;
}

// The platform, the data path and the subscribers of both events stay as they are.
void Application::Reset() {
    focused_ = true;
    paused_ = false;
    quitRequested_ = false;
    const char* offline = std::getenv("GG_OFFLINE");
    // Only the exact text "1" means offline; "true" or "01" leaves the network reachable.
    reachability_ = offline && std::string_view(offline) == "1" ? NetworkReachability::NotReachable
                                                                : NetworkReachability::ReachableViaLocalAreaNetwork;
    JavaBridge::ResetToDesktop();
    Analytics::Clear();
    AdvertStandIn::Reset();
}

}  // namespace engine
