// The customer's states, one small class each, registered by CustomerFSM::FSMAddStatus. Each writes its own value
// into Customer::customerState on entry.
#include <memory>
#include <string>

#include "actors/CustomerSign.h"
#include "actors/CustomerSpawner.h"
#include "actors/PhoneManager.h"
#include "actors/SpecialEvents.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "actors/customer/CustomerSeat.h"
#include "core/PoolsManager.h"
#include "core/WaitTimeCounter.h"
#include "data/AppConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/ChairManager.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/money/MoneyManager.h"

namespace gg {

namespace {

// The three map tests answer false while there is no AppConfig, so the states then take their
// general branch.
bool Hamburger() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hamburger;
}
bool Hospital() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hospital;
}
bool Factory() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Factory;
}

// Common ground of the states. The final hooks look the customer up through the owner on each call
// and do nothing once it is gone, so the Enter, Update and Exit overrides can take a reference
// without testing it. The state objects belong to one customer's machine, which is why timers and
// latches can be plain fields; they outlive a visit, so Enter has to reset them.
class CustomerStateBase : public FSMState {
public:
    CustomerStateBase(CustomerFSM& owner, CustomerState id) : owner_(&owner), id_(id) {}
    void OnEnter() final {
        if (Customer* c = customer()) {
            // Written before Enter runs, so code called from Enter already sees the new state.
            // Updates also compare this value after a call to learn whether that call moved the
            // customer on.
            c->customerState = id_;
            Enter(*c);
        }
    }
    void OnUpdate() final {
        if (Customer* c = customer()) Update(*c);
    }
    void OnExit() final {
        if (Customer* c = customer()) Exit(*c);
    }

protected:
    virtual void Enter(Customer&) {}
    virtual void Update(Customer&) {}
    virtual void Exit(Customer&) {}

    Customer* customer() const { return owner_ ? owner_->customer.Get() : nullptr; }
    void Change(CustomerState s) const { owner_->ChangeFSMStatus(s); }
    /// Customer::Awake makes sure every customer has its flags.
    static CustomerAnimation& Anim(Customer& c) { return *c.customerAnimation; }
    static void GoTo(Customer& c, const engine::Transform* t) {
        // A missing target leaves the agent's destination as it was, so a following
        // ReachedDestination test then speaks of the previous destination.
        if (t) c.SetAgentDestination(t->position());
    }
    static Table* TableOf(const Customer& c) { return c.chair ? c.chair->table.Get() : nullptr; }
    static void Show(const engine::Ref<engine::GameObject>& obj, bool show) {
        if (obj) obj->SetActive(show);
    }
    /// Claims `chair` for `c`.
    static void Claim(Customer& c, Chair* chair) {
        // The link is made on both sides: the customer finds its table through the chair, and the
        // chair knows its customer. Claiming the same pair again writes the same values, which is
        // why GoingToChair can repeat the claim made while looking for a chair.
        c.chair = chair;
        chair->customer = &c;
        chair->isCanGo = false;
        chair->isFull = true;
    }
    /// Once arrived within 0.5 of `exit`: the visit ends, the object goes back to the pool and its next visit
    /// starts in GoingToCashDesk.
    void EndVisitAt(Customer& c, const engine::Transform* exit) const {
        // Having reached a destination is not enough, because the agent may have finished an
        // earlier walk; the position must also be near the exit. A distance of 0.4 ends the visit
        // and exactly 0.5 does not. Without an exit the customer stays in its state.
        if (!exit || !c.ReachedDestination() || Customer::Distance(c.transform()->position(), exit->position()) >= 0.5f)
            return;
        if (c.customerResource) c.customerResource->Clear();
        if (Hospital()) Anim(c).isHospitalAfterEatRunning = false;
        // The pooled object's next visit must not open the door of a toilet it no longer has.
        c.toilet = nullptr;
        // Requested before the object is handed back, so a customer taken from the pool again does
        // not resume in its leaving state. Held items were returned above, while the customer
        // still had them.
        Change(CustomerState::GoingToCashDesk);
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(c.gameObject());
    }
    static Chair* AskForChair(const Customer& c) {
        ChairManager* m = ChairManager::Instance();
        // A missing manager and a full restaurant look alike to the callers: both give null, and
        // the customer waits.
        if (!m) return nullptr;
        return c.isIceCreamCustomer ? m->GetIceCreamFreeChair() : m->GetHamburgerFreeChair();
    }

private:
    engine::Ref<CustomerFSM> owner_;
    CustomerState id_;
};

// ---- Ordering ----

