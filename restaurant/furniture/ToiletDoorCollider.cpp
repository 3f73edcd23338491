/*
 * Runs a toilet's door animation and exit trigger when customers walk into a door trigger. The
 * contact is resolved to a Customer, then the entry or exit sequence opens the door at once and
 * leaves closing and resetting to two delayed steps. These find the door in the block's lists by
 * `index`.
 */
#include "restaurant/furniture/ToiletDoorCollider.h"

#include "actors/customer/Customer.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletManager.h"

namespace gg {

namespace {

const int kOpen = engine::Animator::StringToHash("Open");
const int kClose = engine::Animator::StringToHash("Close");

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

Customer* CustomerOf(engine::Collider2D* other) {
    if (!other) return nullptr;
    // The tag is read from the collider's direct parent, so a collider on the tagged object itself
    // does not count.
    const engine::Transform* parent = other->transform()->parent();
    if (!parent || !parent->gameObject()->CompareTag("Customer")) return nullptr;
    return other->gameObject()->GetComponentInParent<Customer>();
}

}  // namespace

void ToiletDoorCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    Customer* customer = CustomerOf(other);
    ToiletManager* manager = toiletManager.Get();
    if (!customer || !manager) return;
    // The delayed steps hold a Ref and a copy of the number, not `this`, and look the block up
    // again when they run, up to 5 s later.
    const engine::Ref<ToiletManager> block(manager);
    const int n = index;
    auto setBool = [block, n](int id, bool value) {
        if (ToiletManager* m = block.Get())
            if (engine::Animator* a = At(m->doorAnimList, n)) a->SetBool(id, value);
    };
    auto showExit = [block, n](bool show) {
        if (ToiletManager* m = block.Get())
            if (engine::GameObject* exit = At(m->doorExitCollider, n)) exit->SetActive(show);
    };
    if (isEnter) {
        const Toilet* chosen = customer->toilet.Get();
        // With `index` 2, a customer who chose toilet 1 does not open this door.
        if (!chosen || chosen->index != index) return;
        setBool(kOpen, true);
        engine::ActionKit::Delay(kEnterCloseDelay, [setBool] {
            setBool(kOpen, false);
            setBool(kClose, true);
        }).Start(manager);
        engine::ActionKit::Delay(kEnterArmExitDelay, [setBool, showExit] {
            showExit(true);
            setBool(kClose, false);
        }).Start(manager);
        return;
    }
    setBool(kOpen, true);
    engine::ActionKit::Delay(kExitCloseDelay, [setBool, showExit] {
        setBool(kOpen, false);
        setBool(kClose, true);
        showExit(false);
    }).Start(manager);
    // Close drops 0.7 s after it was set. The exit trigger is hidden again in case an entry armed
    // it in between.
    engine::ActionKit::Delay(kExitResetDelay, [setBool, showExit] {
        showExit(false);
        setBool(kClose, false);
    }).Start(manager);
}

}  // namespace gg
