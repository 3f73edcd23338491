/*
 * Moves items one at a time from the top of the player's carried stack to a receiver. Both timing
 * patterns end in PutDownOne, which asks the subclass through CanReceive and delivers through
 * Receive. The stay pattern keeps a clock that the stay callback advances; the routine pattern
 * fixes its number of steps on entry and waits between them.
 */
#include "restaurant/transfer/PutDownTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

bool PutDownTrigger::IsPlayer(const engine::Collider2D* other) {
    if (!other) return false;
    const engine::GameObject* parent = other->gameObject()->parentObject();
    return parent && parent->tag == "Player";
}

// The kind is read and tested before the stack changes, so a refusal leaves everything as it was.
// A missing popped object reaches Receive as null and still counts as moved, so receivers must
// accept null.
bool PutDownTrigger::PutDownOne() {
    DailyResourceManager* carried = DailyResourceManager::Instance();
    if (!carried || carried->CarriedCount() == 0) return false;
    const int kind = carried->SwitchPoolTool();
    if (kind < 0 || !CanReceive(kind)) return false;
    carried->PutDownBurger();
    engine::GameObject* item = carried->PopTop();
    Receive(item ? item->transform() : nullptr);
    return true;
}

void StayPutDownTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    isStartTime = true;
    startTime = 0;
}

void StayPutDownTrigger::OnTriggerStay2D(engine::Collider2D* /*other*/) {
    const DailyResourceManager* carried = DailyResourceManager::Instance();
    if (!isStartTime || !carried || carried->CarriedCount() == 0) return;
    // The item moves on the call after the interval is reached: at 0.04 s a frame the clock reads
    // 0.04, 0.08, 0.12, and the fourth call moves one.
    if (startTime < kInterval) {
        startTime += engine::Time::deltaTime();
        return;
    }
    // Reset before the attempt, so a refused item also waits a full interval before the next try.
    startTime = 0;
    PutDownOne();
}

void StayPutDownTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    isStartTime = false;
    startTime = 0;
}

void RoutinePutDownTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!CountsAsPlayer(other)) return;
    StopCoroutine(routine_);
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    running_ = false;
    routine_ = StartCoroutine(PutDownRoutine());
}

void RoutinePutDownTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    if (!CountsAsPlayer(other)) return;
    StopCoroutine(routine_);
    running_ = false;
}

void RoutinePutDownTrigger::OnDisable() {
    running_ = false;
}

engine::Routine RoutinePutDownTrigger::PutDownRoutine() {
    DailyResourceManager* start = DailyResourceManager::Instance();
    if (!start || start->CarriedCount() == 0 || !StartKind(start->SwitchPoolTool())) co_return;
    running_ = true;
    // Fixed at entry: items picked up later add no steps. Three carried items give three steps,
    // about 3/60 s.
    const int steps = start->CarriedCount();
    for (int i = 0; i < steps; ++i) {
        DailyResourceManager* carried = DailyResourceManager::Instance();
        if (!carried || carried->CarriedCount() == 0) continue;
        // An item the receiver has no room for stays carried; the step still takes its time.
        PutDownOne();
        co_await engine::WaitForSeconds{kStepSeconds};
    }
    running_ = false;
}

}  // namespace gg
