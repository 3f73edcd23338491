#pragma once
// The food a customer holds in its hands, the newest on top. The component sits on a child of the customer and the
// items become its children. Payment is not made here: the furniture drops the money.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace gg {

class Customer;
class Table;
class TakeAwayCustomer;

class CustomerResource : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> resourcesStack;
    /// Items received and still held; also the stacking index of the next item.
    int resCount = 0;

    /// One item for a normal customer; `resourceIndex` is the pool index (0 burger, 4 ice cream).
    void NormalCustomerAddResource(int resourceIndex, const engine::Vector3& from, Customer* customer);
    void VipCustomerAddResource(int resourceIndex, const engine::Vector3& from, Customer* customer);
    /// One item for a pack customer (the VIP and pack point set).
    void PackCustomerAddResource(int resourceIndex, const engine::Vector3& from);
    /// One item for the take-away customer (the normal point set); it takes the holding pose.
    void TakeAwayCustomerAddResource(int resourceIndex, const engine::Vector3& from, TakeAwayCustomer* customer);
    /// The common step: an item from pool `resourceIndex` flies from `from` to the local position `endPos`.
    void AddDailyResource(int resourceIndex, const engine::Vector3& from, const engine::Vector3& endPos);
    /// Starts moving every held item onto `table`.
    void AddResourceToDesk(Table* table);
    /// Returns every held item to its pool and starts the next visit empty.
    void Clear();
    /// Destroys every child object (the held items) and forgets them: the stack is empty and `resCount` 0.
    void DestroyHeld();

private:
    void Receive(int resourceIndex, const engine::Vector3& from, Customer* customer, int pointSet);
    engine::Routine IEAddResourceToDesk(engine::Ref<Table> table);
};

}  // namespace gg
