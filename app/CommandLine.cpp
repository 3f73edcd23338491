#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "app/AppOptions.h"

namespace gg::app {

std::filesystem::path DefaultAssetsDir() {
#ifdef GG_DEFAULT_ASSETS
    std::error_code ec;
    if (std::filesystem::is_directory(GG_DEFAULT_ASSETS, ec)) return GG_DEFAULT_ASSETS;
#endif
    return std::filesystem::current_path() / "assets";
}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

long FramesFor(double seconds, float dt) {
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // The same rounding as the engine's HeadlessRunner::StepSeconds.
    return static_cast<long>(std::ceil(seconds / dt - 1e-4));
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    AppOptions o;
    CLI::App app{"Grill & Guard: an idle restaurant with a zombie-defence battle mode", "grillguard"};
    std::string dataDir, assetsDir, screenshot, input;
    double seconds = 0;
    long frames = 0;
    app.add_flag("--headless", o.headless, "Run without a window, with a fixed frame time");
    app.add_option("--data-dir", dataDir, "Where preferences and saves live");
    app.add_option("--assets", assetsDir, "The assets folder (default: the one built in, else ./assets)");
    // Checked as text: the unsigned conversion alone would wrap "-5" around.
    app.add_option("--seed", o.seed, "Seed of the random generator (0: from the clock)")->check(CLI::NonNegativeNumber);
    app.add_option("--dt", o.dt, "Seconds per frame of a headless run")->check(CLI::Range(1e-4, 1.0));
    auto* secondsOpt =
        app.add_option("--seconds", seconds, "Stop after this many seconds")->check(CLI::Range(0.0, 1e7));
    auto* framesOpt =
        app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(0L, 1L << 40));
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    app.add_option("--input", input, "A scripted input file");
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "warning", "error", "off"}));
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, app.exit(e)};
    }
    o.dataDir = dataDir;
    o.assetsDir = assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(assetsDir);
    o.screenshot = screenshot;
    o.input = input;
    if (secondsOpt->count()) o.seconds = seconds;
    if (framesOpt->count()) o.frames = frames;
    return {o, 0};
}

}  // namespace gg::app
