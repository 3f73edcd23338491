#include "restaurant/furniture/ToiletManager.h"

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/save/ToiletSave.h"

namespace gg {

void ToiletManager::Awake() {
    if (!toiletSave) toiletSave = engine::FindObjectOfType<ToiletSave>(true);
    if (ToiletSave* save = toiletSave.Get(); save && !save->toiletManager) save->toiletManager = this;
}

Toilet* ToiletManager::ReturnToilet() {
    std::vector<Toilet*> usable;
    if (ToiletSave* save = toiletSave.Get())
        for (Toilet* toilet : save->Toilets())
            if (toilet && toilet->IsUsable()) usable.push_back(toilet);
    canUseToiletCount = static_cast<int>(usable.size());
    if (usable.empty()) return nullptr;
    // Drawn among the usable ones only, so a toilet of a block not built yet is never handed out.
    return usable[static_cast<std::size_t>(engine::Random::Range(0, canUseToiletCount))];
}

void ToiletManager::UpdateWaitingTransform(Customer* customer) {
    engine::Transform* marker = customerWaitingArea.Get();
    if (!marker || !customer) return;
    // The marker moves by whole places; the scatter only sets the newcomer's place apart (added up on the marker it
    // would carry the line away from the door point after a few dozen visits).
    engine::Vector3 p = marker->position();
    p.y -= kLineStep;
    p.z = 0;
    marker->SetPosition(p);
    p.y -= engine::Random::Range(-0.05f, 0.05f);
    ++waitingCustomerCount;
    customer->waitingTransform = marker;
    customerList.emplace_back(customer);
    customerWaitingList.push_back(p);
}

void ToiletManager::UpdateCustomerWaitTransform() {
    if (customerList.empty()) return;
    customerList.erase(customerList.begin());
    --waitingCustomerCount;
    if (!customerWaitingList.empty()) customerWaitingList.pop_back();
    for (std::size_t i = 0; i < customerList.size(); ++i) {
        Customer* c = customerList[i].Get();
        if (!c || i >= customerWaitingList.size()) continue;
        if (c->agent) c->agent->SetDestination(customerWaitingList[i]);
        if (c->customerFSM) c->customerFSM->ChangeFSMStatus(CustomerState::WaitingToiletMoving);
    }
    if (engine::Transform* marker = customerWaitingArea.Get()) {
        engine::Vector3 p = marker->position();
        p.y += kLineStep;
        engine::Random::Range(-0.2f, 0.2f);  // still drawn: seeded runs keep their sequence
        marker->SetPosition(p);
    }
}

ToiletManager* ToiletManager::Find() {
    if (ToiletSave* save = engine::FindObjectOfType<ToiletSave>(true); save && save->toiletManager)
        return save->toiletManager.Get();
    return engine::FindObjectOfType<ToiletManager>(true);
}

}  // namespace gg