class CustomerWaitingState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    // There is no Update here, so the customer stands until a change is requested from outside
    // this state.
    void Enter(Customer& c) override {
        Anim(c).isIdle = true;
        Anim(c).isMoving = false;
    }
};

// Only sets the walking pose. It neither picks a destination nor watches for arrival, so whoever
// requests this state has to send the agent and also request the next state.
class CustomerMovingState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        Anim(c).isIdle = false;
        Anim(c).isMoving = true;
    }
};

// The walk to the desk and the choice made there: a customer at the head of the line and near the
// desk places its order, and the others join the line. It is also the first state of each visit,
// so its Enter clears pose flags and timers that a pooled customer may carry over.
class CustomerGoingToCashDeskState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    float time = 0;
    void Enter(Customer& c) override {
        time = 0;
        Anim(c).isEating = Anim(c).isHospitalAfterEatRunning = Anim(c).isIdle = false;
        Anim(c).isMoving = true;
        c.normalTime = 0;
    }
    void Update(Customer& c) override {
        if (!c.ReachedDestination()) return;
        // Only the head orders: the factory's second place is within the serving point's reach, and a second
        // customer ordering there would take the desk from the first one.
        const bool head = !c.customerSpawner || (!c.customerSpawner->customerList.empty() &&
                                                 c.customerSpawner->customerList.front().Get() == &c);
        // A customer without a spawner counts as the head, since there is no list to compare with.
        // The distance must be below 0.595, so a head that stopped farther away joins the line
        // like the rest.
        const bool atDesk = head && c.cashDeskTransform &&
                            Customer::Distance(c.transform()->position(), c.cashDeskTransform->position()) < 0.595f;
        if (!atDesk || c.foodCount <= 0) {
            Change(CustomerState::CashDeskLineUp);
            return;
        }
        Anim(c).isMoving = false;
        // A pause of half a second at the desk before ordering. With frames of 0.25 s, two updates
        // bring time to 0.5 and the third goes on. The head and distance tests above are repeated
        // on each of these frames.
        if (time < 0.5f) {
            time += engine::Time::deltaTime();
            return;
        }
        // The big eater talks for one more second, counted in normalTime on the customer, and then
        // skips WaitingFood: it looks for a chair first and is served there. The order is prepared
        // only if both the panel and the customer's counter exist, but the customer moves on
        // either way.
        if (c.customerType == CustomerType::DaWeiWang) {
            Show(c.obj_Talk, true);
            if (c.normalTime < 1.0f) {
                c.normalTime += engine::Time::deltaTime();
                return;
            }
            Show(c.obj_Talk, false);
            if (PhoneManager* phones = PhoneManager::Instance())
                if (DaWeiWangPhonePanel* panel = phones->phonePanel_DaWeiWang.Get(); panel && c.waitTimeCounter)
                    panel->PrepareOrder(c, *c.waitTimeCounter);
            Change(CustomerState::FindingChair);
            return;
        }
        c.SignActive();
        Change(CustomerState::WaitingFood);
    }
};

class CustomerCashDeskLineUpState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        Anim(c).isIdle = true;
        Anim(c).isMoving = false;
    }
    void Update(Customer& c) override {
        // RangeTakingPhone may put the customer into another state, so it is tried only while the
        // spawner has no customer on the phone, and the state is checked again right after it.
        if (c.customerSpawner && !c.customerSpawner->customer_IsTakingPhone) c.RangeTakingPhone();
        if (c.customerState != CustomerState::CashDeskLineUp) return;  // a call started
        // foodCount is what is still owed out of foodNumber. With 3 ordered and 3 owed the
        // customer stays in line; with 2 owed, or nothing owed, it goes on to find a chair. This
        // Update never sends a customer back to the desk.
        if (c.foodCount < 1 || c.foodCount != c.foodNumber) Change(CustomerState::FindingChair);
    }
};

class CustomerWaitingFoodState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    // Latched once the order is complete, so the pause that follows runs to its end even if the
    // desk's HadCustomer flag is cleared meanwhile.
    bool foodIsEnough = false;
    float time = 0;
    void Enter(Customer&) override {
        time = 0;
        foodIsEnough = false;
    }
    void Update(Customer& c) override {
        c.foodCountText = std::to_string(c.foodCount);
        // Needs both a finished order and a desk that reports a customer. A customer without a
        // cash desk never sets the latch and remains in this state until something else moves it.
        if (c.foodCount < 1 && c.cashDesk && c.cashDesk->HadCustomer) {
            foodIsEnough = true;
            Show(c.foodSign, false);
        }
        if (!foodIsEnough) return;
        // About 0.8 s pass between the last item and the search for a chair. With frames of 0.25
        // s, four updates bring time to 1.0 and the fifth changes state. The desk is marked on
        // each of the counted frames, so the mark holds for the whole pause.
        if (time < 0.8f) {
            time += engine::Time::deltaTime();
            if (c.cashDesk) c.cashDesk->HadWaitingChairCustomer = true;
            return;
        }
        time = 0;
        foodIsEnough = false;
        Change(CustomerState::FindingChair);
    }
};

