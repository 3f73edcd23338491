/*
 * Each trigger handler ignores null, stores the collider and then invokes its event, so listeners
 * already find the new mCollider.
 */
#include "restaurant/furniture/ColliderComp.h"

namespace gg {

void ColliderComp::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    mCollider = other;
    mEasyEventOfEnter.Invoke(other);
}

void ColliderComp::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other) return;
    mCollider = other;
    mEasyEventOfStay.Invoke(other);
}

void ColliderComp::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    mCollider = other;
    mEasyEventOfExit.Invoke(other);
}

void ColliderComp::OnDestroy() {
    // Exit listeners must therefore accept null, which OnTriggerExit2D never passes.
    mEasyEventOfExit.Invoke(mCollider.Get());
}

}  // namespace gg
