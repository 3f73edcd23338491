#pragma once
// App state on the event bus: QBAppState turns the platform's pause and focus reports into "went to the background"
// (focus lost after a pause) and "came back" (focus back while still paused) and runs the actions bound to them by
// name; SoundPauseComponents silences its audio sources while the game is frozen.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventBus.h"
#include "core/SingletonMono.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace gg {

class QBAppState : public SingletonMono<QBAppState> {
public:
    using Action = std::function<void()>;

    void Initialize() {}
    void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
    void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
    void UnBindEvent(const std::string& eventName);
    void OnGameInBackgroud(int key, const EventParams& paramList);
    void OnGameIsFocused(int key, const EventParams& paramList);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool isPause = false;
    bool isFocus = false;

private:
    using Table = std::vector<std::pair<std::string, Action>>;
    static void Bind(Table& table, Action action, const std::string& name);
    static void Run(const Table& table);
    Table OnGameInBackgroudEvents;
    Table OnGameIsFocusedEvents;
    EventToken backgroundToken_ = EventBus::NewToken();
    EventToken focusToken_ = EventBus::NewToken();
};

class SoundPauseComponents : public engine::Behaviour, public IEventRegistrant {
public:
    std::vector<engine::Ref<engine::AudioSource>> CAudiosources;

    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void SEND_GAME_PAUSE(int key, const EventParams& paramList);
    void SEND_GAME_LIVE(int key, const EventParams& paramList);
    void PauseSound();
    void RevertSound();

    void Awake() override { RegisterEvents(); }
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void SetPitch(float pitch);
    EventToken pauseToken_ = EventBus::NewToken();
    EventToken liveToken_ = EventBus::NewToken();
};

}  // namespace gg