// ---- Seating ----

class CustomerFindingChairState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    // Set when a chair has been claimed. Without it, each frame of the pause below would ask for
    // another chair and claim that one too.
    bool isGetChair = false;
    float time = 0;
    void Enter(Customer& c) override {
        time = 0;
        isGetChair = false;
        // The free chairs of the customer's own kind are refreshed before the first request, which
        // comes in Update.
        if (ChairManager* m = ChairManager::Instance())
            c.isIceCreamCustomer ? m->RefreshIceCreamFreeChair() : m->RefreshHamburgerFreeChair();
    }
    void Update(Customer& c) override {
        if (!isGetChair) {
            Chair* chair = AskForChair(c);
            if (!chair) {
                // The change comes first and the pose after it, so these flags are written on top
                // of what the Enter of WaitingChair does. The desk keeps its customer here and is
                // marked as blocked by one that waits for a chair.
                Change(CustomerState::WaitingChair);
                Anim(c).isIdle = false;
                Anim(c).isHold = true;
                Show(c.noChair, true);
                if (c.cashDesk) c.cashDesk->HadWaitingChairCustomer = true;
                return;
            }
            Claim(c, chair);
            isGetChair = true;
        }
        if (time < 0.5f) {
            time += engine::Time::deltaTime();
            return;
        }
        // The desk is let go only now, with a chair claimed and the pause over. Until then
        // desk->customer is left alone by this state, so a customer without a seat still holds its
        // place at the desk.
        if (CashDesk* desk = c.cashDesk.Get()) {
            desk->HadWaitingChairCustomer = false;
            desk->customer = nullptr;
        }
        Show(c.noChair, false);
        Anim(c).isHold = false;
        if (c.customerType != CustomerType::DaWeiWang) Anim(c).isHoldRun = true;
        // On the factory map the way to the chair leads over an extra point beside the desk;
        // elsewhere the customer walks straight to the seat. The line is updated after this
        // request, when the customer has been told to leave the desk.
        Change(Factory() ? CustomerState::GoingToCashDeskChangePoint : CustomerState::GoingToChair);
        if (c.customerSpawner) c.customerSpawner->UpdateCustomerWaitTransform(true);
    }
};

// Reached when FindingChair got no chair. It asks again on each update until one is free, then
// claims it once, pauses half a second, releases the desk and sets off.
class CustomerWaitingChairState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    bool isGetChair = false;
    float time = 0;
    void Enter(Customer& c) override {
        time = 0;
        isGetChair = false;
        Show(c.foodSign, false);
    }
    void Update(Customer& c) override {
        if (!isGetChair) {
            Chair* chair = AskForChair(c);
            if (!chair) {
                // Only the big eater is switched to the idle pose while it waits; it carries no
                // food. Other customers keep the holding pose that FindingChair gave them.
                if (c.customerType == CustomerType::DaWeiWang) {
                    Anim(c).isIdle = true;
                    Anim(c).isMoving = Anim(c).isHold = Anim(c).isHoldRun = false;
                }
                Show(c.noChair, true);
                return;
            }
            Claim(c, chair);
            isGetChair = true;
        }
        if (time < 0.5f) {
            time += engine::Time::deltaTime();
            return;
        }
        if (c.cashDesk) c.cashDesk->customer = nullptr;
        Change(CustomerState::GoingToChair);
        if (c.customerSpawner) c.customerSpawner->UpdateCustomerWaitTransform(true);
        // Written after the change of state, so the running pose with food replaces the waiting
        // one. The big eater is left out and gets its walking flag from the Enter of GoingToChair.
        if (c.customerType != CustomerType::DaWeiWang) {
            Anim(c).isMoving = Anim(c).isHold = false;
            Anim(c).isHoldRun = true;
        }
    }
};

