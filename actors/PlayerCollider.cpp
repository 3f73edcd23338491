/*
 * Turns the player's trigger contacts into serving, office panels and toilet cleaning. The stay
 * callbacks climb from the touched collider to its furniture, remember it and arm a loop flag;
 * Update then runs the loop of each armed flag against the remembered furniture, and the exit
 * callback disarms it. The three loops share one clock, `time`, and one animation flag, and go
 * through the same two helpers: Idle when there is nothing to serve, Tick when there is. Furniture
 * state is read anew on every pass, so stock, customers and hired staff may change while the
 * player stands there.
 */
#include "actors/PlayerCollider.h"

#include "core/HudLink.h"

#include "actors/Car.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/Waiter.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "data/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/Toilet.h"

namespace gg {

namespace {

/// The furniture trigger behind `other`; colliders without one are not furniture.
const ColliderComp* FurnitureTrigger(const engine::Collider2D* other) {
    return other ? other->gameObject()->GetComponent<ColliderComp>() : nullptr;
}

/// The serving triggers sit two levels below their furniture (Furniture/Group/Trigger).
template <class T>
T* FurnitureOf(const engine::Collider2D* other) {
    // Both levels are checked for null, so a trigger placed higher in the hierarchy yields nullptr
    // instead of a crash, and so does furniture of another type.
    engine::GameObject* parent = other ? other->gameObject()->parentObject() : nullptr;
    engine::GameObject* grandparent = parent ? parent->parentObject() : nullptr;
    return grandparent ? grandparent->GetComponent<T>() : nullptr;
}

// Without a resource manager the player counts as empty-handed, so the stay checks still go ahead.
bool Carrying() {
    const DailyResourceManager* carried = DailyResourceManager::Instance();
    return carried && carried->CarriedCount() > 0;
}

bool HamburgerMap() {
    const AppConfig* config = AppConfig::Instance();
    return config && config->isMap_Hamburger;
}

/// The x scale of the player's skeleton: negative while it faces right, positive while it faces left.
float Facing() {
    // The 0 returned without a controller or skeleton is neither facing. On the hamburger map the
    // stay checks then still pass, since they refuse only the wrong sign, but the desk loops do
    // not serve, since they demand the right one.
    const PlayerController* controller = PlayerController::Instance();
    const engine::GameObject* skeleton = controller ? controller->playerSkeleton.Get() : nullptr;
    return skeleton ? skeleton->transform()->localScale().x : 0;
}

/// Whether this map lets the player serve with the facing the hamburger map asks for at this furniture.
bool MapAllowsServing(bool hamburgerFacingOk) {
    // The hamburger flag is tested first, so facing matters only there. Hospital and factory maps
    // ignore it, and a map with none of the three flags refuses serving at both kinds of desk.
    const AppConfig* config = AppConfig::Instance();
    if (!config) return false;
    if (config->isMap_Hamburger) return hamburgerFacingOk;
    return config->isMap_Hospital || config->isMap_Factory;
}

template <class Furniture>
void ClearSpot(Furniture& furniture) {
    // The furniture and its circle each hold a copy of the flag, and the two have to change
    // together. The circle is optional.
    furniture.isCashing = false;
    if (CirCleCollider* circle = furniture.circleCollider.Get()) circle->isCashing = false;
}

}  // namespace

// Writes one value to the three places that show serving: the player's animation, the furniture
// and its circle.
template <class Furniture>
void PlayerCollider::SetServing(Furniture& furniture, bool serving) {
    if (PlayerAnimation* animation = playerAnimation.Get()) animation->isCashing = serving;
    furniture.isCashing = serving;
    if (CirCleCollider* circle = furniture.circleCollider.Get()) circle->isCashing = serving;
}

// Runs on every frame in which an armed loop has nothing to do, so the next serving starts with a
// full interval. With a hired cashier only the player's own flag is dropped, because the spot's
// flags then belong to the cashier.
template <class Furniture>
void PlayerCollider::Idle(Furniture& furniture) {
    time = 0;
    if (PlayerAnimation* animation = playerAnimation.Get()) animation->isCashing = false;
    if (!furniture.isCreateCasher) ClearSpot(furniture);
}

// One step of the serving clock. With an interval of 1 and frames of 0.4 s, `time` goes 0.4, 0.8,
// 1.2; the fourth call finds 1.2, resets it to 0 and serves. The serving frame adds no time and
// the surplus 0.2 is dropped, so at most one item is handed over per call, however long a frame
// was.
template <class Furniture, class Serve>
void PlayerCollider::Tick(Furniture& furniture, float interval, int held, Serve serve) {
    if (time < interval) {
        time += engine::Time::deltaTime();
        SetServing(furniture, true);
        return;
    }
    time = 0;
    if (held <= 0)
        SetServing(furniture, false);
    else
        serve();
}

void PlayerCollider::Update() {
    if (isCashing) CashDeskLoop();
    if (isPackCashing) PackCashDeskLoop();
    if (isPackingBox) PackTableLoop();
}

void PlayerCollider::CashDeskLoop() {
    CashDesk* desk = cashDesk.Get();
    if (!desk) return;
    // The idle test comes before the map test: a desk without customer or stock resets the clock
    // whichever way the player faces.
    if (!desk->HadCustomer || desk->hamburgerCount <= 0 || desk->isCreateCasher || desk->HadWaitingChairCustomer) {
        Idle(*desk);
        return;
    }
    // A refusal here leaves the clock and the flags as they are, so turning back resumes the
    // interval where it stopped.
    if (!MapAllowsServing(Facing() < 0)) return;
    Tick(*desk, desk->speed, desk->hamburgerCount, [desk] { desk->CustomerTakeFood(); });
}

void PlayerCollider::PackCashDeskLoop() {
    PackCashDesk* desk = packCashDesk.Get();
    if (!desk) return;
    if (!desk->hadCar || desk->packBoxCount <= 0 || desk->isCreateCasher) {
        Idle(*desk);
        return;
    }
    // The pack desk wants the opposite sign to the cash desk: a positive scale, which is the
    // player facing left.
    if (!MapAllowsServing(Facing() > 0)) return;
    Tick(*desk, desk->speed, desk->packBoxCount, [desk] {
        // The car is looked up when the box is handed over, not when the loop was armed; if it has
        // gone, the desk gets a null target.
        Car* car = desk->car.Get();
        desk->TakePackedBox(car ? car->point.Get() : nullptr, true);
    });
}

void PlayerCollider::PackTableLoop() {
    PackTable* table = packTable.Get();
    if (!table) return;
    if (table->hamburgerCount <= 0 || table->isCreateCasher || table->isPackBoxMoving) {
        Idle(*table);
        return;
    }
    // Packing depends on neither map nor facing. A table with a `speed` of 2 packs once per 0.5 s
    // interval.
    Tick(*table, table->speed * kPackIntervalShare, table->hamburgerCount, [table] { table->PackFood(true); });
}

// Runs again on each stay callback. While the player carries something or faces away it returns
// before touching `cashDesk` or the loop flag, so a loop already armed stays armed.
void PlayerCollider::CashDeskCheck(engine::Collider2D* other) {
    if (Carrying() || (HamburgerMap() && Facing() > 0)) return;
    CashDesk* desk = FurnitureOf<CashDesk>(other);
    // Stored even when null, so the loop works on the desk of the latest contact and does nothing
    // if there is none.
    cashDesk = desk;
    Customer* customer = desk ? desk->customer.Get() : nullptr;
    if (!customer) return;
    // The player serves instead of the waiter that claimed the desk.
    if (desk->waiter) desk->waiter.Reset();
    const bool stocked = desk->hamburgerCount > 0;
    // A desk that is already being served does not arm the loop. Once armed, the flag outlives
    // this condition, which turns false as soon as Tick lights the desk.
    if (stocked && !desk->isCashing && desk->HadCustomer) isCashing = true;
    if (desk->HadCustomer && stocked && customer->customerState != CustomerState::WaitingChair) {
        // A queued customer who needs nothing more goes to find a seat.
        if (customer->customerState == CustomerState::CashDeskLineUp && customer->foodCount <= 0 &&
            customer->customerFSM)
            customer->customerFSM->ChangeFSMStatus(CustomerState::FindingChair);
        return;
    }
    // Reached when the stock is empty, no customer stands ready, or the customer waits for a
    // chair: the serving look goes out at once, while the loop stays armed.
    if (PlayerAnimation* animation = playerAnimation.Get()) animation->isCashing = false;
    desk->isCashing = false;
}

void PlayerCollider::PackCashDeskCheck(engine::Collider2D* other) {
    if (Carrying() || (HamburgerMap() && Facing() < 0)) return;
    PackCashDesk* desk = FurnitureOf<PackCashDesk>(other);
    packCashDesk = desk;
    // A car is required before anything else happens; without one, neither the loop flag nor the
    // serving look is touched here.
    if (!desk || !desk->car) return;
    const bool stocked = desk->packBoxCount > 0;
    if (stocked && !desk->isCashing && desk->hadCar) isPackCashing = true;
    if (stocked && desk->hadCar) return;
    if (PlayerAnimation* animation = playerAnimation.Get()) animation->isCashing = false;
    desk->isCashing = false;
}

void PlayerCollider::PackTableCheck(engine::Collider2D* other) {
    if (Carrying()) return;
    PackTable* table = FurnitureOf<PackTable>(other);
    packTable = table;
    // A table somebody already works at does not arm the loop, and neither does one without food
    // to pack.
    if (table && table->hamburgerCount > 0 && !table->isCashing) isPackingBox = true;
}

// The furniture is taken from the collider being left, not from the remembered Ref, so the right
// spot is cleared even if another one was touched since. The loop is disarmed in either case, also
// when a cashier keeps the spot.
template <class Furniture>
void PlayerCollider::LeaveSpot(engine::Collider2D* other, bool& loopArmed) {
    // A hired cashier keeps the spot lit while it works.
    if (Furniture* furniture = FurnitureOf<Furniture>(other); furniture && !furniture->isCreateCasher)
        ClearSpot(*furniture);
    loopArmed = false;
}

void PlayerCollider::PackTableExit(engine::Collider2D* other) {
    PackTable* table = FurnitureOf<PackTable>(other);
    // The hired packer and its waiter go on packing after the player leaves.
    if (table && table->isCreateCasher && table->packBurgerWaiter) return;
    if (table) ClearSpot(*table);
    isPackingBox = false;
}

// The toilet sits one level above its trigger, unlike the serving furniture. The old routine is
// stopped first so that two never clean at once. The carried count is read once, on entry: with 3
// items Clean runs three times, one frame apart. The captured Ref lets a step pass quietly if the
// toilet is gone by then.
void PlayerCollider::StartToiletCleaning(engine::Collider2D* other) {
    engine::GameObject* parent = other->gameObject()->parentObject();
    engine::Ref<Toilet> toilet = parent ? parent->GetComponent<Toilet>() : nullptr;
    if (!toilet) return;
    toiletActionKit.Stop();
    const DailyResourceManager* carried = DailyResourceManager::Instance();
    const int carriedCount = carried ? carried->CarriedCount() : 0;
    // Empty-handed, the player keeps cleaning whatever gets dirty while it stands here.
    toiletActionKit = engine::ActionKit::Repeat(carriedCount > 0 ? carriedCount : -1)
                          .NextFrame()
                          .Callback([toilet] {
                              if (Toilet* t = toilet.Get()) t->Clean();
                          })
                          .Start(this);
}

void PlayerCollider::EnterSkinRoom() {
    HudLink::EnterSkinRoom();
}

void PlayerCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    const ColliderComp* trigger = FurnitureTrigger(other);
    if (!trigger) return;
    switch (trigger->mColliderActionType) {
        case ColliderActionType::HROffice:
            HudLink::ShowOfficePanel(OfficePanel::Staff, true);
            HudLink::SetTipButtonActive(false);
            break;
        case ColliderActionType::UpgradeOffice:
            HudLink::ShowOfficePanel(OfficePanel::UpgradeOffice, true);
            HudLink::SetTipButtonActive(false);
            break;
        case ColliderActionType::Toilet:
            StartToiletCleaning(other);
            break;
        case ColliderActionType::EnterSkinRoom:
            EnterSkinRoom();
            break;
        default:
            break;
    }
}

