#pragma once
// A multicast event: handlers are called in subscription order; a handler may unsubscribe itself or others while
// the event is being raised (removed handlers are not called again in that raise).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler h) {
        EventToken t = ++next_;
        handlers_.push_back({t, std::move(h)});
        return t;
    }
    void Unsubscribe(EventToken t) {
        for (auto& e : handlers_)
            if (e.token == t) e.token = 0;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_) e.token = 0;
        if (depth_ == 0) Compact();
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : handlers_) n += e.token != 0;
        return n;
    }

    void Invoke(Args... args) {
        InvokeEach([](auto&& call) { call(); }, args...);
    }
    /// Raises the event through `wrap(call)` for each handler (the engine guards each one this way).
    template <class Wrap>
    void InvokeEach(Wrap&& wrap, Args... args) {
        struct Depth {
            Event& e;
            explicit Depth(Event& ev) : e(ev) { ++e.depth_; }
            ~Depth() {
                if (--e.depth_ == 0) e.Compact();
            }
        } depth(*this);
        std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].token == 0) continue;
            Handler h = handlers_[i].handler;  // a copy: the handler may unsubscribe itself
            wrap([&] { h(args...); });
        }
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> handlers_;
    EventToken next_ = 0;
    int depth_ = 0;
};

}  // namespace engine
