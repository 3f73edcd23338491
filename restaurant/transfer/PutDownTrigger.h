#pragma once
// The shared half of the put-down triggers: the player's top item goes to a receiver (a cash desk, pack table,
// shelf, table or take-away customer). Each concrete trigger names its receiver and answers two questions:
// whether the receiver takes an item of this kind and has room for it now, and how it receives one.
//
// An item moves only when the receiver has room: one that does not fit stays carried. The item is back in its pool
// when Receive runs; its transform still stands where the item was, and a receiver reads that position before it
// takes anything from a pool (which may hand the same object out again).
//
// Two timing patterns: StayPutDownTrigger moves one item about every 0.1 s while the player stays (the cash desk);
// RoutinePutDownTrigger runs a routine on entry that moves up to the carried count, one per 1/60 s, and stops when
// the player leaves.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace gg {

class PutDownTrigger : public engine::Behaviour {
public:
    /// True when the receiver takes an item of kind `kind` (DailyResourceManager kinds) and has room for it now.
    virtual bool CanReceive(int kind) const = 0;
    /// The receiver takes one item; `item` is the put-down object (already pooled) whose position is the start.
    virtual void Receive(engine::Transform* item) = 0;

    /// Moves the player's top item to the receiver when it fits; answers whether one moved.
    bool PutDownOne();
    /// A collider of the player: its parent object is tagged "Player".
    static bool IsPlayer(const engine::Collider2D* other);
};

/// One item about every 0.1 s while a collider stays and the player is inside; the kind is tested every step.
class StayPutDownTrigger : public PutDownTrigger {
public:
    static constexpr float kInterval = 0.1f;

    bool isStartTime = false;
    /// Seconds on the put-down clock.
    float startTime = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

/// A routine from entry: it ends at once when the player carries nothing or another kind than StartKind accepts,
/// else it makes n = carried-count steps of one item each, 1/60 s apart; leaving stops it.
class RoutinePutDownTrigger : public PutDownTrigger {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnDisable() override;

    /// Whether a routine that starts with kind `kind` on top runs at all (tested once, at the start).
    virtual bool StartKind(int kind) const = 0;
    /// Whether `other` starts and stops the routine; the player's trigger unless a receiver is choosier.
    virtual bool CountsAsPlayer(const engine::Collider2D* other) const { return IsPlayer(other); }
    /// True while a routine runs.
    bool running() const { return running_; }

protected:
    engine::Routine PutDownRoutine();

private:
    engine::RoutineHandle routine_;
    bool running_ = false;
};

}  // namespace gg
