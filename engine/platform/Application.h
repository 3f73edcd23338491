#pragma once
// Application: the platform as game code sees it: where data lives, what platform this is, and the pause / focus /
// quit events the runner sends (the desktop sends focus(false) after pause(true) and focus(true) before pause(false)).
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static RuntimePlatform platform() { return platform_; }
    /// Tests may pretend to be another platform.
    static void SetPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isMobilePlatform() {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }

    /// `--data-dir`, else $XDG_DATA_HOME/grillguard, else ~/.local/share/grillguard.
    static std::filesystem::path DefaultDataDir();
    static const std::filesystem::path& persistentDataPath() { return dataDir_; }
    static void SetPersistentDataPath(std::filesystem::path p) { dataDir_ = std::move(p); }
    static std::string version() { return "1.0.0"; }
    static std::string productName() { return "Grill & Guard"; }
    static std::string identifier() { return "com.grillguard.game"; }

    /// The device language: GG_LANGUAGE when set, else the first set of LC_ALL, LC_MESSAGES and LANG
    /// (read at each call; see SystemLanguage.h for the mapping).
    static SystemLanguage systemLanguage();

    /// Reachable over the local network unless set otherwise, or unless GG_OFFLINE=1 at engine start.
    static NetworkReachability internetReachability() { return reachability_; }
    /// Tests and the debug tools switch the network off and on.
    static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }

    static bool isFocused() { return focused_; }
    static bool isPaused() { return paused_; }
    /// Asks the runner to stop after this frame; quit callbacks run before it stops.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void OpenURL(const std::string& url);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// The runner's calls: these send the events to every behaviour and update the state above.
    static void Pause();
    static void Resume();
    static void RequestQuitFromPlatform();
    static Event<bool>& focusChanged();
    static Event<>& quitting();

    /// Back to a fresh launch's state (the engine calls it when it starts): also the network setting, the desktop Java
    /// bridge, the analytics record and the advert stand-in's mode.
    static void Reset();

private:
    inline static RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    inline static std::filesystem::path dataDir_;
    inline static bool focused_ = true;
    inline static bool paused_ = false;
    inline static bool quitRequested_ = false;
    inline static NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int w, int h) {
        width_ = w > 0 ? w : width_;
        height_ = h > 0 ? h : height_;
    }
    static float dpi() { return 160.0f; }

private:
    // A phone held upright, scaled down to fit a desktop screen.
    inline static int width_ = 540;
    inline static int height_ = 960;
};

}  // namespace engine
