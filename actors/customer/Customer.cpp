/*
 * Carries out the steps of a diner's visit that its state machine and spawner rely on: walking and
 * facing, ordering at the desk, sitting, getting up, and the random phone, sleep and happy events.
 * Most steps write pose flags for the animation component and request the next state from the
 * state machine. Seat, table, desk and spawner hold shared flags about the customer, so getting up
 * or waking must update them along with the customer's own. Delayed callbacks hold Refs, as their
 * target may be gone when they fire.
 */
#include "actors/customer/Customer.h"

#include <cmath>

#include "actors/CustomerSign.h"
#include "actors/CustomerSpawner.h"
#include "actors/PhoneManager.h"
#include "actors/SpecialEvents.h"
#include "actors/customer/CustomerAnimation.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/customer/CustomerResource.h"
#include "actors/customer/CustomerSeat.h"
#include "core/HudLink.h"
#include "core/WaitTimeCounter.h"
#include "data/AppConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/furniture/Toilet.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/save/ToiletSave.h"

namespace gg {

namespace {

bool Hospital() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hospital;
}
bool Hamburger() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hamburger;
}
bool Factory() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Factory;
}

// Offsets from the seat for each table shape. Sitting down adds them and getting up subtracts
// them, so both read the same rows.
struct SeatRow {
    engine::Vector2 two, four, faceHighDifferent, faceHigh;
};
constexpr SeatRow kSeatRows[] = {
    {{0, 0.2f}, {0, 0.47f}, {-0.15f, 0.45f}, {-0.091f, 0.375f}},           // level 0 or 1
    {{-0.115f, 0.3f}, {0, 0.47f}, {-0.06f, 0.516f}, {-0.091f, 0.375f}},    // level 2
    {{-0.097f, 0.384f}, {0, 0.47f}, {-0.06f, 0.516f}, {-0.028f, 0.544f}},  // level 3
};

// Levels above 3 have no row and give null, which callers must check.
const SeatRow* RowFor(const Table& t) {
    if (t.furnitureLevel <= 1) return &kSeatRows[0];
    if (t.furnitureLevel == 2) return &kSeatRows[1];
    if (t.furnitureLevel == 3) return &kSeatRows[2];
    return nullptr;
}

// Null when the skeleton is unset or has no parent; callers then skip the turn.
engine::Transform* FacingTransform(Customer& c) {
    engine::GameObject* sk = c.customerSkeleton.Get();
    return sk && sk->transform()->parent() ? sk->transform()->parent() : nullptr;
}

}  // namespace

// Later shapes override earlier ones: face-high beats four, four beats two. A level 2 table with
// only `isTwo` gives (-0.115, 0.3). When the result is false, `out` has not been written.
bool HospitalSeatOffset(const Table& table, engine::Vector2* out) {
    const SeatRow* row = RowFor(table);
    if (!row) return false;
    bool any = false;
    if (table.isTwo) *out = row->two, any = true;
    if (table.isFour) *out = row->four, any = true;
    if (table.isFaceHighTable)
        *out = table.isDifferentFaceHighTable ? row->faceHighDifferent : row->faceHigh, any = true;
    return any;
}

// Scale 1 is also what walking to the left uses, so a left seat's -1 turns the diner to the right.
void FaceSeat(Customer& c, bool isLeft) {
    if (engine::Transform* f = FacingTransform(c)) f->SetLocalScale({isLeft ? -1.0f : 1.0f, 1, 1});
}

void SeatPose(Customer& c) {
    Chair* chair = c.chair.Get();
    if (!chair) return;
    FaceSeat(c, chair->isLeft);
    // Left seats, and all seats outside the hospital map, keep the position they already have.
    if (chair->isLeft || !Hospital()) return;
    engine::Vector2 off;
    if (Table* t = chair->table.Get(); t && HospitalSeatOffset(*t, &off))
        c.transform()->SetLocalPosition({off.x, off.y, 0});
    // The agent's target is moved to the adjusted position, otherwise it could pull the diner back
    // towards the old one.
    if (c.agent && c.agent->isActiveAndEnabled()) c.agent->SetDestination(c.transform()->position());
}

