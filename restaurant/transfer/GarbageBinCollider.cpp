/*
 * Empties the player's carried items into the bin through a timed routine that starts on entry and
 * is stopped on exit. The routine looks up the resource manager and the bin again at each step,
 * since either may change during a wait.
 */
#include "restaurant/transfer/GarbageBinCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/transfer/PutDownTrigger.h"

namespace gg {

void GarbageBinCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!PutDownTrigger::IsPlayer(other)) return;
    // Stops an earlier run first, so that entering again does not leave two routines throwing at
    // once.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(IEGarbageBinCollider());
}

void GarbageBinCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!PutDownTrigger::IsPlayer(other)) return;
    StopCoroutine(routine_);
}

engine::Routine GarbageBinCollider::IEGarbageBinCollider() {
    const DailyResourceManager* start = DailyResourceManager::Instance();
    if (!start || start->CarriedCount() < 1) co_return;
    // The number of steps is fixed at the start: with 3 items carried, the loop makes 3 throws and
    // waits 3/60 s in total.
    const int steps = start->CarriedCount();
    for (int i = 0; i < steps; ++i) {
        DailyResourceManager* carried = DailyResourceManager::Instance();
        // With nothing left to throw, the remaining steps pass without waiting.
        if (!carried || carried->CarriedCount() == 0) continue;
        // A bin without a destroy point still takes the item, thrown onto the bin itself.
        const GarbageBin* bin = garbageBin.Get();
        const engine::Transform* target =
            bin ? (bin->destroyPoint ? bin->destroyPoint.Get() : bin->transform()) : nullptr;
        if (!target) co_return;
        carried->ClearDailyResource(target->position());
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

}  // namespace gg