// An intermediate stop between desk and chair. If the spawner or its point is missing no new
// destination is set, so the arrival test runs against the old one.
class CustomerGoingToCashDeskChangePointState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        if (c.customerType == CustomerType::DaWeiWang) Anim(c).isMoving = true;
        Show(c.noChair, false);
        if (c.customerSpawner) GoTo(c, c.customerSpawner->cashDeskChangePointTransform.Get());
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::GoingToChair);
    }
};

// Walks to the chair's eating point, attaches the customer to the furniture and hands over to the
// meal. The big eater still has to be served and goes to SpecialWaitingFood; the others put their
// food on the table and start eating.
class CustomerGoingToChairState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        if (c.customerType == CustomerType::DaWeiWang) Anim(c).isMoving = true;
        Show(c.noChair, false);
        if (Chair* chair = c.chair.Get()) {
            Claim(c, chair);
            GoTo(c, chair->customerEatPoint.Get());
        }
    }
    void Update(Customer& c) override {
        Chair* chair = c.chair.Get();
        // Without a chair or an eating point there is nothing to arrive at, and the customer stays
        // in this state. The distance test below also keeps a stop short of the seat from counting
        // as an arrival.
        if (!chair || !chair->customerEatPoint || !c.ReachedDestination()) return;
        if (Customer::Distance(c.transform()->position(), chair->customerEatPoint->position()) >= 0.25f) return;
        Anim(c).isMoving = false;
        Table* table = chair->table.Get();
        engine::Transform* parent = chair->transform()->parent();
        // The new parent depends on the furniture: for a sofa on the hamburger map it is the table
        // group, on the factory map the chair itself, and otherwise the chair's own parent, which
        // makes the customer a sibling of the chair.
        if (Hamburger() && table && (table->isSofa || table->isFaceSofa) && table->tableGroup)
            parent = table->tableGroup->transform();
        else if (Factory())
            parent = chair->transform();
        if (parent) c.transform()->SetParent(parent, true);
        if (c.customerType == CustomerType::DaWeiWang) {
            Change(CustomerState::SpecialWaitingFood);
            return;
        }
        // Starts the transfer, which goes on item by item while the customer is already in Eating.
        // The big eater returned above, since it arrives without its food.
        if (c.customerResource && table) c.customerResource->AddResourceToDesk(table);
        Change(CustomerState::Eating);
        if (table) {
            if (Hospital() && table->scannerAnimation) table->scannerAnimation->SetActive(true);
            table->isEating = true;
        }
    }
};

// The big eater sits and waits to be served against a countdown. Either the time runs out and it
// leaves its chair, or its order is completed and it eats. Both ways stop the counter and wind it
// back.
class CustomerSpecialWaitingFoodState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        Anim(c).isHoldRun = false;
        Anim(c).isIdle = true;
        if (WaitTimeCounter* w = c.waitTimeCounter.Get()) {
            // Wound back at every start, so a pooled big eater never inherits a spent countdown.
            w->timeCounter = WaitTimeCounter::kWaitSeconds;
            w->isAction = true;
        }
        Show(c.obj_ShowCount, true);
        if (PhoneManager* phones = PhoneManager::Instance()) phones->ShowDaWeiWangButton(true);
        if (Chair* chair = c.chair.Get()) {
            chair->isFull = true;
            FaceSeat(c, chair->isLeft);
        }
    }
    void Update(Customer& c) override {
        // Shows served over ordered: with foodNumber 10 and foodCount 4 still owed, the text is
        // "6/10".
        c.showCountText = std::to_string(c.foodNumber - c.foodCount) + "/" + std::to_string(c.foodNumber);
        WaitTimeCounter* w = c.waitTimeCounter.Get();
        // Tested before the food, so if the time runs out in the same frame as the last item
        // arrives, the customer leaves without eating. A customer with no counter waits without
        // limit.
        if (w && w->timeCounter <= 0) {
            StopCountdown(w);
            c.LeaveChair();
            if (PhoneManager* phones = PhoneManager::Instance()) phones->ShowDaWeiWangButton(false);
            return;  // the chair is gone; nothing below may run
        }
        if (c.foodCount > 0) return;
        if (PhoneManager* phones = PhoneManager::Instance())
            if (DaWeiWangPhonePanel* panel = phones->phonePanel_DaWeiWang.Get()) panel->OpenPhonePanel();
        Show(c.obj_ShowCount, false);
        StopCountdown(w);
        Change(CustomerState::Eating);
        if (Table* table = TableOf(c)) {
            if (Hospital() && table->scannerAnimation) table->scannerAnimation->SetActive(true);
            table->isEating = true;
        }
    }

