/*
 * Keeps the number, speed and capacity of the waiters in line with upgrades and skins, and hands
 * out their jobs. A free waiter's NewAction refreshes the furniture lists, rebuilds the list of
 * job kinds that can be done now, draws one at random and starts the matching state.
 * InteractiveNumberList is shared by all waiters and is updated both before a draw and after a job
 * starts. With nothing to do, the waiter is put into Staring.
 */
#include "actors/WaiterManager.h"

#include <algorithm>

#include "actors/Waiter.h"
#include "actors/waiter/WaiterFSM.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/PackSave.h"
#include "restaurant/save/SelfPackSave.h"
#include "restaurant/save/TableSave.h"

namespace gg {

namespace {
/// The waiters' pool, by its place in the pool list.
constexpr int kWaiterPool = 5;
}  // namespace

void WaiterManager::Awake() {
    // References already set are kept; the search covers the rest, and its true argument includes
    // inactive objects.
    if (!burgerSave) burgerSave = engine::FindObjectOfType<BurgerMachineSave>(true);
    if (!cashSave) cashSave = engine::FindObjectOfType<CashSave>(true);
    if (!tableSave) tableSave = engine::FindObjectOfType<TableSave>(true);
    if (!garbageBinSave) garbageBinSave = engine::FindObjectOfType<GarbageBinSave>(true);
    if (!packSave) packSave = engine::FindObjectOfType<PackSave>(true);
    if (!selfPackSave) selfPackSave = engine::FindObjectOfType<SelfPackSave>(true);
}

float WaiterManager::Speed() const {
    const SkinSave* skins = SkinSave::Instance();
    const float skinSpeed = skins ? skins->cumulative_Speed_Witer : 0;
    // The skin bonus is a percentage of the base alone, not of the upgrades: base 1, upgrades 0.5
    // and skin 20 give 1 + 0.5 + 0.2 = 1.7.
    return waiterBaseSpeed + waiterUpgradeCumulativeSpeed + waiterBaseSpeed * skinSpeed / 100;
}
int WaiterManager::Capacity() const {
    const SkinSave* skins = SkinSave::Instance();
    return waiterBaseCapacity + waiterUpgradeCumulativeCapacity + (skins ? skins->cumulative_Capacity_Witer : 0);
}
int WaiterManager::WantedCount() const {
    const SkinSave* skins = SkinSave::Instance();
    // Skins add waiters only while the staff office is open; their speed and capacity bonuses have
    // no such condition.
    const int skinCount = skins && HudLink::StaffOfficeOpen() ? skins->cumulative_Count_Witer : 0;
    return waiterUpgradeCumulativeCount + skinCount;
}

void WaiterManager::ChangeWaiterCount(int count) {
    waiterUpgradeCumulativeCount += count;
    UpdateWaiterCount();
}
void WaiterManager::UpdateWaiterCount() {
    waiterAllCount = WantedCount();
    InitWaiter();
}
// Only adds waiters. When the wanted count is at or below the current one, the loop does not run
// and nobody is removed.
void WaiterManager::InitWaiter() {
    // Stopping at the first failure matters: the count rises only on success, so an empty pool
    // would otherwise loop forever.
    while (currentWaiterCount < waiterAllCount)
        if (!CreateOneWaiter()) return;
}
void WaiterManager::ChangeWaiterSpeed(float count) {
    waiterUpgradeCumulativeSpeed += count;
    UpdateWaiterSpeed();
}
void WaiterManager::UpdateWaiterSpeed() {
    for (const auto& w : waiters)
        if (Waiter* waiter = w.Get()) waiter->ChangeSpeed(Speed());
}
void WaiterManager::ChangeWaiterCapacity(int count) {
    waiterUpgradeCumulativeCapacity += count;
    UpdateWaiterCapacity();
}
void WaiterManager::UpdateWaiterCapacity() {
    // currentCapacity is left alone, so a running job keeps the capacity it began with and the new
    // value applies from the next NewAction.
    for (const auto& w : waiters)
        if (Waiter* waiter = w.Get()) waiter->maxCapacity = Capacity();
}

void WaiterManager::LoadScene() {
    waiterUpgradeCumulativeCount = 0;
    waiterUpgradeCumulativeSpeed = 0;
    waiterUpgradeCumulativeCapacity = 0;
    if (engine::Transform* room = createWaiterTran.Get())
        for (int i = 0; i < room->childCount(); ++i) room->GetChild(i)->gameObject()->SetActive(false);
}

Waiter* WaiterManager::CreateOneWaiter() {
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* go = pools ? pools->GetObjectFromPoolWithIndex(kWaiterPool) : nullptr;
    Waiter* waiter = go ? go->GetComponent<Waiter>() : nullptr;
    if (!waiter) {
        engine::Log::Warn("[WaiterManager] the waiters' pool handed out no waiter");
        return nullptr;
    }
    // Parented without keeping the world position, then moved to the local origin, so the waiter
    // starts exactly at the room's point.
    if (engine::Transform* room = createWaiterTran.Get()) go->transform()->SetParent(room, false);
    go->transform()->SetLocalPosition({0, 0, 0});
    if (waiter->agent) waiter->agent->speed = Speed();
    // Both capacities are set so that a waiter has the upgraded value even before its first
    // NewAction copies it.
    waiter->maxCapacity = waiter->currentCapacity = Capacity();
    waiters.emplace_back(waiter);
    ++currentWaiterCount;
    return waiter;
}

void WaiterManager::RefreshStatus() {
    if (BurgerMachineSave* s = burgerSave.Get()) s->UpdateStatus();
    if (TableSave* s = tableSave.Get()) s->UpdateStatus();
    if (CashSave* s = cashSave.Get()) s->UpdateStatus();
    if (PackSave* s = packSave.Get()) {
        s->UpdatePackTableStatus();
        s->UpdatePackCashDeskStatus();
    }
    if (SelfPackSave* s = selfPackSave.Get()) s->UpdateStatus();
}

void WaiterManager::NewAction(Waiter* waiter) {
    if (!waiter) return;
    waiter->currentCapacity = waiter->maxCapacity;
    // The order matters: UpdateIndex reads the furniture lists that RefreshStatus has just
    // renewed, and the draw below reads the result.
    RefreshStatus();
    UpdateIndex();
    if (InteractiveNumberList.empty()) {
        if (waiter->waiterFSM) waiter->waiterFSM->ChangeFSMStatus(WaiterState::Staring);
        return;
    }
    // Each kind on the list has the same chance, however many pieces offer it. With the list {0,
    // 2, 6}, Range(0, 3) gives 0 to 2, and r = 1 picks kind 2.
    const int r = engine::Random::Range(0, static_cast<int>(InteractiveNumberList.size()));
    SwitchStatusAndPosition(InteractiveNumberList[static_cast<std::size_t>(r)], waiter);
    waiter->SetAnim("sleep", false);
}

// Works with two tests per kind: "joins" lets a kind onto the list, and the looser "stays" keeps
// it there. The array position is the job kind, in the same order as kFirstStates, so the two
// tables must be changed together.
void WaiterManager::UpdateIndex() {
    const BurgerMachineSave* machines = burgerSave.Get();
    const TableSave* tables = tableSave.Get();
    const CashSave* desks = cashSave.Get();
    const GarbageBinSave* bins = garbageBinSave.Get();
    const PackSave* pack = packSave.Get();
    const SelfPackSave* shelves = selfPackSave.Get();
    const bool burgers = machines && !machines->InteractiveHamburgerMachineList.empty();
    const bool ices = machines && !machines->InteractiveIceCreamMachineList.empty();
    const PackTable* firstTable = pack ? pack->PackTableAt(0) : nullptr;
    const SelfPack* firstShelf = shelves ? shelves->SelfPackAt(0) : nullptr;
    const bool shelfBurgers = shelves && !shelves->InteractiveSelfPackBurgerList.empty();
    const bool shelfIces = shelves && !shelves->InteractiveSelfPackIceCreamList.empty();
    // A kind is offered only when its destination piece exists too: the deliveries go to the first desk (0), the
    // second desk (8), the first pack table (3), the first pack cash desk (5) and the first shelf (7, 9), the garbage
    // to a bin. An inactive (unbuilt) first or second desk, first pack table or shelf keeps its kind from joining, so
    // no burger is carried onto a piece that is not there; one already offered stays.
    const bool stays[10] = {
        burgers && desks && desks->At(0),
        tables && !tables->InteractiveTableList.empty() && bins && !bins->garbageBinList.empty(),
        desks && !desks->InteractiveCashDeskList.empty(),
        burgers && firstTable,
        pack && !pack->InteractivePackBurgerPackTableList.empty(),
        pack && !pack->InteractiveTakePackBoxPackTableList.empty() && pack->PackCashDeskAt(0),
        pack && !pack->InteractivePackCashDeskList.empty(),
        burgers && shelfBurgers && firstShelf,
        ices && desks && desks->At(1),
        ices && shelfIces && firstShelf,
    };
    const auto active = [](const FurnitureManager* piece) { return piece && piece->gameObject()->activeSelf(); };
    bool joins[10];
    for (int kind = 0; kind < 10; ++kind) joins[kind] = stays[kind];
    // The short circuit is needed here: desks is dereferenced only when stays[0] has already shown
    // that it is not null.
    joins[0] = stays[0] && active(desks->At(0));
    joins[8] = stays[8] && active(desks->At(1));
    joins[3] = stays[3] && active(firstTable);
    joins[7] = stays[7] && active(firstShelf);
    joins[9] = stays[9] && active(firstShelf);
    // Neither branch runs when a kind stays but does not join. If desk 0 is switched off while
    // kind 0 is listed, the kind remains; if it was not listed, it is kept out. The search before
    // adding keeps each kind on the list at most once, which keeps the draw even.
    for (int kind = 0; kind < 10; ++kind) {
        const auto at = std::find(InteractiveNumberList.begin(), InteractiveNumberList.end(), kind);
        if (joins[kind] && at == InteractiveNumberList.end())
            InteractiveNumberList.push_back(kind);
        else if (!stays[kind] && at != InteractiveNumberList.end())
            InteractiveNumberList.erase(at);
    }
}

void WaiterManager::SwitchStatusAndPosition(int index, Waiter* waiter) {
    if (!waiter || !waiter->waiterFSM) return;
    // The index is set before the first state runs, so a detour inside it knows the job.
    waiter->index = index;
    static constexpr WaiterState kFirstStates[10] = {
        WaiterState::GoingToMachine,      WaiterState::SwitchTable,      WaiterState::GoingToCashDesk,
        WaiterState::PackTableGTM,        WaiterState::PackTableGTPCash, WaiterState::PackCashDeskGTP,
        WaiterState::PackCashDeskGTPCash, WaiterState::SelfPackGTM,      WaiterState::IceCashDeskGTM,
        WaiterState::SelfPackGTI,
    };
    // An index outside 0 to 9 falls back to Staring instead of reading past the table; index 8,
    // for example, gives IceCashDeskGTM.
    const WaiterState first =
        index >= 0 && index < 10 ? kFirstStates[static_cast<std::size_t>(index)] : WaiterState::Staring;
    waiter->waiterFSM->ChangeFSMStatus(first);
    // Repeated after the state change so that the shared list reflects whatever the new job's
    // first state altered on the furniture.
    RefreshStatus();
    UpdateIndex();
}

}  // namespace gg
