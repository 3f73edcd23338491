#pragma once
// A small finite state machine keyed by an enumeration: add-state, start-state, change-state, update, fixed update,
// clear. A change to the current state, or before a state was started, does nothing; otherwise the current state's
// exit step runs, then the new state's enter step, both inside the change call. A state may request a change from
// its own update; the update that asked finishes first (it runs on the old state object, which stays alive).
#include <map>
#include <memory>
#include <optional>

namespace gg {

/// One state: enter, update, fixed update and exit steps; each does nothing unless overridden.
class FSMState {
public:
    virtual ~FSMState() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}
};

template <class Id>
class FSM {
public:
    FSM() = default;
    /// A copy (a cloned object's machine) starts empty: states are bound to the machine's owner.
    FSM(const FSM&) {}
    FSM& operator=(const FSM& other) {
        if (this != &other) Clear();
        return *this;
    }
    FSM(FSM&&) noexcept = default;
    FSM& operator=(FSM&&) noexcept = default;
    ~FSM() = default;

    /// Registers `state` under `id`; a second state under the same id replaces the first.
    void AddState(Id id, std::unique_ptr<FSMState> state) { states_[id] = std::move(state); }

    /// Makes `id` current and enters it; nothing when no state is registered under `id`.
    void StartState(Id id) {
        FSMState* s = Find(id);
        if (!s) return;
        current_ = id;
        s->OnEnter();
    }

    /// Leaves the current state and enters `id`; nothing before a start, for the current state or an unknown id.
    void ChangeState(Id id) {
        if (!current_ || *current_ == id) return;
        FSMState* next = Find(id);
        if (!next) return;
        FSMState* prev = Find(*current_);
        current_ = id;
        if (prev) prev->OnExit();
        next->OnEnter();
    }

    void Update() {
        if (FSMState* s = Current()) s->OnUpdate();
    }
    void FixedUpdate() {
        if (FSMState* s = Current()) s->OnFixedUpdate();
    }
    /// Forgets every state; the machine is not started afterwards.
    void Clear() {
        states_.clear();
        current_.reset();
    }

    std::optional<Id> CurrentStateId() const { return current_; }
    bool IsStarted() const { return current_.has_value(); }
    FSMState* Current() const { return current_ ? Find(*current_) : nullptr; }

private:
    FSMState* Find(Id id) const {
        auto it = states_.find(id);
        return it == states_.end() ? nullptr : it->second.get();
    }
    std::map<Id, std::unique_ptr<FSMState>> states_;
    std::optional<Id> current_;
};

}  // namespace gg