void Customer::Awake() {
    if (!customerResource) customerResource = GetComponentInChildren<CustomerResource>(true);
    if (!customerAnimation) customerAnimation = GetComponentInChildren<CustomerAnimation>(true);
    // Last resort when no child carries the component: one is added here, so later code finds pose
    // flags to write.
    if (!customerAnimation) customerAnimation = gameObject()->AddComponent<CustomerAnimation>();
    if (!customerFSM) customerFSM = GetComponent<CustomerFSM>();
    if (!customerSign) customerSign = GetComponentInChildren<CustomerSign>(true);
    if (!waitTimeCounter) waitTimeCounter = GetComponentInChildren<WaitTimeCounter>(true);
    // Resolved here, not at Start: the spawner sets a destination before a fresh object's first Start.
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (agent) {
        baseSpeed = agent->speed;
        // The agent must not turn or tilt the flat sprite; facing is done by mirroring the scale
        // instead.
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    // Guarantees slots 0 to 3 even if the scene filled fewer; an empty slot is simply not shown.
    particle.resize(4);
}

void Customer::Start() {
    if (started_) return;
    started_ = true;
    Init();
    rangeNumber = engine::Random::Range(0, 10);
}

void Customer::Init() {
    // No Moving request here: the state machine has not started yet, so it would change nothing.
    if (customerAnimation) customerAnimation->isMoving = true;
    if (foodSign) foodSign->SetActive(false);
    if (noChair) noChair->SetActive(false);
    if (agent) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    foodNumber = foodCount;
    for (int i = 0; i < static_cast<int>(particle.size()); ++i) ShowParticle(i, false);
}

void Customer::OnDisable() {
    if (agent) agent->speed = baseSpeed;
}

void Customer::ShowParticle(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(particle.size())) return;
    if (engine::GameObject* p = particle[static_cast<std::size_t>(index)].Get()) p->SetActive(show);
}

float Customer::Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// While a path is still being computed the remaining distance is not yet meaningful, so a pending
// path never counts as arrival. Without an agent the answer is false.
bool Customer::ReachedDestination() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a && !a->pathPending() && a->remainingDistance() < 0.1f;
}

void Customer::SetAgentDestination(const engine::Vector3& targetPosition) {
    if (agent) agent->SetDestination(targetPosition);
    if (engine::Transform* f = FacingTransform(*this))
        f->SetLocalScale({targetPosition.x < transform()->position().x ? 1.0f : -1.0f, 1, 1});
}

// The desk's three fields change together: it gains this customer and stops being marked as held
// by one waiting for a chair.
void Customer::SignActive() {
    if (customerAnimation) {
        customerAnimation->isIdle = true;
        customerAnimation->isMoving = false;
    }
    if (foodSign) foodSign->SetActive(true);
    foodCountText = std::to_string(foodCount);
    if (CashDesk* desk = cashDesk.Get()) {
        desk->customer = this;
        desk->HadCustomer = true;
        desk->HadWaitingChairCustomer = false;
    }
}

