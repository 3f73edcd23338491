#include "app/AppRunner.h"

#include "engine/platform/MediaLibraries.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "app/InputScriptHook.h"
#include "app/SdlEvents.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/KillSwitch.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "scenes/Game.h"

namespace gg::app {

namespace {

volatile std::sig_atomic_t g_signalled = 0;

extern "C" void OnSignal(int) {
    g_signalled = 1;
}

// The longest real frame the engine is given: a stall (a debugger, a dragged window) must not turn into a jump.
constexpr double kMaxRealFrame = 0.25;

class Run {
public:
    explicit Run(const AppOptions& o) : o_(o) {}

    int Execute();

private:
    bool LastFrame(double dt) const {
        if (o_.frames && done_ + 1 >= *o_.frames) return true;
        if (o_.seconds) {
            if (windowed_) return elapsed_ + dt >= *o_.seconds - 1e-9;
            return done_ + 1 >= FramesFor(*o_.seconds, o_.dt);
        }
        return false;
    }
    bool LimitReached() const {
        return (o_.frames && done_ >= *o_.frames) ||
               (o_.seconds && (windowed_ ? elapsed_ >= *o_.seconds - 1e-9 : done_ >= FramesFor(*o_.seconds, o_.dt)));
    }
    void Step(engine::Engine& engine, double dt) {
        if (feed_) feed_(static_cast<float>(elapsed_ + dt));
        if (LastFrame(dt) && !o_.screenshot.empty()) ArmScreenshot();
        // The engine guards every callback; what still escapes is logged, and the run goes on with the next frame.
        try {
            engine.Frame(static_cast<float>(dt));
        } catch (const std::exception& e) {
            engine::Log::Error("frame {} failed: {}", done_ + 1, e.what());
        } catch (...) {
            engine::Log::Error("frame {} failed", done_ + 1);
        }
        ++done_;
        elapsed_ += dt;
        if (!windowed_) engine::KillSwitch::FrameEnded();
    }
    // Installs the drawing backend kept aside for the screenshot (a headless run draws no other frame) and asks
    // for the next frame to be written.
    void ArmScreenshot() {
        engine::RenderSystem& render = engine::RenderSystem::Current();
        if (shotBackend_) render.SetBackend(std::move(shotBackend_));
        render.RequestScreenshot(o_.screenshot);
    }
    void SendQuit() {
        if (quitSent_) return;
        quitSent_ = true;
        engine::Application::RequestQuitFromPlatform();
    }
    bool ShouldStop() {
        if (g_signalled) {
            engine::Log::Info("Signal received: quitting");
            return true;
        }
        return quitSent_ || engine::Application::quitRequested() || LimitReached();
    }
    void RunHeadless(engine::Engine& engine);
    bool ArmKillSwitch();
    void RunWindowed(engine::Engine& engine);

