/*
 * Delivers events to listener lists kept in one map, under a number made from layer and key.
 * Subscribe creates the list on first use, Send finds it and fires it, and the cleanup calls empty
 * lists before dropping them. Callbacks may subscribe, unsubscribe, send or clean up while a list
 * is firing: removal then only marks an entry, and the marked entries are swept out when the
 * outermost dispatch of that list ends.
 */
#include "core/EventBus.h"

#include <algorithm>
#include <atomic>

#include "engine/platform/Log.h"

namespace gg {

namespace {
constexpr std::string_view kOutOfRange = "键值超出TEventLayer的极限范围:";
}

std::string EventKeyName(EventId key) {
    switch (key) {
        case EventId::PAUSE_GAME:
            return "PAUSE_GAME";
        case EventId::LIVE_GAME:
            return "LIVE_GAME";
        case EventId::APP_ISBACKGROUND:
            return "APP_ISBACKGROUND";
        case EventId::APP_ISFOCUS:
            return "APP_ISFOCUS";
        case EventId::UI_LOCALIZE:
            return "UI_LOCALIZE";
    }
    // Reached by a value that has no name in the enumeration: 2000 gives "2000", so a log line
    // still identifies it.
    return std::to_string(static_cast<int>(key));
}

EventToken EventBus::NewToken() {
    // Counting starts at 1 because 0 stands for no listener and is refused by Add; the atomic
    // counter keeps tokens distinct across threads.
    static std::atomic<EventToken> next{1};
    return next++;
}

// Each layer owns a block of 65536 numbers: PAUSE_GAME (1000) on UI_EVT (1) becomes 65536 + 1000 =
// 66536.
long long EventBus::CompositeKey(EventId key, EventLayer layer) {
    const long long value = static_cast<long long>(key);
    // 65536 itself is accepted: it is the top of its layer's block.
    if (value < 0 || value > TEventLayer::maxEventCount) return -1;
    return static_cast<long long>(layer) * TEventLayer::maxEventCount + value;
}

bool EventBus::Send(EventId key, EventLayer layer, const EventParams& param) {
    const long long composite = CompositeKey(key, layer);
    if (composite < 0) {
        engine::Log::Error("{}{}", kOutOfRange, EventKeyName(key));
        return false;
    }
    auto it = mAllListenerMap.find(composite);
    if (it == mAllListenerMap.end()) return false;
    // Held here: a listener may clean the bus up while it is being called.
    std::shared_ptr<ListenerList> list = it->second;
    return list->Fire(static_cast<int>(composite), param);
}

bool EventBus::Subscribe(EventId key, EventToken token, EventCallback fun, EventLayer layer) {
    const long long composite = CompositeKey(key, layer);
    if (composite < 0) {
        engine::Log::Error("{}{}", kOutOfRange, EventKeyName(key));
        return false;
    }
    // The lookup inserts an empty pointer for a new key, which the next line fills. The list stays
    // in the map even if Add then refuses the token, so a later Send for this key returns true
    // with nobody called.
    std::shared_ptr<ListenerList>& list = mAllListenerMap[composite];
    if (!list) list = std::make_shared<ListenerList>();
    if (list->Add(token, std::move(fun))) return true;
    engine::Log::Warn("Already Register Same Event:{}", EventKeyName(key));
    return false;
}

void EventBus::Unsubscribe(EventId key, EventToken token, EventLayer layer) {
    const long long composite = static_cast<long long>(layer) * TEventLayer::maxEventCount + static_cast<int>(key);
    if (auto it = mAllListenerMap.find(composite); it != mAllListenerMap.end()) it->second->Remove(token);
}

void EventBus::CleanUp(EventLayer layer) {
    const long long low = static_cast<long long>(layer) * TEventLayer::maxEventCount;
    const long long high = low + TEventLayer::maxEventCount;
    for (auto it = mAllListenerMap.begin(); it != mAllListenerMap.end();) {
        if (it->first >= low && it->first <= high) {
            // Clearing comes before erasing because a running Send holds its own pointer to the
            // list. Erasing alone would let that dispatch go on calling the listeners just
            // dropped.
            it->second->Clear();
            it = mAllListenerMap.erase(it);
        } else {
            ++it;
        }
    }
}

void EventBus::CleanUpAll() {
    for (auto& [key, list] : mAllListenerMap) list->Clear();
    mAllListenerMap.clear();
}

bool EventBus::ListenerList::Fire(int key, const EventParams& param) {
    if (!created_) return false;
    // Counts nested dispatches, since a callback may send the same event again. Only the return to
    // 0 sweeps out marked entries, so the indexes of an outer loop stay valid.
    ++firing_;
    // Only the listeners present when the dispatch began; each is checked again just before its call.
    const std::size_t count = mEventList.size();
    for (std::size_t i = 0; i < count && i < mEventList.size(); ++i) {
        // Copies the shared pointer, as a callback that subscribes may make the vector grow and
        // move its elements.
        std::shared_ptr<Entry> entry = mEventList[i];
        if (entry->removed || !entry->fun) continue;
        EventCallback fun = entry->fun;
        fun(key, param);
    }
    if (--firing_ == 0) std::erase_if(mEventList, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    return true;
}

bool EventBus::ListenerList::Add(EventToken token, EventCallback listener) {
    created_ = true;
    if (token == 0) return false;
    // Entries marked as removed don't count as duplicates, so a listener can unsubscribe and
    // subscribe again with the same token inside one dispatch. Its new entry goes to the end.
    for (const auto& e : mEventList)
        if (!e->removed && e->token == token) return false;
    auto entry = std::make_shared<Entry>();
    entry->token = token;
    entry->fun = std::move(listener);
    mEventList.push_back(std::move(entry));
    return true;
}

void EventBus::ListenerList::Remove(EventToken token) {
    for (auto& e : mEventList) {
        if (!e->removed && e->token == token) {
            e->removed = true;
            // Add allows one live entry per token, so the first match is the only one.
            break;
        }
    }
    if (firing_ == 0) std::erase_if(mEventList, [](const std::shared_ptr<Entry>& e) { return e->removed; });
}

void EventBus::ListenerList::Clear() {
    for (auto& e : mEventList) e->removed = true;
    if (firing_ == 0) mEventList.clear();
}

std::size_t EventBus::ListenerCount() const {
    std::size_t n = 0;
    for (const auto& [key, list] : mAllListenerMap)
        if (list) n += list->Count();
    return n;
}

// Leaves out entries that are marked but not yet swept, so the number is right during a dispatch
// too.
std::size_t EventBus::ListenerList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mEventList.begin(), mEventList.end(), [](const auto& e) { return !e->removed; }));
}

}  // namespace gg
