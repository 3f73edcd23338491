#pragma once
// The command line of the grillguard program and the run it describes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/AdvertStandIn.h"

namespace gg::app {

/// A scripted run's seed unless `--seed` says otherwise: the tests' engines use it too, so a script recorded in a
/// test replays the same game in the program.
inline constexpr std::uint64_t kScriptSeed = 12345;

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;     // empty: the platform default
    std::filesystem::path assetsDir;   // empty: DefaultAssetsDir()
    std::uint64_t seed = 0;            // 0: seeded from the clock (kScriptSeed when a script is given)
    float dt = 1.0f / 60.0f;           // seconds per headless frame
    std::optional<double> seconds;     // stop after this much unscaled time
    std::optional<long> frames;        // stop after this many frames
    std::filesystem::path screenshot;  // PNG of the last frame
    std::filesystem::path input;       // scripted input
    std::string logLevel = "info";
    int width = 540;
    int height = 960;
    /// A headless run draws every frame, not only the one its screenshot keeps (no flag: tests compare the two).
    bool renderEveryFrame = false;
    /// How the desktop advert stand-in answers (`--adverts`); empty: GG_ADVERTS or at once with success.
    std::optional<engine::AdvertStandIn::Setting> adverts;
    /// Hidden, headless only (engine/platform/KillSwitch.h): "frame:K", "save:K" or "save:S:K" ends the process with
    /// SIGKILL there; the trace file receives what each save wrote.
    std::string killAt;
    std::filesystem::path saveTrace;
    /// Hidden: every navigation mesh the run builds is added to this store file at the end (tools/navbake).
    std::filesystem::path navBake;
};

struct ParseResult {
    std::optional<AppOptions> options;  // empty: exit at once with exitCode (help, version, bad arguments)
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The assets folder built in at compile time when it exists, else ./assets.
std::filesystem::path DefaultAssetsDir();
/// True when DISPLAY or WAYLAND_DISPLAY names a display.
bool DisplayAvailable();
/// The number of frames of `dt` seconds a headless run of `seconds` takes (the last frame reaches or passes it).
long FramesFor(double seconds, float dt);

}  // namespace gg::app