private:
    // Rewinding matters as much as stopping: a counter left at 0 would read as expired at the next
    // look. A missing counter is accepted, because the served path calls this without testing for
    // one.
    static void StopCountdown(WaitTimeCounter* w) {
        if (!w) return;
        w->isAction = false;
        w->timeCounter = WaitTimeCounter::kWaitSeconds;
    }
};

// ---- Eating, sleeping and phoning ----

class CustomerEatingState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    // True until this customer has scheduled its departure. It is kept for each customer and not
    // on the table, so several guests at one emptied table each schedule their own, whichever of
    // them clears table->isEating first.
    bool eating = false;
    void Enter(Customer& c) override {
        eating = true;
        if (Chair* chair = c.chair.Get()) {
            chair->isFull = true;
            chair->customer = &c;
            Anim(c).isFace = chair->isFace;
        }
        Show(c.foodSign, false);
        Anim(c).isHoldRun = false;
        Anim(c).isEating = true;
        SeatPose(c);
    }
    void Update(Customer& c) override {
        if (!c.ReachedDestination()) return;
        if (!c.isHappy) c.RangeHappy();
        SleepChance(c);
        // SleepChance may have moved the customer to Sleeping. The rest belongs to eating and
        // would otherwise schedule a departure for a sleeper.
        if (c.customerState != CustomerState::Eating) return;
        SeatPose(c);
        Table* table = TableOf(c);
        if (!table || !table->foodIsEmpty || !eating) return;
        eating = false;
        table->isEating = false;
        // The callback runs a second later, when the customer may no longer exist or may have left
        // its chair by another way. It therefore holds a Ref instead of the reference c, and does
        // nothing if the customer or its chair is gone.
        engine::Ref<Customer> self(&c);
        engine::ActionKit::Delay(1.0f, [self] {
            Customer* cu = self.Get();
            if (!cu || !cu->chair) return;
            cu->ShowParticle(1, false);
            cu->ShowParticle(3, false);
            cu->LeaveChair();
        }).Start(&c);
    }

private:
    // Lets a guest fall asleep after 12 s of eating under the right conditions: a full table that
    // is still eating and is no sofa, rangeNumber 1, no earlier sleep, not a big eater, and no
    // sleeper counted by its own spawner. The time adds up only on frames where all of this holds.
    // A break does not reset it here, so 7 s before and 5 s after an interruption are enough.
    void SleepChance(Customer& c) const {
        Table* table = TableOf(c);
        // The switch for special behaviour is read from the burger spawner for ice cream customers
        // too, while the sleeper count belongs to the customer's own spawner. Both spawners must
        // therefore exist.
        CustomerSpawner* burger = CustomerSpawner::Find(false);
        CustomerSpawner* own = c.customerSpawner.Get();
        if (!table || !own || !burger || !table->ChairIsFull() || !table->isEating || c.isSleeped ||
            c.rangeNumber != 1 || c.customerType == CustomerType::DaWeiWang || !burger->isOpenCustomerSpecialStatus ||
            table->isSofa || table->isFaceSofa || own->customer_SleepingCount != 0)
            return;
        c.sleepTime += engine::Time::deltaTime();
        if (c.sleepTime < 12.0f) return;
        c.sleepTime = 0;
        Change(CustomerState::Sleeping);
        // Blocks other customers of this spawner from falling asleep, since the test above
        // requires a count of 0. This state only raises the count and does not lower it.
        own->customer_SleepingCount = 1;
        c.ShowParticle(1, false);
        c.ShowParticle(3, false);
        c.isSleeped = true;
        c.isHappy = false;
    }
};

// A guest asleep at its table. On entry it blocks cleaning, shows the signs and records itself as
// the spawner's sleeper. It stays until it is woken from outside or a limit of 180 s has passed.
class CustomerSleepingState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    float timeCounter = 0;
    bool isSleeping = false;
    void Enter(Customer& c) override {
        if (Table* table = TableOf(c)) {
            table->isCanClean = false;
            table->chairHadSleepCustomer = true;
        }
        // Only the hamburger map switches from the eating pose to the sleeping one; on the other
        // maps the eating flag is left set.
        if (Hamburger()) {
            Anim(c).Sleeping = true;
            Anim(c).isEating = false;
        }
        c.ShowParticle(0, true);
        if (SpecialEvents* events = SpecialEvents::Instance()) events->SleepCustomerEvent(true, &c);
        if (c.customerSpawner) c.customerSpawner->sleepingCustomer = &c;
        isSleeping = true;
        timeCounter = 0;
        if (c.customerSign) c.customerSign->ShowSleepSign();
    }
    // Done on exit rather than at the time limit, so the sign also closes when something else ends
    // the sleep.
    void Exit(Customer& c) override {
        if (c.customerSign) c.customerSign->CloseSleepSign();
    }
    void Update(Customer& c) override {
        if (isSleeping) {
            if (timeCounter <= 180.0f) {
                timeCounter += engine::Time::deltaTime();
            } else {
                // Cleared before the call, so the limit fires once for each entry. The customer
                // woken is the one recorded in the spawner for this kind, so this relies on Enter
                // having stored it there.
                isSleeping = false;
                timeCounter = 0;
                CustomerSpawner* s = CustomerSpawner::Find(c.isIceCreamCustomer);
                if (Customer* sleeper = s ? s->sleepingCustomer.Get() : nullptr) sleeper->EndSleeping();
                // If the sleeper was this customer, it may have left the state, and the seat pose
                // below must not be applied to it any more.
                if (c.customerState != CustomerState::Sleeping) return;
            }
        }
        SeatPose(c);
    }
};

