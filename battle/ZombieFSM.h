#pragma once
// The zombie's state machine: every change of a zombie's state goes through ChangeFSMStatus. The machine is built
// and started in Waiting when the object wakes, so the spawner can switch a fresh object at once.
#include "battle/Zombie.h"
#include "core/FSM.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class ZombieFSM : public engine::Behaviour {
public:
    FSM<ZombieStatus> fsm;
    engine::Ref<Zombie> zombie;

    void Awake() override;
    void Update() override { fsm.Update(); }
    void FixedUpdate() override { fsm.FixedUpdate(); }
    void OnDestroy() override { fsm.Clear(); }

    /// Registers the state objects (defined beside the states).
    void FSMAddStatus();
    void ChangeFSMStatus(ZombieStatus status) { fsm.ChangeState(status); }
};

}  // namespace gg
