#pragma once
// The waiter's state machine: every change of a waiter's state goes through ChangeFSMStatus. A fresh waiter starts
// in LeavingRoom when this component first starts.
#include "actors/waiter/WaiterTypes.h"
#include "core/FSM.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class Waiter;

class WaiterFSM : public engine::Behaviour {
public:
    FSM<WaiterState> fsm;
    engine::Ref<Waiter> waiter;

    void Awake() override;
    void Start() override;
    void Update() override { fsm.Update(); }
    void FixedUpdate() override { fsm.FixedUpdate(); }
    void OnDestroy() override { fsm.Clear(); }

    void ChangeFSMStatus(WaiterState status) { fsm.ChangeState(status); }
    /// Registers the state objects (defined beside the states).
    void FSMAddStatus();
};

}  // namespace gg
