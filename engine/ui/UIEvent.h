#pragma once
// UIEvent: the listener list of a control (a button's onClick, a toggle's onValueChanged). Listeners run in the order
// they were added, each inside its own guard, so one faulty listener is logged and the others still run.
//
// Copying a UIEvent (a control cloned with Instantiate) gives an empty list: listeners added at run time belong to
// the object that added them, and a copied capture would call into the object it was copied from.
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) {
        event_.Clear();
        return *this;
    }

    /// Returns the token RemoveListener takes.
    EventToken AddListener(Listener listener) {
        if (!listener) return 0;
        return event_.Subscribe([f = std::move(listener)](Args... args) {
            Lifecycle::Guard("UI event listener", nullptr, [&] { f(args...); });
        });
    }
    void RemoveListener(EventToken token) {
        if (token != 0) event_.Unsubscribe(token);
    }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t GetListenerCount() const { return event_.size(); }

    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
