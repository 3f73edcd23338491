/*
 * Keeps one nested pause state, and from it stops and restarts game time and sends the matching
 * audio events.
 */
#include "sdk/GameRuntime.h"

#include "core/EventBus.h"
#include "core/RunState.h"
#include "engine/time/Time.h"
#include "sdk/QuorbitTrackerMgr.h"

namespace gg {

namespace {
struct PauseState {
    bool isGamePause = false;
    float timeScale = 1;
    int depth = 0;
};
PauseState& State() {
    return RunState<PauseState>();
}
}  // namespace

bool GameRuntime::IsGamePause() {
    return State().isGamePause;
}

int GameRuntime::PauseDepth() {
    return State().depth;
}

void GameRuntime::SetGamePauseActive(bool pause) {
    PauseState& s = State();
    if (pause) {
        // Set before the event goes out, so a listener that asks IsGamePause already gets true.
        s.isGamePause = true;
        EventBus::Instance().Send(EventId::PAUSE_GAME, EventLayer::AUDIO_EVT);
        // Only the first freeze records the scale: a later one would record 0 and never restart time.
        if (s.depth++ == 0) s.timeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        return;
    }
    // Starting at scale 2, two freezes record 2 and reach depth 2; the first resume lowers the
    // depth to 1 with time still stopped, and the second restores 2. A resume without a freeze
    // also gets past this and sets the last recorded scale, which is 1 at first.
    if (s.depth > 1) {
        --s.depth;
        return;
    }
    s.depth = 0;
    s.isGamePause = false;
    engine::Time::SetTimeScale(s.timeScale);
    EventBus::Instance().Send(EventId::LIVE_GAME, EventLayer::AUDIO_EVT);
}

void GameRuntime::InitAllSystem() {
    QuorbitTrackerMgr::Instance()->Init();
}

}  // namespace gg