// A customer on the phone in the line. It stands until the call is ended from outside or 180 s
// have passed; the end goes through the spawner, which is asked once because isTalking is cleared
// first. Exit closes the sign in both cases.
class CustomerTalkingPhoneState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    bool isTalking = false;
    float timeCounter = 0;
    void Enter(Customer& c) override {
        Anim(c).isIdle = true;
        Anim(c).TakingPhone = true;
        Anim(c).isMoving = false;
        if (c.customerSign) c.customerSign->ShowPhoneSign();
        timeCounter = 0;
        isTalking = true;
    }
    void Exit(Customer& c) override {
        if (c.customerSign) c.customerSign->ClosePhoneSign();
    }
    void Update(Customer& c) override {
        if (!isTalking) return;
        if (timeCounter <= 180.0f) {
            timeCounter += engine::Time::deltaTime();
            return;
        }
        isTalking = false;
        timeCounter = 0;
        if (CustomerSpawner* s = CustomerSpawner::Find(c.isIceCreamCustomer)) s->EndTalkingPhone();
    }
};

// ---- Leaving ----

class CustomerGoingToTableChangePointState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    // First leg of the way out for customers that pass the table change point; the door and the
    // exit follow as states of their own.
    void Enter(Customer& c) override {
        if (c.customerSpawner) GoTo(c, c.customerSpawner->tableChangePointTransform.Get());
        LeavingPose(c);
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::GoingToDoor);
    }
    // Shared with GoingToDoor, so a customer that starts its way out there gets the same pose. On
    // the hospital map a separate running flag is used, which EndVisitAt clears there and
    // GoingToCashDesk clears on any map.
    static void LeavingPose(Customer& c) {
        Anim(c).isEating = false;
        (Hospital() ? Anim(c).isHospitalAfterEatRunning : Anim(c).isMoving) = true;
    }
};

class CustomerGoingToDoorState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override {
        GoTo(c, c.chairExitToDoorTransform.Get());
        CustomerGoingToTableChangePointState::LeavingPose(c);
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::GoingToDestroy);
    }
};

// Last leg of the ordinary way out. There is no following state to request: EndVisitAt closes the
// visit and sends the customer back to the pool.
class CustomerGoingToDestroyState : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;
    void Enter(Customer& c) override { GoTo(c, c.doorExitToDestroyTransform.Get()); }
    void Update(Customer& c) override { EndVisitAt(c, c.doorExitToDestroyTransform.Get()); }
};

// ---- Toilet route ----

class CustomerToiletStateBase : public CustomerStateBase {
public:
    using CustomerStateBase::CustomerStateBase;

protected:
    static ToiletManager* Block() { return ToiletManager::Find(); }
    // The route point is named by a pointer to member, so a state only says which of the spawner's
    // points it wants. With no spawner, or an unset point, the destination stays unchanged.
    static void Spawner(Customer& c, engine::Ref<engine::Transform> CustomerSpawner::*point) {
        if (CustomerSpawner* s = c.customerSpawner.Get()) GoTo(c, (s->*point).Get());
    }
};

class CustomerGoingToChangePointState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Anim(c).GoingToToilet = true;
        Spawner(c, &CustomerSpawner::chairExitToChangePointTransform);
    }
    void Update(Customer& c) override {
        if (!c.ReachedDestination()) return;
        // The toilet chosen at the chair may have been taken on the way, or there was none then: ask again, so the
        // customer never walks to the door without a toilet of its own.
        if (const Toilet* t = c.toilet.Get(); !t || !t->IsUsable())
            if (ToiletManager* block = Block()) c.toilet = block->ReturnToilet();
        // A null answer from ReturnToilet has also replaced the old choice, so a customer that
        // found its toilet taken and no other free goes to the waiting line.
        Change(c.toilet ? CustomerState::GoingToToiletDoor : CustomerState::GoingToWaitingToilet);
    }
};