// Seat and table are read first because `chair` is cleared near the end. The state change happens
// while `chair` is still set, and the seat is released only after it.
void Customer::LeaveChair() {
    Chair* seat = chair.Get();
    Table* table = seat ? seat->table.Get() : nullptr;
    // The world position is kept, so the diner does not jump when it stops being a child of its
    // seat.
    if (customerSpawner && customerSpawner->createPoint)
        transform()->SetParent(customerSpawner->createPoint->transform(), true);
    if (Hospital() && table) {
        engine::Vector3 p = transform()->position();
        if (const SeatRow* row = RowFor(*table)) {
            // Takes back the seat offset and a further 0.1 in y: at a level 1 table for two, y
            // drops by 0.2 + 0.1 = 0.3.
            auto undo = [&p](engine::Vector2 o) {
                p.x -= o.x;
                p.y -= o.y + 0.1f;
            };
            if (table->isTwo) undo(row->two);
            if (table->isFour) undo(row->four);
            if (table->isFaceHighTable) undo(table->isDifferentFaceHighTable ? row->faceHighDifferent : row->faceHigh);
        }
        transform()->SetPosition(p);
        if (table->scannerAnimation) table->scannerAnimation->SetActive(false);
    }
    if (obj_ShowCount) obj_ShowCount->SetActive(false);
    if (Hamburger() && seat && table && !table->isFaceSofa)
        engine::DOLocalRotate(seat->transform(), {0, 0, seat->isLeft ? 10.0f : -10.0f}, 0.5f)
            .SetLink(seat->gameObject());
    if (table) {
        table->FirstClean();
        // Cleaning is allowed only half a second after the diner gets up; the Ref covers a table
        // removed meanwhile.
        engine::Ref<Table> t(table);
        engine::ActionKit::Delay(0.5f, [t] {
            if (Table* tb = t.Get()) tb->isCanClean = true;
        }).Start(table);
    }
    if (customerAnimation) customerAnimation->isEating = customerAnimation->isFace = false;
    if (customerFSM) customerFSM->ChangeFSMStatus(NextAfterChair());
    if (isSleeped) {
        if (customerSpawner) customerSpawner->customer_SleepingCount = 0;
        isSleeped = false;
    }
    if (seat) seat->customer = nullptr;
    if (customerSpawner) {
        // The wait for the next special guest of this type starts when the current one gets up.
        if (customerType == CustomerType::Vip) customerSpawner->OpenCalculateNextGetVipArrivalTime();
        if (customerType == CustomerType::DaWeiWang) customerSpawner->OpenCalculateNextGetDaWeiWangArrivalTime();
    }
    if (customerType == CustomerType::DaWeiWang)
        if (PhoneManager* phones = PhoneManager::Instance())
            // Only its own order: a panel already showing another big eater's keeps it.
            if (DaWeiWangPhonePanel* panel = phones->phonePanel_DaWeiWang.Get();
                panel && panel->daWeiWangCustomer.Get() == this)
                panel->Forget();
    chair = nullptr;
    if (agent) agent->speed = baseSpeed + kLeaveSpeedBonus;
}

// A candidate goes only if at most 3 are waiting, and never as a big eater. As `rangeNumber` is
// drawn once per object, the same pooled object stays a candidate on every visit. On the hamburger
// map, diners other than ice cream customers pass the change point first; the others queue or go
// to the door depending on the free count, read after the toilet was requested.
CustomerState Customer::NextAfterChair() {
    const ToiletSave* toilets = engine::FindObjectOfType<ToiletSave>(true);
    ToiletManager* block = ToiletManager::Find();
    if (toilets && !toilets->toiletSaveList.empty() && block && block->waitingCustomerCount <= 3 && rangeNumber == 0 &&
        customerType != CustomerType::DaWeiWang && HudLink::ToiletOpen()) {
        toilet = block->ReturnToilet();
        if (Hamburger() && !isIceCreamCustomer) return CustomerState::GoingToChangePoint;
        return block->canUseToiletCount < 1 ? CustomerState::GoingToWaitingToilet : CustomerState::GoingToToiletDoor;
    }
    return Factory() ? CustomerState::GoingToTableChangePoint : CustomerState::GoingToDoor;
}

