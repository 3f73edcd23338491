/*
 * Turns the player's stay in a trigger area into repeated TakeHamburger calls: entering starts a
 * clock, staying advances it and leaving stops it.
 */
#include "restaurant/furniture/ProductionMachineCollider.h"

#include "engine/time/Time.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"

namespace gg {

void ProductionMachineCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!CounterCollider::IsPlayerCollider(other)) return;
    isStartTime = true;
    startTime = 0;
}

void ProductionMachineCollider::OnTriggerStay2D(engine::Collider2D* /*other*/) {
    if (!isStartTime) return;
    // The call that fills the clock only adds time; the next one takes. At 0.03 s a call, four
    // calls reach 0.12 and the fifth takes.
    if (startTime < kTakeInterval) {
        startTime += engine::Time::deltaTime();
        return;
    }
    startTime = 0;
    if (HamburgerMachine* machine = productionMachine.Get()) machine->TakeHamburger();
}

void ProductionMachineCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!CounterCollider::IsPlayerCollider(other)) return;
    isStartTime = false;
    startTime = 0;
}

}  // namespace gg
