#pragma once
// A hired waiter: a pooled object with its navigation agent, animator, carry point (WaiterResource) and state
// machine (WaiterFSM). It never takes orders: whenever it is free it asks the waiter manager for its next job.
// Its furniture references are Refs, so a piece destroyed under a job reads as gone.
#include "actors/waiter/WaiterTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace gg {

class CashDesk;
class HamburgerMachine;
class PackCashDesk;
class PackTable;
class SelfPack;
class Table;
class WaiterFSM;
class WaiterResource;

class Waiter : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<WaiterResource> waiterResource;
    /// Job kind (0 to 9) of the current or last job.
    int index = 0;
    WaiterState waiterState = WaiterState::LeavingRoom;
    int maxCapacity = 1;
    /// The capacity of the running job, copied from maxCapacity when a job is chosen.
    int currentCapacity = 1;
    float speed = 0.7f;
    float timeCashInterval = 0;
    engine::Ref<Table> table;
    engine::Ref<HamburgerMachine> hamburgerMachine;
    engine::Ref<CashDesk> cashDesk;
    engine::Ref<PackTable> packTable;
    engine::Ref<PackCashDesk> packCashDesk;
    engine::Ref<SelfPack> selfPack;
    /// The garbage bin (0 or 1) it takes garbage to.
    int garbageBinIndex = 0;
    /// Shown while it has no job.
    engine::Ref<engine::GameObject> partical_Sleep;
    engine::Ref<WaiterFSM> waiterFSM;

    void Awake() override;

    void ChangeSpeed(float value);
    void ChangeCapacity(int count) { maxCapacity = count; }
    /// The next job (the manager chooses), then the carrying pose ends.
    void NewAction();
    /// Walks to `targetPosition`, facing it.
    void SetAgentDestination(const engine::Vector3& targetPosition);
    /// Arrived: no path pending and less than 0.1 left.
    bool Arrived() const;
    void SetAnim(const char* flag, bool value);
    /// Clears the six furniture references (the scene is being left).
    void ClearJob();
};

}  // namespace gg
