/*
 * Times the player's stay in the trigger and then offers the upgrade button. Entering resets the
 * clock, each stay call adds the frame time, and the call that crosses the limit wires the click
 * to the piece and shows the button. Leaving resets the clock and hides the button; stay and exit
 * do nothing while isOpenCounter is false.
 */
#include "restaurant/furniture/CounterCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

bool CounterCollider::IsPlayerCollider(const engine::Collider2D* other) {
    if (!other) return false;
    const engine::GameObject* parent = other->gameObject()->parentObject();
    return parent && parent->tag == "Player";
}

void CounterCollider::Start() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    if (!root) return;
    btn_Counter = root->gameObject()->GetComponentInChildren<engine::Button>(true);
    if (engine::Button* button = btn_Counter.Get()) {
        button->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        button->gameObject()->SetActive(false);
    }
}

void CounterCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayerCollider(other)) return;
    time = 0;
}

void CounterCollider::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsPlayerCollider(other) || !isOpenCounter) return;
    const bool wasBelow = time < kShowAfterSeconds;
    time += engine::Time::deltaTime();
    // Passes just once per stay: from 3.99 a step of 0.02 gives 4.01 and shows the button, and on
    // the next call wasBelow is already false.
    if (!wasBelow || time < kShowAfterSeconds) return;
    engine::Button* button = btn_Counter.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The click holds a Ref, so it does nothing if the piece has been destroyed meanwhile.
    engine::Ref<FurnitureManager> piece = furnitureManager;
    button->onClick.AddListener([piece] {
        if (FurnitureManager* f = piece.Get()) f->OpenCounterUpgradePanel();
    });
    button->gameObject()->SetActive(true);
}

void CounterCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayerCollider(other) || !isOpenCounter) return;
    time = 0;
    CloseCounterImg();
}

void CounterCollider::CloseCounterImg() {
    engine::Button* button = btn_Counter.Get();
    if (!button) return;
    button->gameObject()->SetActive(false);
    button->onClick.RemoveAllListeners();
}

}  // namespace gg
