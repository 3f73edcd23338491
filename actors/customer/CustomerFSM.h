#pragma once
// The customer's state machine: every change of a customer's state goes through ChangeFSMStatus. A fresh customer
// starts in GoingToCashDesk when this component first starts; requests before then do nothing.
#include "actors/customer/CustomerTypes.h"
#include "core/FSM.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class Customer;

class CustomerFSM : public engine::Behaviour {
public:
    FSM<CustomerState> fsm;
    engine::Ref<Customer> customer;

    void Awake() override;
    void Start() override;
    void Update() override { fsm.Update(); }
    void FixedUpdate() override { fsm.FixedUpdate(); }
    void OnDestroy() override { fsm.Clear(); }

    void ChangeFSMStatus(CustomerState status) { fsm.ChangeState(status); }
    void ChangeFSMStatus(int status) { ChangeFSMStatus(static_cast<CustomerState>(status)); }
    /// Registers the state objects (defined beside the states).
    void FSMAddStatus();
};

}  // namespace gg
