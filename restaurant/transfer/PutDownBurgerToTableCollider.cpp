/*
 * Serves the DaWeiWang guests of one table from the player's carried burgers. Entering starts a
 * routine that walks the chairs in list order and moves items through the inherited PutDownOne,
 * which comes back to CanReceive and Receive here. The burger lands on the table, while the
 * guest's foodCount keeps track of what is still wanted.
 */
#include "restaurant/transfer/PutDownBurgerToTableCollider.h"

#include "actors/customer/Customer.h"
#include "engine/core/GameObject.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/Table.h"

namespace gg {

bool PutDownBurgerToTableCollider::CanReceive(int kind) const {
    return kind == static_cast<int>(ResourceKind::Hamburger) && table;
}

void PutDownBurgerToTableCollider::Receive(engine::Transform* item) {
    if (Table* t = table.Get(); t && item) t->AddBurger(item->gameObject());
}

void PutDownBurgerToTableCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    // Ends a routine left from an earlier entry, so two never share the stack.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(IEPutDownBurgerToTable());
}

void PutDownBurgerToTableCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    StopCoroutine(routine_);
}

engine::Routine PutDownBurgerToTableCollider::IEPutDownBurgerToTable() {
    const DailyResourceManager* start = DailyResourceManager::Instance();
    if (!start || start->CarriedCount() == 0 || start->SwitchPoolTool() != static_cast<int>(ResourceKind::Hamburger))
        co_return;
    Table* t = table.Get();
    if (!t) co_return;
    // Copied: a chair may leave the table's list while the routine waits.
    const std::vector<engine::Ref<Chair>> chairs = t->chairs;
    for (const auto& chair : chairs) {
        if (!chair || !chair->customer || chair->customer->customerType != CustomerType::DaWeiWang) continue;
        const DailyResourceManager* now = DailyResourceManager::Instance();
        // Read anew for each chair, because earlier guests have already used up part of the stack.
        const int steps = now ? now->CarriedCount() : 0;
        for (int i = 0; i < steps; ++i) {
            Customer* guest = chair ? chair->customer.Get() : nullptr;
            // Skips without waiting: with 5 carried and foodCount 2, two steps are timed and the
            // other three pass at once.
            if (!guest || guest->foodCount < 1) continue;
            // Only a burger that really moved lowers the demand; a refused one still costs the
            // wait.
            if (PutDownOne()) --guest->foodCount;
            co_await engine::WaitForSeconds{kStepSeconds};
        }
    }
}

}  // namespace gg
