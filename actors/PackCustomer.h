#pragma once
// A pack customer: it walks into the shelf queue, moves up as those ahead leave, and at the head, at the shelf,
// thinks for 2 s, orders, takes what it ordered from the shelf and walks out with it. Driven by its own status,
// one step per frame once it has arrived.
#include <string>

#include "actors/customer/CustomerTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
class SpriteRenderer;
}  // namespace engine

namespace gg {

class CustomerResource;
class PackCustomerManager;
class SelfPack;

enum class PackCustomerStatus { Coming = 0, Waiting = 1, Thinking = 2, WaitingFood = 3, Leaving = 4 };

class PackCustomer : public engine::Behaviour {
public:
    static constexpr float kThinkSeconds = 2;
    static constexpr float kLeaveDelay = 0.8f;
    /// Closer than this to the ordering spot, the customer orders.
    static constexpr float kOrderDistance = 0.25f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<SelfPack> selfPack;
    float time = 0;
    engine::Ref<PackCustomerManager> packCustomerManager;
    engine::Ref<CustomerResource> customerResource;
    CustomerType customerType = CustomerType::Normal;
    PackCustomerStatus packCustomerStatus = PackCustomerStatus::Coming;
    engine::Vector3 waitingTran;
    engine::Vector3 targetTran;
    engine::Vector3 leaveTran;
    engine::Ref<engine::GameObject> thinkSign;
    engine::Ref<engine::GameObject> packageSign;
    int packageCount = 0;
    int packageNumber = 0;
    std::string packageCountText;
    bool isIceCreamCustomer = false;
    engine::Ref<engine::SpriteRenderer> signSpriteRenderer;
    std::string burgerSprite = "Hamburger";
    std::string iceCreamSprite = "IceCream";

    void Awake() override;
    void Update() override;

    void ShowPackage(bool isActive, bool isIceCream);
    void MoveToLeave();
    void MoveToTarget();
    bool ReachedDestinationOrGaveUp() const;
    static float GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint);

private:
    void SetAnim(const char* flag, bool value);
    /// What the order display shows now (-1: nothing yet).
    int shownCount_ = -1;
    int shownIceCream_ = -1;
};

}  // namespace gg
