/*
 * Filters entering colliders by the "Zombie" tag and looks for the machine through the parents, so
 * the collider may sit on a child object.
 */
#include "battle/ZombieTrigger.h"

#include "battle/ZombieFSM.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace gg {

void ZombieTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag("Zombie")) return;
    if (auto* machine = other->GetComponentInParent<ZombieFSM>()) machine->ChangeFSMStatus(ZombieStatus::Attacking);
}

}  // namespace gg
