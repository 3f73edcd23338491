/*
 * Carries pooled items from a source point into the customer's hands and out again. The receiving
 * methods differ in pose and point set, then meet in Receive, which picks the landing place, and
 * AddDailyResource, which fetches the item and pushes it on the stack. resourcesStack and resCount
 * are changed together, and items leave newest first to a table, back to their pools, or by
 * destruction.
 */
#include "actors/customer/CustomerResource.h"

#include "actors/TakeAwayCustomer.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/FoodPointController.h"
#include "restaurant/furniture/Table.h"

namespace gg {

void CustomerResource::NormalCustomerAddResource(int resourceIndex, const engine::Vector3& from, Customer* customer) {
    Receive(resourceIndex, from, customer, 14);
}

void CustomerResource::VipCustomerAddResource(int resourceIndex, const engine::Vector3& from, Customer* customer) {
    Receive(resourceIndex, from, customer, 15);
}

void CustomerResource::PackCustomerAddResource(int resourceIndex, const engine::Vector3& from) {
    Receive(resourceIndex, from, nullptr, 15);
}

void CustomerResource::TakeAwayCustomerAddResource(int resourceIndex, const engine::Vector3& from,
                                                   TakeAwayCustomer* customer) {
    if (engine::Animator* a = customer ? customer->anim.Get() : nullptr) a->SetBool("hold", true);
    Receive(resourceIndex, from, nullptr, 14);
}

void CustomerResource::Receive(int resourceIndex, const engine::Vector3& from, Customer* customer, int pointSet) {
    if (customer && customer->customerAnimation) {
        customer->customerAnimation->isIdle = false;
        customer->customerAnimation->isHold = true;
    }
    // resCount is read before AddDailyResource raises it, so the first item asks for place 0 and
    // the second for place 1. A nonzero resource index is looked up as 4. Without the controller
    // the item lands on the local origin.
    const FoodPointController* points = FoodPointController::Instance();
    const engine::Vector3 end =
        points ? points->GetSceneResourceNoVehiclePoint(resourceIndex != 0 ? 4 : 0, pointSet, resCount)
               : engine::Vector3{};
    AddDailyResource(resourceIndex, from, end);
}

void CustomerResource::AddDailyResource(int resourceIndex, const engine::Vector3& from, const engine::Vector3& endPos) {
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* item = pools ? pools->GetObjectFromPoolWithIndex(resourceIndex) : nullptr;
    // An empty pool leaves resCount as it was, so the next item takes the same stacking place.
    if (!item) return;
    item->transform()->SetParent(transform());
    if (const AppConfig* cfg = AppConfig::Instance(); cfg && cfg->isMap_Factory)
        item->transform()->SetLocalEulerAngles({0, 0, -90});
    resourcesStack.emplace_back(item);
    item->transform()->SetPosition(from);
    // The item is already a child here and counts itself: the first one under an otherwise empty
    // parent gets order 2, the next 3, which draws newer items over older ones.
    if (auto* sr = item->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = transform()->childCount() + 1;
    DataCollection::ObjectDoLocalPath::DoLocalPosition(item, endPos.x, endPos.y, endPos.z, 0.25f, {}, {}, {});
    ++resCount;
}

void CustomerResource::AddResourceToDesk(Table* table) {
    StartCoroutine(IEAddResourceToDesk(table));
}

// The loop waits between items, so the table is held by a Ref and looked up again for each one.
// The number of rounds is fixed at the start, and the empty test ends the loop early if Clear or
// DestroyHeld ran during a wait.
engine::Routine CustomerResource::IEAddResourceToDesk(engine::Ref<Table> table) {
    const std::size_t n = resourcesStack.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (resourcesStack.empty()) break;
        engine::GameObject* top = resourcesStack.back().Get();
        resourcesStack.pop_back();
        if (top) {
            if (Table* t = table.Get()) t->AddBurger(top);
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
        }
        if (resCount > 0) --resCount;
        co_await engine::WaitForSeconds{1.0f / 60.0f};
    }
}

void CustomerResource::Clear() {
    PoolsManager* pools = PoolsManager::Instance();
    for (auto& r : resourcesStack)
        if (r && pools) pools->ReturnObjectToPool(r.Get());
    resourcesStack.clear();
    resCount = 0;
}

void CustomerResource::DestroyHeld() {
    std::vector<engine::Ref<engine::GameObject>> children;
    // The children are collected first, so the index loop does not depend on what Destroy does to
    // the child list.
    for (int i = 0; i < transform()->childCount(); ++i) children.emplace_back(transform()->GetChild(i)->gameObject());
    for (auto& child : children) engine::Destroy(child.Get());
    // Destroyed items would otherwise stay on the stack as dead entries into the next visit.
    resourcesStack.clear();
    resCount = 0;
}

}  // namespace gg
