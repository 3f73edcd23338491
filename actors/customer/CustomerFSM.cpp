#include "actors/customer/CustomerFSM.h"

#include "actors/customer/Customer.h"

namespace gg {

void CustomerFSM::Awake() {
    if (!customer) customer = GetComponent<Customer>();
}

void CustomerFSM::Start() {
    FSMAddStatus();
    fsm.StartState(CustomerState::GoingToCashDesk);
}

}  // namespace gg