    const AppOptions& o_;
    bool windowed_ = false;
    bool quitSent_ = false;
    long done_ = 0;
    double elapsed_ = 0;
    InputFeed feed_;
    SdlEventFeed events_;
    std::unique_ptr<engine::IRenderBackend> shotBackend_;
};

// The kill test's hooks act only in headless runs: a window's frames are not the fixed, repeatable ones it counts.
bool Run::ArmKillSwitch() {
    engine::KillSwitch::Reset();
    if (o_.killAt.empty() && o_.saveTrace.empty()) return true;
    if (windowed_) {
        engine::Log::Warn("--kill-at and --save-trace act only in headless runs; ignored");
        return true;
    }
    if (!o_.saveTrace.empty() && !engine::KillSwitch::SetTrace(o_.saveTrace)) {
        engine::Log::Error("--save-trace {}: cannot write it", o_.saveTrace.string());
        return false;
    }
    if (!o_.killAt.empty() && !engine::KillSwitch::Arm(o_.killAt)) {
        engine::Log::Error("--kill-at {}: not frame:K, save:K or save:S:K", o_.killAt);
        return false;
    }
    return true;
}

void Run::RunHeadless(engine::Engine& engine) {
    while (!ShouldStop()) Step(engine, o_.dt);
}

void Run::RunWindowed(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::time_point due = start;  // when the next frame should begin
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (events_.Dispatch(e) == SdlEventResult::Quit) SendQuit();
        if (ShouldStop()) break;
        if (engine::Application::isPaused()) {
            // A paused application gets no frames, as on a phone in the background; time away is not a frame.
            SDL_WaitEventTimeout(nullptr, 100);
            last = due = Clock::now();
            continue;
        }
        Clock::time_point frameStart = Clock::now();
        double dt = std::clamp(std::chrono::duration<double>(frameStart - last).count(), 0.0, kMaxRealFrame);
        last = frameStart;
        engine.SetRealtime(std::chrono::duration<double>(frameStart - start).count());
        Step(engine, dt);

        int fps = engine::Application::targetFrameRate();
        if (fps <= 0) fps = 60;
        // Due times advance by whole periods, so sleep overshoot does not lower the rate; a frame that ran long
        // starts the schedule again instead of rushing to catch up.
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        due += period;
        Clock::time_point now = Clock::now();
        if (due < now - period) due = now;
        std::this_thread::sleep_until(due);
    }
}

int Run::Execute() {
    engine::Log::SetLevel(engine::Log::ParseLevel(o_.logLevel));
    std::error_code ec;
    if (!std::filesystem::is_directory(o_.assetsDir, ec))
        engine::Log::Warn("Assets folder {} not found: sprites draw as magenta boxes", o_.assetsDir.string());
    windowed_ = !o_.headless && DisplayAvailable();

    engine::Screen::SetResolution(o_.width, o_.height);
    engine::EngineConfig config;
    config.dataDir = o_.dataDir;
    config.assetsDir = o_.assetsDir;
    config.seed = o_.seed;
    config.headless = !windowed_;
    // Before anything slow: a signal during start-up still ends the run the way a quit does.
    struct SignalGuard {
        void (*previousInt)(int) = std::signal(SIGINT, OnSignal);
        void (*previousTerm)(int) = std::signal(SIGTERM, OnSignal);
        ~SignalGuard() {
            std::signal(SIGINT, previousInt);
            std::signal(SIGTERM, previousTerm);
        }
    } signals;
    // Ends the trace after the engine is gone, so the saves of its shutdown are in it.
    struct KillSwitchEnd {
        ~KillSwitchEnd() {
            engine::KillSwitch::Finish();
            engine::KillSwitch::Reset();
        }
    } killSwitchEnd;
    if (!ArmKillSwitch()) return 2;
    // A scripted headless run reads the calendar the tests' engines read, still at one moment, so a script recorded
    // in a test replays the same game here; the clock goes back after the engine is gone.
    struct ScriptClock {
        explicit ScriptClock(bool on) : on_(on) {
            if (on_) engine::Clock::Set(std::make_shared<engine::FakeClock>());
        }
        ~ScriptClock() {
            if (on_) engine::Clock::Set(nullptr);
        }
        bool on_;
    } scriptClock(!windowed_ && !o_.input.empty());
    engine::Engine engine(config);
    // After the engine: its start puts the advert mode back to the environment's.
    if (o_.adverts) engine::AdvertStandIn::Set(*o_.adverts);
    engine::Log::Info("grillguard starting ({}, data in {})", windowed_ ? "window" : "headless",
                      engine.config().dataDir.string());

    if (!o_.input.empty()) {
        if (!InputScriptReader()) {
            engine::Log::Error("--input {}: this build has no reader for input scripts", o_.input.string());
            return 2;
        }
        if (!std::filesystem::is_regular_file(o_.input, ec)) {
            engine::Log::Error("--input {}: no such file", o_.input.string());
            return 2;
        }
        feed_ = InputScriptReader()(o_.input);
        if (!feed_) {
            engine::Log::Error("--input {}: the script could not be read", o_.input.string());
            return 2;
        }
    }

    engine::RenderSystem& render = engine::RenderSystem::Current();
    if (windowed_ || !o_.screenshot.empty()) {
        engine::SdlBackendOptions bo;
        bo.width = o_.width;
        bo.height = o_.height;
        bo.offscreen = !windowed_;
        bo.fitToDisplay = windowed_;
        bo.pictureFont = engine::PictureFont::DefaultPath();
        auto backend = engine::SdlRenderBackend::Create(bo);
        if (!backend && windowed_) {
            engine::Log::Warn("No window could be opened: running headless");
            windowed_ = false;
            bo.offscreen = true;
            if (!o_.screenshot.empty()) backend = engine::SdlRenderBackend::Create(bo);
        }
        if (backend) {
            engine::PixelRect window = backend->windowSize();
            events_.SetWindowSize(window.w, window.h);
        }
        // The software renderer costs far more than a frame of play: a headless run draws only the frame its
        // screenshot keeps. Nothing the game does depends on whether a frame was drawn.
        if (!windowed_ && !o_.renderEveryFrame)
            shotBackend_ = std::move(backend);
        else if (backend)
            render.SetBackend(std::move(backend));
    }

    if (!o_.navBake.empty()) engine::NavMeshStore::SetRecording(true);
    RegisterGame();
    if (engine::SceneManager::sceneCountInBuildSettings() > 0) engine::SceneManager::LoadScene(0);

    if (windowed_)
        RunWindowed(engine);
    else
        RunHeadless(engine);

    // A run that ended early (the game quit, the window closed, a signal) still shows its final state.
    if (!o_.screenshot.empty() && !render.lastScreenshotWritten()) {
        ArmScreenshot();
        render.RenderNow();
    }
    SendQuit();
    engine::Log::Info("grillguard stopping after {} frames ({:.3f} s, {} drawn)", done_, elapsed_,
                      render.framesDrawn());
    if (!o_.navBake.empty()) {
        engine::NavMeshStore::SetRecording(false);
        if (!engine::NavMeshStore::WriteRecorded(o_.navBake)) {
            engine::Log::Error("--nav-bake {}: the store could not be written", o_.navBake.string());
            return 1;
        }
    }
    if (!o_.screenshot.empty() && !render.lastScreenshotWritten().value_or(false)) return 1;
    return 0;
}

}  // namespace

int RunApp(const AppOptions& options) {
    g_signalled = 0;
    Run run(options);
    return run.Execute();
}

}  // namespace gg::app