class CustomerGoingToToiletDoorState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Anim(c).GoingToToilet = true;
        // Marked on the way to the door, before the customer is inside, so the toilet is already
        // taken while it walks.
        if (Toilet* t = c.toilet.Get()) t->isUsing = true;
        if (ToiletManager* block = Block()) GoTo(c, block->toiletDoorTran.Get());
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::GoingToToilet);
    }
};

class CustomerGoingToWaitingToiletState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Anim(c).GoingToToilet = true;
        ToiletManager* block = Block();
        if (!block) return;
        block->UpdateWaitingTransform(&c);
        // Read after UpdateWaitingTransform, so it is the last place as that call left the list.
        // With an empty list or no toilet block no destination is set.
        if (!block->customerWaitingList.empty()) c.SetAgentDestination(block->customerWaitingList.back());
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::WaitingToilet);
    }
};

class CustomerWaitingToiletState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Anim(c).GoingToToilet = false;
        Anim(c).WaitingToilet = true;
    }
    void Update(Customer& c) override {
        ToiletManager* block = Block();
        const engine::Transform* door = block ? block->toiletDoorTran.Get() : nullptr;
        // Only a customer within 0.55 of the door may ask for a toilet. Those farther back in the
        // line keep waiting even if one is free, which keeps the order of the line.
        if (!door || Customer::Distance(c.transform()->position(), door->position()) >= 0.55f) return;
        Toilet* free = block->ReturnToilet();
        if (!free) return;
        // Stored before the change of state, because the Enter of GoingToToilet reads c.toilet to
        // find its destination.
        c.toilet = free;
        Change(CustomerState::GoingToToilet);
        // GoingToToilet sets no pose flags of its own, so the head of the line is switched from
        // waiting to walking here, before the line is updated below.
        if (!block->customerList.empty())
            if (Customer* front = block->customerList.front().Get(); front && front->customerAnimation) {
                front->customerAnimation->WaitingToilet = false;
                front->customerAnimation->GoingToToilet = true;
            }
        free->isUsing = true;
        // Comes after the toilet is marked as used and this customer has been sent to it, so the
        // line is moved up with both already settled.
        block->UpdateCustomerWaitTransform();
    }
};

// Walking from one place in the line to another. Enter changes only the pose, so whoever requests
// this state must also give the agent its new destination.
class CustomerWaitingToiletMovingState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Anim(c).GoingToToilet = true;
        Anim(c).WaitingToilet = false;
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::WaitingToilet);
    }
};

// From the door or the line to the toilet itself. Entering also records the customer on the
// toilet, the counterpart of the c.toilet link. With no toilet nothing is set, and the arrival
// test uses the old destination.
class CustomerGoingToToiletState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        Toilet* t = c.toilet.Get();
        if (!t) return;
        GoTo(c, t->toiletTran.Get());
        t->customer = &c;
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::UsingToilet);
    }
};

// Starts the toilet's own time counter and has no Update, so the end of the stay has to be
// signalled from outside this state.
class CustomerUsingToiletState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override {
        if (Toilet* t = c.toilet.Get()) t->isStartTimeCounter = true;
        Anim(c).GoingToToilet = false;
        Anim(c).UsingToilet = true;
        if (c.customerSign) c.customerSign->StartToiletSign();
    }
};

class CustomerAfterUsedToiletGoingToToiletDoorState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    static constexpr int kNotes = 8;
    static constexpr int kBaseValue = 20;
    // The money is dropped at the toilet block's point as the customer starts to leave, once for
    // each entry. Without a toilet block there is neither money nor a new destination, but the
    // pose is still changed.
    void Enter(Customer& c) override {
        Anim(c).UsingToilet = false;
        (Hospital() ? Anim(c).isHospitalAfterEatRunning : Anim(c).isMoving) = true;
        ToiletManager* block = Block();
        if (!block) return;
        if (MoneyManager* money = MoneyManager::Instance())
            money->CreateMoney(kNotes, block->toiletCreateMoneyPoint.Get(), 0, kBaseValue, false);
        GoTo(c, block->toiletDoorTran.Get());
    }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::AfterUsedToiletGoingToGoingToDoor);
    }
};

