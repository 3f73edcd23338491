/*
 * Gives a waiter its basic abilities: finding its components, walking, facing, animating and
 * asking for work. The choice of job is left to the manager, reached through WaiterSave, which
 * writes the result back into this object and its state machine.
 */
#include "actors/Waiter.h"

#include "actors/WaiterResource.h"
#include "actors/save/WaiterSave.h"
#include "actors/waiter/WaiterFSM.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/furniture/Table.h"

namespace gg {

void Waiter::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    // The agent must not turn the object, or a flat sprite would be rotated out of the 2D plane.
    if (engine::NavMeshAgent* a = agent.Get()) a->updateRotation = a->updateUpAxis = false;
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!waiterResource) waiterResource = gameObject()->GetComponentInChildren<WaiterResource>(true);
    if (!waiterFSM) waiterFSM = GetComponent<WaiterFSM>();
}

void Waiter::ChangeSpeed(float value) {
    if (agent) agent->speed = value;
    speed = value;
}

void Waiter::NewAction() {
    WaiterSave* save = WaiterSave::Instance();
    if (WaiterManager* manager = save ? save->waiterManager.Get() : nullptr) manager->NewAction(this);
    // Cleared after the manager has already started the new job's first state, so "hold" is off
    // whatever that state set on entry.
    SetAnim("hold", false);
}

void Waiter::SetAgentDestination(const engine::Vector3& targetPosition) {
    if (agent) agent->SetDestination(targetPosition);
    const bool left = targetPosition.x < transform()->position().x;
    // Scale x 1 faces left and -1 faces right: from x 2 to x -1 gives 1. An equal x faces right.
    transform()->SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
}

bool Waiter::Arrived() const {
    const engine::NavMeshAgent* a = agent.Get();
    // The remaining distance means nothing until the path is computed, so a pending path counts as
    // not arrived.
    return a && !a->pathPending() && a->remainingDistance() < 0.1f;
}

void Waiter::SetAnim(const char* flag, bool value) {
    if (engine::Animator* a = anim.Get()) a->SetBool(flag, value);
}

void Waiter::ClearJob() {
    table = nullptr;
    hamburgerMachine = nullptr;
    cashDesk = nullptr;
    packTable = nullptr;
    packCashDesk = nullptr;
    selfPack = nullptr;
}

}  // namespace gg