// Serving is armed here and not on entry, because the conditions can become true while the player
// is already standing there, for instance when it puts down its last item or the desk is
// restocked.
void PlayerCollider::OnTriggerStay2D(engine::Collider2D* other) {
    const ColliderComp* trigger = FurnitureTrigger(other);
    if (!trigger) return;
    switch (trigger->mColliderActionType) {
        case ColliderActionType::TakeFood:
            CashDeskCheck(other);
            break;
        case ColliderActionType::HROffice:
        case ColliderActionType::UpgradeOffice:
            HudLink::SetTipButtonActive(false);
            break;
        case ColliderActionType::PackBurger:
            PackTableCheck(other);
            break;
        case ColliderActionType::TakePackBoxToCar:
            PackCashDeskCheck(other);
            break;
        default:
            break;
    }
}

void PlayerCollider::OnTriggerExit2D(engine::Collider2D* other) {
    const ColliderComp* trigger = FurnitureTrigger(other);
    if (!trigger) return;
    StopAllCoroutines();
    switch (trigger->mColliderActionType) {
        case ColliderActionType::TakeFood:
            LeaveSpot<CashDesk>(other, isCashing);
            break;
        case ColliderActionType::HROffice:
            HudLink::ShowOfficePanel(OfficePanel::Staff, false);
            break;
        case ColliderActionType::UpgradeOffice:
            HudLink::ShowOfficePanel(OfficePanel::UpgradeOffice, false);
            break;
        case ColliderActionType::PackBurger:
            PackTableExit(other);
            break;
        case ColliderActionType::TakePackBoxToCar:
            LeaveSpot<PackCashDesk>(other, isPackCashing);
            break;
        case ColliderActionType::Toilet:
            toiletActionKit.Stop();
            break;
        default:
            break;
    }
}

}  // namespace gg
