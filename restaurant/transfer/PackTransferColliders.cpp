/*
 * Connects the player's carried items with pack tables, pack cash desks and shelves. The put-down
 * classes answer which kind may start a transfer, whether the target has room, and how it takes an
 * item; the inherited routine does the moving. Taking boxes works the other way round and has its
 * own routine here, started on entry and stopped on exit.
 */
#include "restaurant/transfer/PackTransferColliders.h"

#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"

namespace gg {

namespace {

// Kinds are passed to the trigger methods as int, so the enum values are converted once here.
constexpr int kBurger = static_cast<int>(ResourceKind::Hamburger);
constexpr int kBox = static_cast<int>(ResourceKind::PackBox);
constexpr int kIceCream = static_cast<int>(ResourceKind::IceCream);

}  // namespace

bool PutDownBurgerToPackTableCollider::StartKind(int kind) const {
    return kind == kBurger;
}

bool PutDownBurgerToPackTableCollider::CanReceive(int kind) const {
    const PackTable* table = packTable.Get();
    // A full table refuses burgers, and so does a trigger with no table assigned.
    return kind == kBurger && table && table->hamburgerCount < PackTable::kMaxItems;
}

void PutDownBurgerToPackTableCollider::Receive(engine::Transform* item) {
    if (PackTable* table = packTable.Get(); table && item) table->AddHamburgerFrom(item->position(), true);
}

bool PutDownPackBoxToPackCashCollider::StartKind(int kind) const {
    return kind == kBox;
}

bool PutDownPackBoxToPackCashCollider::CanReceive(int kind) const {
    const PackCashDesk* desk = packCashDesk.Get();
    // Room is judged by the desk's box count alone, not by the burgers it holds.
    return kind == kBox && desk && desk->packBoxCount < PackCashDesk::kMaxItems;
}

void PutDownPackBoxToPackCashCollider::Receive(engine::Transform* item) {
    if (PackCashDesk* desk = packCashDesk.Get(); desk && item) desk->PutDownPackedBoxFrom(item->position(), true);
}

bool PutDownProductToSelfPackCollider::StartKind(int kind) const {
    return kind == kBurger || kind == kIceCream;
}

bool PutDownProductToSelfPackCollider::CanReceive(int kind) const {
    const SelfPack* shelf = selfPack.Get();
    // Only the kind noted on entry is accepted. If burgers were on top then, ice cream is refused
    // even when its section has room.
    return kind == kind_ && shelf && shelf->HasRoom(kind == kBurger);
}

void PutDownProductToSelfPackCollider::Receive(engine::Transform* item) {
    // The flag picks the section, true for burgers and false for ice cream, matching the HasRoom
    // check in CanReceive.
    if (SelfPack* shelf = selfPack.Get(); shelf && item) shelf->AddHamburgerFrom(item->position(), kind_ == kBurger);
}

void PutDownProductToSelfPackCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    const DailyResourceManager* carried = DailyResourceManager::Instance();
    // Must be set before the base class handles the entry, because CanReceive and Receive depend
    // on it. With nothing carried it is -1.
    kind_ = carried && carried->CarriedCount() > 0 ? carried->SwitchPoolTool() : -1;
    RoutinePutDownTrigger::OnTriggerEnter2D(other);
}

void TakePackBoxFromPackTableCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!PutDownTrigger::IsPlayer(other)) return;
    // Entering again replaces the running routine, and the new one counts the free room afresh.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(IETakePackBoxFromPackTable());
}

void TakePackBoxFromPackTableCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (PutDownTrigger::IsPlayer(other)) StopCoroutine(routine_);
}

engine::Routine TakePackBoxFromPackTableCollider::IETakePackBoxFromPackTable() {
    const DailyResourceManager* start = DailyResourceManager::Instance();
    if (!start) co_return;
    // Free room is measured once: a maximum of 5 with 2 carried gives 3 steps, about 0.05 s. A
    // player already at the maximum gets no steps.
    const int steps = start->GetMaxResourceCount() - start->CarriedCount();
    for (int i = 0; i < steps; ++i) {
        // The table is looked up at each step, and a step without one still waits.
        if (PackTable* table = packTable.Get()) table->TakePackedBox();
        co_await engine::WaitForSeconds{kStepSeconds};
    }
}

}  // namespace gg
