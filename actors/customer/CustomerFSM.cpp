#include "actors/customer/CustomerFSM.h"

#include "actors/customer/Customer.h"

namespace gg {

void CustomerFSM::Awake() {
    if (!customer) customer = GetComponent<Customer>();
}

void CustomerFSM::Start() {
    if (fsm.IsStarted()) return;  // started by hand before the first frame (tests, restored scenes)
    FSMAddStatus();
    fsm.StartState(CustomerState::GoingToCashDesk);
}

}  // namespace gg
