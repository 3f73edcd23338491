#pragma once
// The application-state channel: pause and resume of the game, background and focus of the app. A listener is
// named by a token its owner keeps, so it can be removed without comparing callbacks. Listeners run in subscription
// order; one removed during a dispatch is not called afterwards in it, one added during a dispatch waits for the next.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/PlainSingleton.h"

namespace gg {

enum class EventLayer { KERNEL_EVT = 0, UI_EVT = 1, AUDIO_EVT = 2, GAMEPLAY_EVT = 3, QUORBIT_INTERNAL = 4 };
using EventChannel = EventLayer;

struct TEventLayer {
    static constexpr int maxEventCount = 65536;
    using Layer = EventLayer;
};

enum class EventId {
    PAUSE_GAME = 1000,
    LIVE_GAME = 1001,
    APP_ISBACKGROUND = 1002,
    APP_ISFOCUS = 1003,
    UI_LOCALIZE = 1004
};

std::string EventKeyName(EventId key);

using EventParams = std::vector<std::any>;
/// Receives the composite key (layer * maxEventCount + value) and the sender's parameters.
using EventCallback = std::function<void(int key, const EventParams& param)>;
using EventBusHandler = EventCallback;
/// Names one listener; 0 names none.
using EventToken = std::uint64_t;

/// What a component that listens on the bus offers.
class IEventRegistrant {
public:
    virtual ~IEventRegistrant() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

class EventBus : public PlainSingleton<EventBus> {
public:
    /// A token no listener has had before.
    static EventToken NewToken();

    /// Calls every listener of (layer, key); true when the key ever had a listener list.
    bool Send(EventId key, EventLayer layer, const EventParams& param = {});
    /// Adds `fun` under (layer, key) as `token`; false (with a log line) when the token is already there or the key
    /// is out of range.
    bool Subscribe(EventId key, EventToken token, EventCallback fun, EventLayer layer);
    void Unsubscribe(EventId key, EventToken token, EventLayer layer);
    /// Drops every subscription of one layer.
    void CleanUp(EventLayer layer);
    void CleanUpAll();
    /// Listeners subscribed over every layer and key.
    std::size_t ListenerCount() const;
    void InitModule() {}

    /// The composite key, or -1 when the value is out of range.
    static long long CompositeKey(EventId key, EventLayer layer);

    class ListenerList {
    public:
        bool Fire(int key, const EventParams& param);
        bool Add(EventToken token, EventCallback listener);
        void Remove(EventToken token);
        /// Marks every listener gone (a dispatch under way calls none of them any more).
        void Clear();
        std::size_t Count() const;

    private:
        struct Entry {
            EventToken token = 0;
            EventCallback fun;
            bool removed = false;
        };
        std::vector<std::shared_ptr<Entry>> mEventList;
        bool created_ = false;
        int firing_ = 0;
    };

private:
    friend class SingletonFactory;
    EventBus() = default;

    std::map<long long, std::shared_ptr<ListenerList>> mAllListenerMap;
};

}  // namespace gg
