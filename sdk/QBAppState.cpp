/*
 * Turns the platform's pause and focus reports into bus events, and runs named actions when those
 * events come back. OnApplicationFocus only sends; the handlers subscribed in Awake receive the
 * event and run the matching table, so other subscribers can react to the same event.
 * SoundPauseComponents listens on the audio layer and sets the pitch of its sources to 0 or 1.
 * Both classes keep their tokens as members, because unsubscribing uses the same event, token and
 * layer.
 */
#include "sdk/QBAppState.h"

#include "engine/platform/Log.h"

namespace gg {

// A name appears at most once in a table. Binding "a", "b" and then "a" again replaces the first
// action in place, so the run order stays a, b; new names go to the end.
void QBAppState::Bind(Table& table, Action action, const std::string& name) {
    for (auto& [key, bound] : table) {
        if (key == name) {
            bound = std::move(action);
            return;
        }
    }
    table.emplace_back(name, std::move(action));
}

void QBAppState::Run(const Table& table) {
    // A copy: an action may bind or unbind while the table runs.
    const Table actions = table;
    // Because of the copy, an action unbound during the run still runs this time, and one bound
    // during it waits for the next. Empty actions are skipped, since calling one would throw.
    for (const auto& [name, action] : actions)
        if (action) action();
}

void QBAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
    Bind(OnGameInBackgroudEvents, std::move(action), eventName);
}

void QBAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
    Bind(OnGameIsFocusedEvents, std::move(action), eventName);
}

// Removes the name from both tables; a name that is not bound changes nothing.
void QBAppState::UnBindEvent(const std::string& eventName) {
    std::erase_if(OnGameInBackgroudEvents, [&](const auto& e) { return e.first == eventName; });
    std::erase_if(OnGameIsFocusedEvents, [&](const auto& e) { return e.first == eventName; });
}

void QBAppState::OnGameInBackgroud(int, const EventParams&) {
    engine::Log::Info("[QBAppState]应用切入到了后台");
    Run(OnGameInBackgroudEvents);
}

void QBAppState::OnGameIsFocused(int, const EventParams&) {
    engine::Log::Info("[QBAppState]应用回到了前台");
    Run(OnGameIsFocusedEvents);
}

void QBAppState::Awake() {
    // The handlers hold a Ref instead of a bare this and test it on each event, so an event that
    // reaches them after the object is gone does nothing.
    engine::Ref<QBAppState> self(this);
    EventBus::Instance().Subscribe(
        EventId::APP_ISBACKGROUND, backgroundToken_,
        [self](int key, const EventParams& p) {
            if (QBAppState* s = self.Get()) s->OnGameInBackgroud(key, p);
        },
        EventLayer::KERNEL_EVT);
    EventBus::Instance().Subscribe(
        EventId::APP_ISFOCUS, focusToken_,
        [self](int key, const EventParams& p) {
            if (QBAppState* s = self.Get()) s->OnGameIsFocused(key, p);
        },
        EventLayer::KERNEL_EVT);
}

void QBAppState::OnDestroy() {
    SingletonMono<QBAppState>::OnDestroy();
    EventBus::Instance().Unsubscribe(EventId::APP_ISBACKGROUND, backgroundToken_, EventLayer::KERNEL_EVT);
    EventBus::Instance().Unsubscribe(EventId::APP_ISFOCUS, focusToken_, EventLayer::KERNEL_EVT);
    OnGameInBackgroudEvents.clear();
    OnGameIsFocusedEvents.clear();
}

// Only records the state; OnApplicationFocus decides whether an event is sent, so the order of the
// two reports matters.
void QBAppState::OnApplicationPause(bool paused) {
    isPause = paused;
}

void QBAppState::OnApplicationFocus(bool focused) {
    isFocus = focused;
    // Pause true, then focus false sends APP_ISBACKGROUND; focus true while isPause still holds
    // sends APP_ISFOCUS. If pause false comes before focus true, neither is sent.
    if (focused && isPause) EventBus::Instance().Send(EventId::APP_ISFOCUS, EventLayer::KERNEL_EVT);
    if (isPause && !isFocus) EventBus::Instance().Send(EventId::APP_ISBACKGROUND, EventLayer::KERNEL_EVT);
}

void SoundPauseComponents::RegisterEvents() {
    engine::Ref<SoundPauseComponents> self(this);
    EventBus::Instance().Subscribe(
        EventId::PAUSE_GAME, pauseToken_,
        [self](int key, const EventParams& p) {
            if (SoundPauseComponents* s = self.Get()) s->SEND_GAME_PAUSE(key, p);
        },
        EventLayer::AUDIO_EVT);
    EventBus::Instance().Subscribe(
        EventId::LIVE_GAME, liveToken_,
        [self](int key, const EventParams& p) {
            if (SoundPauseComponents* s = self.Get()) s->SEND_GAME_LIVE(key, p);
        },
        EventLayer::AUDIO_EVT);
}

void SoundPauseComponents::UnRegisterEvents() {
    EventBus::Instance().Unsubscribe(EventId::PAUSE_GAME, pauseToken_, EventLayer::AUDIO_EVT);
    EventBus::Instance().Unsubscribe(EventId::LIVE_GAME, liveToken_, EventLayer::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const EventParams&) {
    engine::Log::Debug("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const EventParams&) {
    engine::Log::Debug("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::PauseSound() {
    SetPitch(0);
}

// No earlier pitch is remembered: a source that played at 1.2 before the pause comes back at 1.
void SoundPauseComponents::RevertSound() {
    SetPitch(1);
}

void SoundPauseComponents::SetPitch(float pitch) {
    // Sources that no longer exist are skipped but stay in the list.
    for (const auto& source : CAudiosources)
        if (engine::AudioSource* s = source.Get()) s->pitch = pitch;
}

}  // namespace gg
