#include "actors/WaiterManager.h"

#include <algorithm>

#include "actors/Waiter.h"
#include "actors/waiter/WaiterFSM.h"
#include "core/PoolsManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Random.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/TableSave.h"

namespace gg {

namespace {
/// The waiters' pool, by its place in the pool list.
constexpr int kWaiterPool = 5;
}  // namespace

void WaiterManager::Awake() {
    if (!burgerSave) burgerSave = engine::FindObjectOfType<BurgerMachineSave>(true);
    if (!cashSave) cashSave = engine::FindObjectOfType<CashSave>(true);
    if (!tableSave) tableSave = engine::FindObjectOfType<TableSave>(true);
    if (!garbageBinSave) garbageBinSave = engine::FindObjectOfType<GarbageBinSave>(true);
}

float WaiterManager::Speed() const {
    return waiterBaseSpeed + waiterUpgradeCumulativeSpeed + waiterBaseSpeed * cumulative_Speed_Witer / 100;
}
int WaiterManager::Capacity() const {
    return waiterBaseCapacity + waiterUpgradeCumulativeCapacity + cumulative_Capacity_Witer;
}
int WaiterManager::WantedCount() const {
    return waiterUpgradeCumulativeCount + (isOpenStaffOffice ? cumulative_Count_Witer : 0);
}

void WaiterManager::ChangeWaiterCount(int count) {
    waiterUpgradeCumulativeCount += count;
    UpdateWaiterCount();
}
void WaiterManager::UpdateWaiterCount() {
    waiterAllCount = WantedCount();
    InitWaiter();
}
void WaiterManager::InitWaiter() {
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
    if (engine::Transform* room = createWaiterTran.Get()) go->transform()->SetParent(room, false);
    go->transform()->SetLocalPosition({0, 0, 0});
    if (waiter->agent) waiter->agent->speed = Speed();
    waiter->maxCapacity = waiter->currentCapacity = Capacity();
    waiters.emplace_back(waiter);
    ++currentWaiterCount;
    return waiter;
}

void WaiterManager::RefreshStatus() {
    if (BurgerMachineSave* s = burgerSave.Get()) s->UpdateStatus();
    if (TableSave* s = tableSave.Get()) s->UpdateStatus();
    if (CashSave* s = cashSave.Get()) s->UpdateStatus();
}

void WaiterManager::NewAction(Waiter* waiter) {
    if (!waiter) return;
    waiter->currentCapacity = waiter->maxCapacity;
    RefreshStatus();
    UpdateIndex();
    if (InteractiveNumberList.empty()) {
        if (waiter->waiterFSM) waiter->waiterFSM->ChangeFSMStatus(WaiterState::Staring);
        return;
    }
    const int r = engine::Random::Range(0, static_cast<int>(InteractiveNumberList.size()));
    SwitchStatusAndPosition(InteractiveNumberList[static_cast<std::size_t>(r)], waiter);
    waiter->SetAnim("sleep", false);
}

void WaiterManager::UpdateIndex() {
    const BurgerMachineSave* machines = burgerSave.Get();
    const TableSave* tables = tableSave.Get();
    const CashSave* desks = cashSave.Get();
    const GarbageBinSave* bins = garbageBinSave.Get();
    // A kind is offered only when its destination piece exists too: the deliveries go to the first desk (0) and the
    // second desk (8), the garbage to a bin. The kinds of the pack tables and the shelf have no pieces here.
    const bool available[10] = {
        machines && !machines->InteractiveHamburgerMachineList.empty() && desks && desks->At(0),
        tables && !tables->InteractiveTableList.empty() && bins && !bins->garbageBinList.empty(),
        desks && !desks->InteractiveCashDeskList.empty(),
        false,
        false,
        false,
        false,
        false,
        machines && !machines->InteractiveIceCreamMachineList.empty() && desks && desks->At(1),
        false,
    };
    for (int kind = 0; kind < 10; ++kind) {
        const auto at = std::find(InteractiveNumberList.begin(), InteractiveNumberList.end(), kind);
        if (available[kind] && at == InteractiveNumberList.end())
            InteractiveNumberList.push_back(kind);
        else if (!available[kind] && at != InteractiveNumberList.end())
            InteractiveNumberList.erase(at);
    }
}

void WaiterManager::SwitchStatusAndPosition(int index, Waiter* waiter) {
    if (!waiter || !waiter->waiterFSM) return;
    // The index is set before the first state runs, so a detour inside it knows the job.
    waiter->index = index;
    WaiterState first = WaiterState::Staring;
    switch (index) {
        case 0:
            first = WaiterState::GoingToMachine;
            break;
        case 1:
            first = WaiterState::SwitchTable;
            break;
        case 2:
            first = WaiterState::GoingToCashDesk;
            break;
        case 8:
            first = WaiterState::IceCashDeskGTM;
            break;
        default:
            break;
    }
    waiter->waiterFSM->ChangeFSMStatus(first);
    RefreshStatus();
    UpdateIndex();
}

}  // namespace gg
