#pragma once
// A diner of a restaurant scene. Customer objects are pooled: start-up (Init, rangeNumber) runs once per object and
// the spawner sets everything a visit needs. A visit ends when the customer returns itself to the pool in state
// GoingToCashDesk, so its next visit starts there.
//
// The navigation agent is found when the object is created, so the spawner may set a destination before the first
// Start. The walking speed is kept as a base taken at creation: getting up sets base + 0.5, going back to the pool
// sets the base again, so it cannot drift across visits or pool pre-fills.
#include <vector>

#include "actors/customer/CustomerTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace gg {

class CashDesk;
class Chair;
class CustomerAnimation;
class CustomerFSM;
class CustomerResource;
class CustomerSign;
class CustomerSpawner;
class Toilet;
class WaitTimeCounter;

class Customer : public engine::Behaviour {
public:
    engine::Ref<CustomerFSM> customerFSM;
    /// Phone, sleep and toilet signs.
    engine::Ref<CustomerSign> customerSign;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<CustomerResource> customerResource;
    CustomerType customerType = CustomerType::Normal;
    engine::Ref<CustomerAnimation> customerAnimation;
    /// The skeleton object; the horizontal local scale of its parent is the facing.
    engine::Ref<engine::GameObject> customerSkeleton;
    CustomerState customerState = CustomerState::Waiting;
    /// 1-based place in its spawner's queue.
    int customerIndex = 0;
    engine::Ref<engine::Transform> waitingTransform;
    engine::Ref<engine::Transform> cashDeskTransform;
    engine::Ref<CashDesk> cashDesk;
    engine::Ref<Chair> chair;
    engine::Ref<engine::Transform> chairExitToDoorTransform;
    engine::Ref<engine::Transform> doorExitToDestroyTransform;
    engine::Ref<CustomerSpawner> customerSpawner;
    bool isIceCreamCustomer = false;
    /// Order bubble shown while it orders at the desk.
    engine::Ref<engine::GameObject> foodSign;
    /// Items still to be handed over.
    int foodCount = 0;
    /// Items ordered.
    int foodNumber = 0;
    /// Sign shown while no chair is free.
    engine::Ref<engine::GameObject> noChair;
    /// The toilet it was given (the toilet route).
    engine::Ref<Toilet> toilet;
    /// Drawn once per object, 0 to 9: 0 a toilet candidate, 1 a sleep candidate.
    int rangeNumber = 0;
    bool isHappy = false;
    bool isPhone = false;
    bool isSleeped = false;
    /// 0 sleep, 1 and 3 happy, 2 annoyed (held in the queue by a phone call).
    std::vector<engine::Ref<engine::GameObject>> particle;
    float normalTime = 0;  // seconds
    float happyTime = 0;   // seconds
    float sleepTime = 0;   // seconds
    float phoneTime = 0;   // seconds
    /// Talk bubble of the big eater at the desk.
    engine::Ref<engine::GameObject> obj_Talk;
    /// The big eater's delivered/ordered counter at its table.
    engine::Ref<engine::GameObject> obj_ShowCount;
    /// The big eater's 300-second countdown.
    engine::Ref<WaitTimeCounter> waitTimeCounter;
    /// The text `text_ShowCount` last showed ("d/n").
    std::string showCountText;
    /// The text of the order bubble (`foodCountText`).
    std::string foodCountText;

    /// Walking speed (world units per second) when the customer was created.
    float baseSpeed = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// Start-up of a fresh customer object.
    void Init();
    /// Sends the agent to `targetPosition` and faces it.
    void SetAgentDestination(const engine::Vector3& targetPosition);
    /// Arrived at the desk: shows the order and becomes the desk's customer.
    void SignActive();
    /// Gets up and chooses its way out.
    void LeaveChair();
    /// The state after the chair: the toilet route when the scene has toilets open and this customer is a
    /// candidate (it is then given a free toilet, when there is one), else the way out.
    CustomerState NextAfterChair();
    /// Called every frame while queueing; may start a phone call.
    void RangeTakingPhone();
    /// Wakes the sleeping customer.
    void EndSleeping();
    /// Called every frame while eating; may show a happy effect.
    void RangeHappy();
    /// The agent has no path pending and less than 0.1 left.
    bool ReachedDestination() const;
    /// Distance of world positions, z ignored as the floor is flat.
    static float Distance(const engine::Vector3& a, const engine::Vector3& b);
    /// Sets every effect object's visibility.
    void ShowParticle(int index, bool show);

    static constexpr float kLeaveSpeedBonus = 0.5f;

private:
    void CloseParticleHappyLater();
    bool started_ = false;
};

}  // namespace gg