// The general switch is read from the burger spawner, while the timer switch and the
// one-call-at-a-time flag belong to this customer's own spawner.
void Customer::RangeTakingPhone() {
    CustomerSpawner* own = customerSpawner.Get();
    CustomerSpawner* burger = CustomerSpawner::Find(false);
    if (!own || !burger || !burger->isOpenCustomerSpecialStatus || own->customer_IsTakingPhone ||
        !own->isOpenCustomerSpecialStatusTime || customerType == CustomerType::DaWeiWang ||
        customerState == CustomerState::FindingChair || customerState == CustomerState::WaitingChair ||
        customerState == CustomerState::Moving)
        return;
    // Time counts only in frames that pass every check above. Each full 10 seconds gives one draw
    // with a 1 in 10 chance.
    phoneTime += engine::Time::deltaTime();
    if (phoneTime < 10.0f) return;
    phoneTime = 0;
    if (engine::Random::Range(0, 10) != 0) return;
    if (customerFSM) customerFSM->ChangeFSMStatus(CustomerState::TalkingPhone);
    if (SpecialEvents* events = SpecialEvents::Instance()) events->PhoneCustomerEvent(true, this);
    own->customer_IsTakingPhone = true;
    own->customer_IsTakingPhoneCount = 1;
    own->customer_TakingPhone_Index = customerIndex;
    isPhone = true;
    // The index is 1-based, so it already points at the next one in line: customer 3 sits in slot
    // 2 and the loop starts at slot 3. A negative index is raised to 0 before the unsigned
    // conversion.
    for (std::size_t i = static_cast<std::size_t>(std::max(customerIndex, 0)); i < own->customerList.size(); ++i) {
        Customer* behind = own->customerList[i].Get();
        if (!behind) continue;
        // About half of those in the desk line show the annoyed effect, but everyone behind gets
        // the waiting pose.
        if (behind->customerState == CustomerState::CashDeskLineUp && engine::Random::Range(0, 2) == 0)
            behind->ShowParticle(2, true);
        if (behind->customerAnimation) {
            behind->customerAnimation->isMoving = false;
            behind->customerAnimation->isIdle = true;
            behind->customerAnimation->PhoneWaiting = true;
        }
    }
}

void Customer::EndSleeping() {
    ShowParticle(0, false);
    if (Chair* seat = chair.Get(); seat && seat->table) seat->table->chairHadSleepCustomer = false;
    if (customerFSM) customerFSM->ChangeFSMStatus(CustomerState::Eating);
    // Cleared before the timer below is started, since that timer resets `isHappy` only for a
    // diner who is not asleep.
    isSleeped = false;
    isHappy = true;
    if (customerAnimation) {
        customerAnimation->Sleeping = false;
        customerAnimation->isEating = true;
    }
    if (SpecialEvents* events = SpecialEvents::Instance()) events->SleepCustomerEvent(false, this);
    if (CustomerSpawner* s = customerSpawner.Get()) {
        // The spawner lets go of this sleeper first, then works out the time for the next.
        s->sleepingCustomer = nullptr;
        s->CalculateSleepingTime();
    }
    ShowParticle(engine::Random::Range(0, 2) == 1 ? 3 : 1, true);
    CloseParticleHappyLater();
}

void Customer::RangeHappy() {
    auto visible = [this](int i) {
        engine::GameObject* p =
            particle.size() > static_cast<std::size_t>(i) ? particle[static_cast<std::size_t>(i)].Get() : nullptr;
        return p && p->activeSelf();
    };
    // The timer stands still while a happy effect is showing, so the 5 seconds run from its end.
    if (visible(1) || visible(3)) return;
    happyTime += engine::Time::deltaTime();
    if (happyTime < 5.0f) return;
    happyTime = 0;
    isHappy = true;
    const int a = engine::Random::Range(0, 10);
    const int b = engine::Random::Range(0, 2);
    // Draws 0 to 4 out of 0 to 9 pass, an even chance; the second draw picks effect 1 or 3.
    if (a <= 4) {
        ShowParticle(b == 1 ? 3 : 1, true);
        CloseParticleHappyLater();
    }
}

// Both effects are hidden after 5 seconds, whichever was shown, so the caller need not say which.
void Customer::CloseParticleHappyLater() {
    engine::Ref<Customer> self(this);
    engine::ActionKit::Delay(5.0f, [self] {
        Customer* c = self.Get();
        if (!c) return;
        if (!c->isSleeped) c->isHappy = false;
        c->ShowParticle(1, false);
        c->ShowParticle(3, false);
    }).Start(this);
}

}  // namespace gg
