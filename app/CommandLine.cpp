/*
 * Turns the argument vector into an AppOptions, or into an exit code when there is nothing to run.
 * Checks attached to the options run inside CLI11's parse, so the code after it converts text that
 * has already been accepted. Options whose absence matters, or whose field is a path, are parsed
 * into locals first and copied over at the end. The small helpers above the parser supply the
 * assets folder, the display test and the frame count, which the runner uses as well.
 */
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "app/AppOptions.h"
#include "engine/platform/KillSwitch.h"

namespace gg::app {

std::filesystem::path DefaultAssetsDir() {
#ifdef GG_DEFAULT_ASSETS
    // The error_code overload reports a missing or unreadable folder as false instead of throwing,
    // so the lookup falls through to the working directory.
    std::error_code ec;
    if (std::filesystem::is_directory(GG_DEFAULT_ASSETS, ec)) return GG_DEFAULT_ASSETS;
#endif
    return std::filesystem::current_path() / "assets";
}

bool DisplayAvailable() {
    // A variable that is set but empty counts as no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

long FramesFor(double seconds, float dt) {
    // Written as negated comparisons so that NaN also ends here. Zero frames means the run's limit
    // is reached before its first step.
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // The same rounding as the engine's HeadlessRunner::StepSeconds.
    return static_cast<long>(std::ceil(seconds / dt - 1e-4));
}

namespace {

// CLI11's own range check lets NaN through (every comparison with it is false), so numbers are checked here.
CLI::Validator FiniteNumber(double min, double max, bool minIncluded) {
    std::string range = fmt::format("{}{} - {}]", minIncluded ? "[" : "(", min, max);
    // Captures by value: the validator runs during the parse, after this function's parameters are
    // gone. An empty result string means the text is accepted.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            bool ok = CLI::detail::lexical_cast(text, v) && std::isfinite(v) && v <= max &&
                      (minIncluded ? v >= min : v > min);
            return ok ? std::string() : fmt::format("{} is not a finite number in {}", text, range);
        },
        range);
}

// Read as text: the unsigned conversion alone would wrap "-5" around and clip what does not fit.
std::optional<std::uint64_t> ReadSeed(const std::string& text) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // All three tests are needed: "12x" converts without an error but stops before the end of the
    // text, while "-5" and values above 64 bits set the error code.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    AppOptions o;
    CLI::App app{"Grill & Guard: an idle restaurant with a zombie-defence battle mode", "grillguard"};
    std::string dataDir, assetsDir, screenshot, input, seed;
    double seconds = 0;
    long frames = 0;
    app.add_flag("--headless", o.headless, "Run without a window, with a fixed frame time");
    app.add_option("--data-dir", dataDir, "Where preferences and saves live");
    app.add_option("--assets", assetsDir, "The assets folder (default: the one built in, else ./assets)");
    app.add_option("--seed", seed,
                   "Seed of the random generator (0: from the clock; with --input the default is fixed)")
        ->type_name("UINT64")
        ->check(CLI::Validator(
            [](std::string& text) {
                return ReadSeed(text) ? std::string()
                                      : text + " is not a whole number from 0 to " +
                                            std::to_string(std::numeric_limits<std::uint64_t>::max());
            },
            "0 - 2^64-1"));
    app.add_option("--dt", o.dt, "Seconds per frame of a headless run")->check(FiniteNumber(1e-4, 1.0, true));
    auto* secondsOpt =
        app.add_option("--seconds", seconds, "Stop after this many seconds")->check(FiniteNumber(0.0, 1e7, false));
    auto* framesOpt =
        app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(1L, 1L << 40));
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    app.add_option("--input", input, "A scripted input file");
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "warning", "error", "off"}));
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    std::string adverts;
    auto* advertsOpt =
        app.add_option("--adverts", adverts, "How adverts answer: succeed, fail, never or late:N (frames)")
            ->check(CLI::Validator(
                [](std::string& text) {
                    return engine::AdvertStandIn::Parse(text)
                               ? std::string()
                               : text + " is not succeed, fail, never or late:N with N at least 1";
                },
                "MODE"));
    // Test hooks, out of the help: kill moments and the save trace of the kill test.
    std::string saveTrace;
    app.add_option("--kill-at", o.killAt)
        ->group("")
        ->check(CLI::Validator(
            [](std::string& text) {
                return engine::KillSwitch::IsSpec(text)
                           ? std::string()
                           : "--kill-at " + text + " is not frame:K, save:K or save:S:K (S, K >= 1)";
            },
            "MOMENT"));
    app.add_option("--save-trace", saveTrace)->group("");
    std::string navBake;
    app.add_option("--nav-bake", navBake)->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives here too, as an exception whose exit code is 0; exit() prints the help or
        // the error message and returns the code.
        return {std::nullopt, app.exit(e)};
    }
    // The option's check refuses empty text, so an empty string means --seed was not given. An
    // explicit "--seed 0" takes this branch and stays 0 even with --input.
    if (!seed.empty())
        o.seed = *ReadSeed(seed);
    else if (!input.empty())
        o.seed = kScriptSeed;
    o.dataDir = dataDir;
    o.assetsDir = assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(assetsDir);
    o.screenshot = screenshot;
    o.input = input;
    o.saveTrace = saveTrace;
    o.navBake = navBake;
    // The count, not the value, tells whether a limit was given; an optional left empty means no
    // limit.
    if (secondsOpt->count()) o.seconds = seconds;
    if (framesOpt->count()) o.frames = frames;
    if (advertsOpt->count()) o.adverts = engine::AdvertStandIn::Parse(adverts);
    return {o, 0};
}

}  // namespace gg::app
