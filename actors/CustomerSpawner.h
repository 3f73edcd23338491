#pragma once
// Sends customers to a cash desk's queue. Each scene has the burger spawner (object "CustomerSpawner", first
// registered desk) and the ice-cream spawner ("IceCustomerSpawner", second desk). The spawn loop takes a customer
// from the pool, draws its skin, type and order and sends it to the end of the queue; the customer's states do the
// rest.
//
// The queue count `SpawnCustomerCount` always equals the queue once no phone call holds it: departures held during a
// call are released when it ends, and a call that ends without departures changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class CashDesk;
class CashSave;
class Customer;

class CustomerSpawner : public engine::Behaviour {
public:
    bool isFirst = false;
    bool isIceCream = false;
    /// The queue grows toward smaller x (hamburger and hospital maps).
    bool isReverse = false;
    /// Parent of spawned customers and of customers that get up from their chair.
    engine::Ref<engine::GameObject> createPoint;
    /// Parent of the first customers of a new restaurant.
    engine::Ref<engine::GameObject> firstCreatePoint;
    bool isCreating = false;
    int maxCustomerCount = 10;
    /// On the hospital map the big eater's animator runs the first, every other customer's the second.
    std::shared_ptr<engine::RuntimeAnimatorController> daWeiWangCustomerAnimatorController;
    std::shared_ptr<engine::RuntimeAnimatorController> normalCustomerAnimatorController;
    /// Customers counted in the queue.
    int SpawnCustomerCount = 0;
    /// Seconds between spawns.
    float SpawnCustomerInterval = 1;
    /// The moving end-of-queue marker, taken from the desk at every spawn.
    engine::Ref<engine::Transform> customerWaitingArea;
    engine::Ref<engine::Transform> chairExitToDoorTransform;
    engine::Ref<engine::Transform> doorExitToDestroyTransform;
    engine::Ref<engine::Transform> chairExitToChangePointTransform;
    engine::Ref<engine::Transform> toiletDoorExitToChangePointTransform;
    engine::Ref<engine::Transform> toiletDoorExitToDoorTransform;
    engine::Ref<engine::Transform> toiletExitToDestroyTransform;
    engine::Ref<engine::Transform> cashDeskChangePointTransform;
    engine::Ref<engine::Transform> tableChangePointTransform;
    /// The queue, head first.
    std::vector<engine::Ref<Customer>> customerList;
    /// The queue places, in the same order.
    std::vector<engine::Vector3> customerWaitingList;
    engine::Ref<CashDesk> cashDesk;
    bool isOpenCustomerSpecialStatus = false;
    bool isOpenCustomerSpecialStatusTime = false;
    float openCustomerSpecialStatusTimeCounter = 0;
    float openCustomerSpecialStatusTime = 0;
    bool isOpenSpecialCustomer = false;
    bool isHadDaWeiWangCustomer = false;
    engine::Ref<Customer> daWeiWangCustomer;
    bool isGetDaWeiWangLeave = false;
    int nextGetDaWeiWangArrivalTime = 0;
    bool isOpenCalculateNextGetDaWeiWangArrivalTime = false;
    float nextGetDaWeiWangArrivalTimeCounter = 0;
    bool isHadVipCustomer = false;
    engine::Ref<Customer> vipCustomer;
    bool isGetVipLeave = false;
    int nextGetVipArrivalTime = 0;
    bool isOpenCalculateNextGetVipArrivalTime = false;
    float nextGetVipArrivalTimeCounter = 0;
    /// A phone call runs or phone calls are blocked.
    bool customer_IsTakingPhone = false;
    /// 1 while a call holds the queue.
    int customer_IsTakingPhoneCount = 0;
    int customer_TakingPhone_Index = 0;
    /// Queue departures held back during the call.
    int customer_ReduceIndex = 0;
    /// 1 while a customer sleeps or sleeping is blocked.
    int customer_SleepingCount = 0;
    engine::Ref<Customer> sleepingCustomer;
    /// The last skin index drawn.
    int customerIndex = 0;
    /// Order size of the last customer spawned.
    int customerFoodCount = 0;
    /// 0 burger spawner, 1 ice-cream spawner.
    int cashDeskIndex = 0;
    /// The scene's cash desks, by registration; looked for on first use when the scene did not set it.
    engine::Ref<CashSave> cashSave;

    /// Skins of the customer skin list: 0 to 4 normal, 5 the VIP, 6 the big eater.
    static constexpr int kSkinCount = 7;
    static constexpr float kQueueStep = 0.7f;         // world units, hamburger and hospital maps
    static constexpr float kFactoryQueueStep = 0.5f;  // world units, downward

    void Start() override;
    void Update() override;

    /// Starts the endless spawn loop; nothing when it already runs.
    void SpawnCustomer();
    /// Spawns one customer now; null when the pool or the desk is missing.
    Customer* SpawnOneCustomer();
    /// Appends a new customer to the queue.
    void UpdateWaitingTransform(Customer* customer);
    /// The head leaves the queue (`isRemoveCustomer`) and the others move up.
    void UpdateCustomerWaitTransform(bool isRemoveCustomer);
    void OpenCalculateNextGetVipArrivalTime();
    void OpenCalculateNextGetDaWeiWangArrivalTime();
    /// After a restore with special statuses on: no calls and no sleep for 120 s.
    void FirstCalculateSpecialStatusTime();
    /// No sleep for 300 s.
    void CalculateSleepingTime();
    /// Ends the running phone call.
    void EndTalkingPhone();

    bool IsSpawning() const { return spawnLoop_.IsRunning(); }
    /// The running spawn loop's action id (0 before the first start).
    std::uint64_t SpawnLoopId() const { return spawnLoop_.id(); }

    /// The burger spawner ("CustomerSpawner") or the ice-cream one ("IceCustomerSpawner") of the scene, or null.
    static CustomerSpawner* Find(bool isIceCreamSpawner);

private:
    CashSave* Desks();
    /// The desk registered at `index` with `cashSave`, or null.
    CashDesk* RegisteredDesk(int index);
    int DrawSkin();
    /// Moves the end-of-queue marker one place (`sign` 1) or back one (-1); returns the scatter for a newcomer's place.
    engine::Vector3 MoveMarker(float sign);
    engine::ActionController spawnLoop_;
};

}  // namespace gg
