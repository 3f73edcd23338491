/*
 * Runs the start-up calls in Awake of the first SorvelRec to register, then counts the launch in a
 * delayed routine that may ask for a rating. SorvelRec and QuorbitAppRate share one StartState,
 * which holds the instance, the platform flag and both counters. QuorbitAppRate::Init has to run
 * before ShowRateApp, which reads the flag.
 */
#include "sdk/SorvelRec.h"

#include "core/RunState.h"
#include "data/XPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "sdk/GameAdManager.h"
#include "sdk/GameRuntime.h"
#include "sdk/QBAppState.h"

namespace gg {

namespace {
struct StartState {
    engine::Ref<SorvelRec> rec;
    int appStartTimes = 0;
    bool isPCEditor = false;
    int rateAsks = 0;
};
StartState& State() {
    return RunState<StartState>();
}
}  // namespace

SorvelRec* SorvelRec::Instance() {
    if (SorvelRec* rec = State().rec.Get()) return rec;
    if (SorvelRec* found = engine::FindObjectOfType<SorvelRec>()) return found;
    engine::Log::Error("SorvelRec is nothing");
    return nullptr;
}

int SorvelRec::app_start_times() {
    return State().appStartTimes;
}

void SorvelRec::OnGameRefocused() {
    ++count;
    // The first refocus is only counted; the second sets isShownAd, which nothing here clears
    // again.
    if (count > 1 && !isShownAd) isShownAd = true;
}

void SorvelRec::Awake() {
    StartState& s = State();
    // A second instance removes its own object and returns before any start-up call, so these run
    // once while the first is alive.
    if (SorvelRec* registered = s.rec.Get(); registered && registered != this) {
        engine::Destroy(gameObject());
        return;
    }
    s.rec = this;
    engine::DontDestroyOnLoad(gameObject());
    GameRuntime::InitAllSystem();
    XPlayerPrefs::Init();
    QuorbitAppRate::Init();
    QBAppState::Instance()->Initialize();
    // The listener captures a Ref instead of this, so a call after the object is gone does
    // nothing.
    engine::Ref<SorvelRec> self(this);
    QBAppState::Instance()->BindEvent_OnGameIsFocused(
        [self] {
            if (SorvelRec* rec = self.Get()) rec->OnGameRefocused();
        },
        "SorvelRec->OnGameRefocused");
    GameAdManager::Instance()->Init();
    StartCoroutine(RatingRoutine());
    engine::Log::Debug("SorvelRec: log output {}", LogON ? "on" : "off");
}

void SorvelRec::OnDestroy() {
    // A duplicate on its way out must not unregister the instance that stays.
    if (State().rec.Get() == this) State().rec.Reset();
}

engine::Routine SorvelRec::RatingRoutine() {
    // A launch without a connection is not counted: the stored number stays and app_start_times()
    // remains 0.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) co_return;
    co_await engine::WaitForSeconds{kRatingDelay};
    const int n = XPlayerPrefs::GetInt(kStartTimesKey, 0);
    State().appStartTimes = n + 1;
    // n counts the earlier starts: a stored 2 makes this the third start, which asks and stores 3,
    // while a stored 5 no longer asks.
    if (n >= 2 && n <= 4) QuorbitAppRate::ShowRateApp();
    XPlayerPrefs::SetInt(kStartTimesKey, n + 1);
    XPlayerPrefs::Save();
    engine::Log::Info("app start times {}", n + 1);
}

void QuorbitAppRate::Init() {
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android) {
        setRemindInterval();
        return;
    }
    if (platform != engine::RuntimePlatform::IPhonePlayer) State().isPCEditor = true;
}

void QuorbitAppRate::setRemindInterval() {
    engine::Log::Debug("{}.with(activity).setRemindInterval(1)", JAVA_CLASS);
}

bool QuorbitAppRate::isPCEditor() {
    return State().isPCEditor;
}

int QuorbitAppRate::askedThisLaunch() {
    return State().rateAsks;
}

void QuorbitAppRate::ShowRateApp() {
    // Counted before the platform check, so askedThisLaunch() rises on desktop as well.
    ++State().rateAsks;
    if (State().isPCEditor) {
        // No rating dialog on this platform: the request is only logged.
        engine::Log::Info("Show RateApp (no rating dialog on this platform)");
        return;
    }
    engine::Log::Info("Show RateApp");
}

void QuorbitAppRate::AppGoesToBackground(bool) {
    engine::Log::Debug("AppGoesToBackground");
}

void QuorbitAppRate::OnApplicationPause(bool paused) {
    isPause = paused;
    AppGoesToBackground(paused);
}

void QuorbitAppRate::OnApplicationFocus(bool focused) {
    isFocus = focused;
    // Negated because losing the focus is what counts as going to the background.
    AppGoesToBackground(!focused);
}

}  // namespace gg
