#pragma once
// The counter where customers queue, pay and get their food. Food handed in by the player or a waiter is stacked on
// the desk (at most 50 items); the player, a waiter or a hired cashier gives it to the customer at the desk one item
// at a time, and each item served drops money on the desk's pile. Kind names "Cash" (burgers) and "ICash" (ice
// cream, `isIceCreamCashDesk`).
#include <string>
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class CashSave;
class CirCleCollider;
class Customer;
class MoneyCollider;

class CashDesk : public FurnitureManager {
public:
    engine::Ref<CashSave> cashSave;
    /// Parent of the stacked items.
    engine::Ref<engine::Transform> hamburgerTransform;
    /// The items on the desk, last added on top.
    std::vector<engine::Ref<engine::GameObject>> HamburgerStack;
    int hamburgerCount = 0;
    /// Shown exactly while the desk holds nothing.
    engine::Ref<engine::GameObject> obj_NoFoodSign;
    /// Where queueing customers stand; the spawner moves it as the queue grows.
    engine::Ref<engine::Transform> customerWaitingArea;
    /// The serving point of the customer.
    engine::Ref<engine::Transform> cashDeskTrans;
    /// Where payments drop money (carries the desk's pile).
    engine::Ref<engine::Transform> createMoneyPoint;
    /// The customer being served; set and cleared by the customer states.
    engine::Ref<Customer> customer;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    engine::Ref<engine::Transform> putDownBurgerPoint;
    engine::Ref<engine::Transform> collectMoneyPoint;
    /// The waiter that has claimed this piece (a waiter component; the waiters come later).
    engine::Ref<engine::Behaviour> waiter;
    bool isFirstTip = false;
    bool isCreateCasher = false;
    bool isIceCreamCashDesk = false;
    bool isCashing = false;
    bool HadCustomer = false;
    bool HadWaitingChairCustomer = false;
    engine::Ref<CirCleCollider> circleCollider;
    engine::Ref<MoneyCollider> moneyCollider;
    bool isNeedFirstCustomer = false;
    int firstCustomerCount = 0;

    static constexpr int kMaxItems = 50;
    /// Delay between the last item a waiter or cashier serves and the customer looking for a chair.
    static constexpr float kFindChairDelay = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// One item arrives, flying in from `initialTransform`'s position; ignored when the desk is full.
    void AddHamburger(engine::Transform* initialTransform);
    /// The player serves one item to the customer at the desk.
    void CustomerTakeFood();
    /// A waiter or the hired cashier serves one item.
    void WaiterTakeFood();
    /// The cash-desk row of the furniture status rules.
    void GetFurnitureStatusAndWaiter();
    /// Local position for the newest item.
    engine::Vector3 CalculateHamburgerPosition() const;
    /// Restore: rebuilds `count` items without touching hamburgerCount.
    void RebuildHamburger(int count);
    /// The level sprite of the cash-desk list.
    void RebuildSprite();

    /// "IceCream" or "Hamburger".
    std::string ItemPoolName() const { return isIceCreamCashDesk ? "IceCream" : "Hamburger"; }

private:
    /// Pops one item and hands it to the customer with its payment; false when there is nothing to hand over.
    bool HandOverTopItem();
    void ShowNoFoodSign();
    engine::ActionController findChairDelay_;
};

}  // namespace gg