class CustomerAfterUsedToiletGoingToGoingToDoorState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override { Spawner(c, &CustomerSpawner::toiletDoorExitToDoorTransform); }
    void Update(Customer& c) override {
        // The factory map puts one more point between the toilet door and the exit; the other maps
        // go to the exit directly.
        if (c.ReachedDestination())
            Change(Factory() ? CustomerState::AfterUsedToiletDoorGoingToChangePoint
                             : CustomerState::GoingToAfterUsedToiletDestroy);
    }
};

class CustomerAfterUsedToiletDoorGoingToChangePointState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override { Spawner(c, &CustomerSpawner::toiletDoorExitToChangePointTransform); }
    void Update(Customer& c) override {
        if (c.ReachedDestination()) Change(CustomerState::GoingToAfterUsedToiletDestroy);
    }
};

// End of the toilet route. It closes the visit through EndVisitAt as GoingToDestroy does, but the
// exit comes from the spawner. It is looked up on each update, and without a spawner the customer
// stays here.
class CustomerGoingToAfterUsedToiletDestroyState : public CustomerToiletStateBase {
public:
    using CustomerToiletStateBase::CustomerToiletStateBase;
    void Enter(Customer& c) override { Spawner(c, &CustomerSpawner::toiletExitToDestroyTransform); }
    void Update(Customer& c) override {
        const CustomerSpawner* s = c.customerSpawner.Get();
        EndVisitAt(c, s ? s->toiletExitToDestroyTransform.Get() : nullptr);
    }
};

// The same id is used as the key in the machine and given to the state, so the value written to
// customerState on entry matches the state the machine was asked for.
template <class S>
void Add(CustomerFSM& fsm, CustomerState id) {
    fsm.fsm.AddState(id, std::make_unique<S>(fsm, id));
}

}  // namespace

// Has to run before StartState, as Start does it. New objects are made for each machine because
// the states keep timers and latches for a single customer. A new CustomerState value needs a line
// here before it can be requested.
void CustomerFSM::FSMAddStatus() {
    using S = CustomerState;
    Add<CustomerWaitingState>(*this, S::Waiting);
    Add<CustomerGoingToCashDeskState>(*this, S::GoingToCashDesk);
    Add<CustomerCashDeskLineUpState>(*this, S::CashDeskLineUp);
    Add<CustomerWaitingFoodState>(*this, S::WaitingFood);
    Add<CustomerSpecialWaitingFoodState>(*this, S::SpecialWaitingFood);
    Add<CustomerFindingChairState>(*this, S::FindingChair);
    Add<CustomerWaitingChairState>(*this, S::WaitingChair);
    Add<CustomerGoingToChairState>(*this, S::GoingToChair);
    Add<CustomerEatingState>(*this, S::Eating);
    Add<CustomerMovingState>(*this, S::Moving);
    Add<CustomerGoingToDoorState>(*this, S::GoingToDoor);
    Add<CustomerGoingToDestroyState>(*this, S::GoingToDestroy);
    Add<CustomerTalkingPhoneState>(*this, S::TalkingPhone);
    Add<CustomerSleepingState>(*this, S::Sleeping);
    Add<CustomerGoingToCashDeskChangePointState>(*this, S::GoingToCashDeskChangePoint);
    Add<CustomerGoingToTableChangePointState>(*this, S::GoingToTableChangePoint);
    Add<CustomerGoingToChangePointState>(*this, S::GoingToChangePoint);
    Add<CustomerGoingToToiletDoorState>(*this, S::GoingToToiletDoor);
    Add<CustomerGoingToWaitingToiletState>(*this, S::GoingToWaitingToilet);
    Add<CustomerWaitingToiletState>(*this, S::WaitingToilet);
    Add<CustomerWaitingToiletMovingState>(*this, S::WaitingToiletMoving);
    Add<CustomerGoingToToiletState>(*this, S::GoingToToilet);
    Add<CustomerUsingToiletState>(*this, S::UsingToilet);
    Add<CustomerAfterUsedToiletGoingToToiletDoorState>(*this, S::AfterUsedToiletGoingToToiletDoor);
    Add<CustomerAfterUsedToiletGoingToGoingToDoorState>(*this, S::AfterUsedToiletGoingToGoingToDoor);
    Add<CustomerAfterUsedToiletDoorGoingToChangePointState>(*this, S::AfterUsedToiletDoorGoingToChangePoint);
    Add<CustomerGoingToAfterUsedToiletDestroyState>(*this, S::GoingToAfterUsedToiletDestroy);
}

}  // namespace gg
