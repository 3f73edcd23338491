// The waiter's states, one small class each, registered by WaiterFSM::FSMAddStatus: its own four (waiting, leaving
// the staff room, napping, the hamburger map's detour) and those of the burger, ice-cream, serving and table-clearing
// jobs. A job's first state claims its piece; the status walk that follows at once takes the piece off its list.
#include <algorithm>
#include <memory>

#include "actors/Waiter.h"
#include "actors/WaiterManager.h"
#include "actors/WaiterResource.h"
#include "actors/save/WaiterSave.h"
#include "actors/waiter/WaiterFSM.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/TableSave.h"

namespace gg {

namespace {

using S = WaiterState;

bool Hamburger() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hamburger;
}
bool Hospital() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hospital;
}
bool Factory() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Factory;
}

WaiterManager* Manager() {
    WaiterSave* save = WaiterSave::Instance();
    return save ? save->waiterManager.Get() : nullptr;
}

/// A put-down whose items do not leave the carry point within this time gives up on them.
constexpr float kStuckCarrySeconds = 2.0f;

class WaiterStateBase : public FSMState {
public:
    WaiterStateBase(WaiterFSM& owner, WaiterState id, bool record = true) : owner_(&owner), id_(id), record_(record) {}
    void OnEnter() final {
        if (Waiter* w = waiter()) {
            if (record_) w->waiterState = id_;
            Enter(*w);
        }
    }
    void OnUpdate() final {
        if (Waiter* w = waiter()) Update(*w);
    }

protected:
    virtual void Enter(Waiter&) {}
    virtual void Update(Waiter&) {}

    Waiter* waiter() const { return owner_ ? owner_->waiter.Get() : nullptr; }
    void Change(WaiterState s) const {
        if (WaiterFSM* f = owner_.Get()) f->ChangeFSMStatus(s);
    }
    static void GoTo(Waiter& w, const engine::Transform* t) {
        if (t) w.SetAgentDestination(t->position());
    }
    static void Face(Waiter& w, bool right) { w.transform()->SetLocalScale({right ? -1.0f : 1.0f, 1, 1}); }
    static void ReleaseMachine(Waiter& w) {
        if (HamburgerMachine* m = w.hamburgerMachine.Get()) {
            m->isHadWaiter = false;
            m->waiter = nullptr;
        }
    }
    static void RefreshMachines() {
        if (WaiterManager* m = Manager())
            if (BurgerMachineSave* s = m->burgerSave.Get()) s->UpdateStatus();
    }
    /// The hamburger map's detour: a waiter on the wrong side of the route point walks through it first.
    static float RouteY() {
        WaiterManager* m = Manager();
        return m && m->iceAreaChangePointTran ? m->iceAreaChangePointTran->position().y : 0.0f;
    }
    static bool DetourForArea(const Waiter& w, bool iceArea) {
        if (!Hamburger()) return false;
        const float y = w.transform()->position().y;
        return iceArea ? y < RouteY() : y >= RouteY();
    }
    /// A random member of `list`, or null.
    template <class T>
    static T* Pick(const std::vector<engine::Ref<T>>& list) {
        std::vector<T*> alive;
        for (const auto& r : list)
            if (T* p = r.Get()) alive.push_back(p);
        if (alive.empty()) return nullptr;
        return alive[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
    }

    engine::Ref<WaiterFSM> owner_;
    WaiterState id_;
    bool record_;
};

// ---- The waiter's own states ----

class WaiterWaitingState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    float time = 0;
    void Enter(Waiter& w) override {
        time = 0;
        if (w.agent) w.agent->speed = 0;
        w.SetAnim("run", false);
    }
    void Update(Waiter& w) override {
        if (time < 1.0f) {
            time += engine::Time::deltaTime();
            if (w.agent) w.agent->speed = 0;
            return;
        }
        if (w.agent) w.agent->speed = Manager() ? Manager()->Speed() : w.speed;
        w.NewAction();
    }
};

class WaiterLeavingRoomState : public WaiterStateBase {
public:
    WaiterLeavingRoomState(WaiterFSM& owner, WaiterState id) : WaiterStateBase(owner, id) {
        if (Waiter* w = waiter(); w && w->partical_Sleep) w->partical_Sleep->SetActive(false);
    }
    bool isLeaving = false;
    float time = 0;
    bool isArriveDoor = false;
    void Enter(Waiter& w) override {
        time = 0;
        isLeaving = true;
        isArriveDoor = false;
        w.SetAnim("run", false);
    }
    void Update(Waiter& w) override {
        if (isLeaving) {
            time += engine::Time::deltaTime();
            if (time >= 0.5f) {
                isLeaving = false;
                time = 0;
                w.SetAnim("run", true);
                isArriveDoor = true;
                WaiterManager* m = Manager();
                if (w.agent) w.agent->speed = m ? m->Speed() : w.speed;
                if (m) GoTo(w, m->leaveRoomPointTran.Get());
            }
        }
        if (isArriveDoor && w.Arrived()) {
            isArriveDoor = false;
            w.NewAction();
        }
    }
};

class WaiterStaringState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    float time = 0;
    float rangeTime = 0;
    void Enter(Waiter& w) override {
        w.SetAnim("run", false);
        w.SetAnim("idle", false);
        w.SetAnim("sleep", true);
        if (w.agent) w.agent->speed = 0;
        rangeTime = engine::Random::Range(0.5f, 2.0f);
        if (w.partical_Sleep) w.partical_Sleep->SetActive(true);
    }
    void Update(Waiter& w) override {
        if (time < rangeTime) {
            time += engine::Time::deltaTime();
            return;
        }
        if (w.partical_Sleep) w.partical_Sleep->SetActive(false);
        w.SetAnim("sleep", false);
        Change(S::Waiting);
    }
    void OnExit() override { time = 0; }
};

class WaiterGoingToIceAreaChangePointState : public WaiterStateBase {
public:
    WaiterGoingToIceAreaChangePointState(WaiterFSM& owner, WaiterState id) : WaiterStateBase(owner, id, false) {}
    bool isFirstArrive = false;
    bool isSecondArrive = false;
    void Enter(Waiter& w) override {
        if (WaiterManager* m = Manager()) GoTo(w, m->iceAreaChangePointTran.Get());
        isFirstArrive = true;
    }
    void Update(Waiter& w) override {
        if (!w.Arrived()) return;
        if (isFirstArrive) {
            isFirstArrive = false;
            isSecondArrive = true;
            switch (w.index) {
                case 0:
                case 8:
                    if (HamburgerMachine* m = w.hamburgerMachine.Get()) GoTo(w, m->takeBurgerPoint.Get());
                    break;
                case 1:
                    if (Table* t = w.table.Get()) GoTo(w, t->cleanGarbagePoint.Get());
                    break;
                case 2:
                    if (CashDesk* d = w.cashDesk.Get()) GoTo(w, d->collectMoneyPoint.Get());
                    break;
                default:
                    break;
            }
        } else if (isSecondArrive) {
            isSecondArrive = false;
            switch (w.index) {
                case 0:
                    Change(S::TakingBurger);
                    break;
                case 1:
                    Change(S::TakingGarbage);
                    break;
                case 2:
                    Change(S::CashDeskCashing);
                    break;
                case 8:
                    Change(S::IceCashDeskGTMTI);
                    break;
                default:
                    Change(S::Waiting);
                    break;
            }
        }
    }
};

// ---- Burgers and ice creams to a desk ----

/// Claims a machine of the list and the desk it delivers to, then walks to the machine.
class WaiterMachineClaimState : public WaiterStateBase {
public:
    WaiterMachineClaimState(WaiterFSM& owner, WaiterState id, bool ice, int deskIndex, WaiterState pickUp)
        : WaiterStateBase(owner, id), ice_(ice), deskIndex_(deskIndex), pickUp_(pickUp) {}
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        WaiterManager* m = Manager();
        BurgerMachineSave* machines = m ? m->burgerSave.Get() : nullptr;
        HamburgerMachine* machine =
            machines ? Pick(ice_ ? machines->InteractiveIceCreamMachineList : machines->InteractiveHamburgerMachineList)
                     : nullptr;
        CashDesk* desk = m && m->cashSave ? m->cashSave->At(deskIndex_) : nullptr;
        if (!machine || !desk) {
            Change(S::Waiting);
            return;
        }
        machine->isHadWaiter = true;
        machine->waiter = &w;
        w.hamburgerMachine = machine;
        w.cashDesk = desk;
        RefreshMachines();
        const bool detour =
            ice_ ? DetourForArea(w, desk->isIceCreamCashDesk) : Hamburger() && w.transform()->position().y > RouteY();
        if (detour) {
            Change(S::GoingToIceAreaChangePoint);
            return;
        }
        GoTo(w, machine->takeBurgerPoint.Get());
    }
    void Update(Waiter& w) override {
        HamburgerMachine* machine = w.hamburgerMachine.Get();
        if (!machine || machine->currentCount == 0) {
            ReleaseMachine(w);
            w.hamburgerMachine = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(pickUp_);
    }

private:
    bool ice_;
    int deskIndex_;
    WaiterState pickUp_;
};

/// Takes up to the capacity from the claimed machine, then releases it.
class WaiterPickUpState : public WaiterStateBase {
public:
    WaiterPickUpState(WaiterFSM& owner, WaiterState id, float firstWait, bool faceRight, WaiterState next)
        : WaiterStateBase(owner, id), firstWait_(firstWait), faceRight_(faceRight), next_(next) {}
    int count = 0;
    int counter = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        w.SetAnim("run", false);
        Face(w, faceRight_);
        HamburgerMachine* machine = w.hamburgerMachine.Get();
        count = counter = machine ? std::min(w.currentCapacity, machine->currentCount) : 0;
        if (count == 0) {
            ReleaseMachine(w);
            RefreshMachines();
            Change(S::Waiting);
            return;
        }
        w.StartCoroutine(TakeBurger(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(next_);
    }

private:
    engine::Routine TakeBurger(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{firstWait_};
        for (int i = 0; i < count; ++i) {
            --counter;
            Waiter* w = ref.Get();
            if (!w) co_return;
            if (HamburgerMachine* m = w->hamburgerMachine.Get()) m->WaiterTakeBurger(w);
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(std::max(1, w->currentCapacity))};
        }
        co_await engine::WaitForSeconds{0.5f};
        Waiter* w = ref.Get();
        if (!w) co_return;
        w->SetAnim("hold", true);
        w->SetAnim("holdRun", true);
        ReleaseMachine(*w);
        RefreshMachines();
        isFinish = true;
    }
    float firstWait_;
    bool faceRight_;
    WaiterState next_;
};

class WaiterWalkToDeskState : public WaiterStateBase {
public:
    WaiterWalkToDeskState(WaiterFSM& owner, WaiterState id, WaiterState next)
        : WaiterStateBase(owner, id), next_(next) {}
    void Enter(Waiter& w) override {
        if (CashDesk* d = w.cashDesk.Get()) GoTo(w, d->putDownBurgerPoint.Get());
    }
    void Update(Waiter& w) override {
        if (w.Arrived()) Change(next_);
    }

private:
    WaiterState next_;
};

/// Hands the carried items to the desk one by one, then waits for the carry point to empty.
class WaiterPutDownState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        w.SetAnim("holdRun", false);
        w.SetAnim("hold", true);
        w.StartCoroutine(PutDownBurger(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(S::Waiting);
    }

private:
    engine::Routine PutDownBurger(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{0.1f};
        Waiter* w = ref.Get();
        if (!w) co_return;
        const int capacity = std::max(1, w->currentCapacity);
        for (int i = 0; i < capacity; ++i) {
            w = ref.Get();
            WaiterResource* res = w ? w->waiterResource.Get() : nullptr;
            if (!w) co_return;
            engine::GameObject* item = res ? res->Pop() : nullptr;
            if (!item) {
                w->SetAnim("hold", false);
                isFinish = true;
                co_return;
            }
            if (CashDesk* d = w->cashDesk.Get()) d->AddHamburger(item->transform());
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(item);
            res->currentResCount = std::max(0, res->currentResCount - 1);
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(capacity)};
        }
        co_await WaitForEmptyCarryPoint(ref);
        co_await engine::WaitForSeconds{0.1f};
        if (Waiter* last = ref.Get()) last->SetAnim("hold", false);
        isFinish = true;
    }

public:
    /// Waits until the carry point has no children; an item that would not go back to its pool is logged and
    /// removed after a while, so the waiter carries on instead of standing there for the rest of the scene.
    static engine::Routine WaitForEmptyCarryPoint(engine::Ref<Waiter> ref) {
        float waited = 0;
        while (true) {
            Waiter* w = ref.Get();
            WaiterResource* res = w ? w->waiterResource.Get() : nullptr;
            if (!res || res->transform()->childCount() == 0) co_return;
            if (waited >= kStuckCarrySeconds) {
                engine::Log::Warn("[Waiter] {} item(s) of {} did not go back to a pool; they are removed",
                                  res->transform()->childCount(), w->name());
                std::vector<engine::GameObject*> left;
                for (int i = 0; i < res->transform()->childCount(); ++i)
                    left.push_back(res->transform()->GetChild(i)->gameObject());
                for (engine::GameObject* g : left) engine::Destroy(g);
                res->resourcesStack.clear();
                res->currentResCount = 0;
                co_return;
            }
            co_await engine::NextFrame{};
            waited += engine::Time::deltaTime();
        }
    }
};

// ---- Serving at a desk ----

class WaiterGoingToCashDeskState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        WaiterManager* m = Manager();
        CashDesk* desk = m && m->cashSave ? Pick(m->cashSave->InteractiveCashDeskList) : nullptr;
        if (!desk) {
            Change(S::Waiting);
            return;
        }
        desk->waiter = &w;
        w.cashDesk = desk;
        if (CashSave* s = desk->cashSave.Get()) s->UpdateStatus();
        if (DetourForArea(w, desk->isIceCreamCashDesk)) {
            Change(S::GoingToIceAreaChangePoint);
            return;
        }
        GoTo(w, desk->collectMoneyPoint.Get());
    }
    void Update(Waiter& w) override {
        CashDesk* desk = w.cashDesk.Get();
        if (!desk || desk->isCashing) {
            if (desk) desk->waiter = nullptr;
            w.cashDesk = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(S::CashDeskCashing);
    }
};

class WaiterCashDeskCashingState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    bool isFinish = false;
    engine::Ref<CashDesk> cashDesk;
    float time = 0;
    void Enter(Waiter& w) override {
        cashDesk = w.cashDesk;
        if (Hamburger()) Face(w, true);
        CashDesk* desk = cashDesk.Get();
        if (desk && desk->HadCustomer && !desk->isCreateCasher) {
            desk->isCashing = true;
            w.SetAnim("run", false);
            w.SetAnim("cash", true);
            return;
        }
        if (desk && !desk->HadCustomer && !desk->isCreateCasher) StopServing(*desk);
        Finish(w);
    }
    void Update(Waiter& w) override {
        CashDesk* desk = cashDesk.Get();
        if (!desk) {
            Finish(w);
        } else if (desk->HadCustomer && !desk->isCreateCasher) {
            if (time < desk->speed) {
                time += engine::Time::deltaTime();
                if (desk->circleCollider) desk->circleCollider->isCashing = true;
                w.SetAnim("cash", true);
            } else {
                time = 0;
                if (desk->hamburgerCount > 0) {
                    desk->WaiterTakeFood();
                } else {
                    desk->isCashing = false;
                    Finish(w);
                }
            }
        } else if (!desk->isCreateCasher) {
            StopServing(*desk);
            Finish(w);
        } else {
            Finish(w);
        }
        if (isFinish) {
            isFinish = false;
            Change(S::Waiting);
        }
    }

private:
    static void StopServing(CashDesk& desk) {
        desk.isCashing = false;
        if (desk.circleCollider) desk.circleCollider->isCashing = false;
    }
    void Finish(Waiter& w) {
        w.SetAnim("cash", false);
        if (CashDesk* desk = cashDesk.Get()) {
            desk->waiter = nullptr;
            if (CashSave* s = desk->cashSave.Get()) s->UpdateStatus();
        }
        isFinish = true;
    }
};

// ---- Clearing a table ----

bool IceTable(const Table& t) {
    const Chair* first = t.chairs.empty() ? nullptr : t.chairs.front().Get();
    return first && first->isIceCream;
}

class WaiterSwitchTableState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        WaiterManager* m = Manager();
        Table* table = m && m->tableSave ? Pick(m->tableSave->InteractiveTableList) : nullptr;
        if (!table) {
            Change(S::Waiting);
            return;
        }
        table->waiter = &w;
        w.table = table;
        if (TableSave* s = table->tableSave.Get()) s->UpdateStatus();
        const bool ice = IceTable(*table);
        if (!Factory()) {
            Change(ice ? S::GoingToIceTable : S::GoingToBurgerTable);
            return;
        }
        const engine::Transform* route =
            (ice ? m->cleanIceTableChangePointTran : m->cleanBurgerTableChangePointTran).Get();
        if (route && w.transform()->position().y < route->position().y)
            Change(ice ? S::GoingToIceTableChangePoint : S::GoingToBurgerTableChangePoint);
        else
            Change(ice ? S::GoingToIceTable : S::GoingToBurgerTable);
    }
};

/// Walks toward the claimed table (or its route point) and gives up when someone else clears it first.
class WaiterTableWalkState : public WaiterStateBase {
public:
    WaiterTableWalkState(WaiterFSM& owner, WaiterState id, bool routePoint, bool ice, WaiterState next)
        : WaiterStateBase(owner, id), routePoint_(routePoint), ice_(ice), next_(next) {}
    int tableGarbageCount = 0;
    void Enter(Waiter& w) override {
        Table* table = w.table.Get();
        if (!table) return;
        tableGarbageCount = table->garbageCount;
        if (routePoint_) {
            if (WaiterManager* m = Manager())
                GoTo(w, (ice_ ? m->cleanIceTableChangePointTran : m->cleanBurgerTableChangePointTran).Get());
            return;
        }
        if (DetourForArea(w, IceTable(*table))) {
            Change(S::GoingToIceAreaChangePoint);
            return;
        }
        GoTo(w, table->cleanGarbagePoint.Get());
    }
    void Update(Waiter& w) override {
        Table* table = w.table.Get();
        if (!table || table->garbageCount != tableGarbageCount) {
            if (table) table->waiter = nullptr;
            w.table = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(next_);
    }

private:
    bool routePoint_;
    bool ice_;
    WaiterState next_;
};

class WaiterTakingGarbageState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    int count = 0;
    engine::Ref<Table> table;
    bool isFinish = false;
    bool isBurgeeTable = true;
    void Enter(Waiter& w) override {
        table = w.table;
        Table* t = table.Get();
        isBurgeeTable = !t || !IceTable(*t);
        w.SetAnim("run", false);
        count = t ? t->garbageCount : 0;
        w.StartCoroutine(TakeGarbage(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(isBurgeeTable ? S::GoingToBurgerGarbageBin : S::GoingToIceGarbageBin);
    }

private:
    engine::Routine TakeGarbage(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{0.2f};
        while (count >= 1) {
            Table* t = table.Get();
            Waiter* w = ref.Get();
            if (!t || !w || !t->garbagePointTransform || t->garbagePointTransform->childCount() == 0) break;
            engine::GameObject* top = nullptr;
            while (!t->garbageStack.empty() && !top) {
                top = t->garbageStack.back().Get();
                t->garbageStack.pop_back();
            }
            if (!top) break;
            if (WaiterResource* res = w->waiterResource.Get()) res->AddResourceFrom(1, top->transform()->position());
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
            t->garbageCount = std::max(0, t->garbageCount - 1);
            --count;
            co_await engine::WaitForSeconds{0.1f};
        }
        if (Table* t = table.Get())
            for (const auto& c : t->chairs)
                if (Chair* chair = c.Get()) {
                    engine::DOLocalRotate(chair->transform(), {0, 0, 0}, 0.5f).SetLink(chair->gameObject());
                    chair->isCanGo = true;
                    chair->isFull = false;
                }
        co_await engine::WaitForSeconds{0.6f};
        if (Waiter* w = ref.Get()) {
            w->SetAnim("hold", true);
            w->SetAnim("holdRun", true);
        }
        if (Table* t = table.Get()) {
            t->foodIsEmpty = false;
            if (TableSave* s = t->tableSave.Get()) s->UpdateStatus();
            t->waiter = nullptr;
        }
        isFinish = true;
    }
};

class WaiterGoingToGarbageBinState : public WaiterStateBase {
public:
    WaiterGoingToGarbageBinState(WaiterFSM& owner, WaiterState id, int bin) : WaiterStateBase(owner, id), bin_(bin) {}
    void Enter(Waiter& w) override {
        const GarbageBinSave* bins = Manager() ? Manager()->garbageBinSave.Get() : nullptr;
        // A map with one bin takes every table's garbage there.
        int bin = bin_;
        if (bins && bin >= static_cast<int>(bins->garbageBinList.size())) bin = 0;
        w.garbageBinIndex = bin;
        const GarbageBin* target =
            bins && bin < static_cast<int>(bins->garbageBinList.size()) ? bins->garbageBinList[bin].Get() : nullptr;
        if (target && target->transform()->childCount() > 0) GoTo(w, target->transform()->GetChild(0));
    }
    void Update(Waiter& w) override {
        if (w.Arrived()) Change(S::PuttingDownGarbage);
    }

private:
    int bin_;
};

class WaiterPuttingDownGarbageState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    int count = 0;
    int counter = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        w.SetAnim("run", false);
        w.SetAnim("holdRun", false);
        w.SetAnim("hold", true);
        const WaiterResource* res = w.waiterResource.Get();
        count = counter = res ? res->transform()->childCount() : 0;
        w.StartCoroutine(PutDownGarbage(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(S::Waiting);
    }

private:
    engine::Routine PutDownGarbage(engine::Ref<Waiter> ref) {
        for (int i = 0; i < count; ++i) {
            Waiter* w = ref.Get();
            WaiterResource* res = w ? w->waiterResource.Get() : nullptr;
            if (!res) co_return;
            if (res->resourcesStack.empty()) {
                w->SetAnim("hold", false);
                isFinish = true;
                co_return;
            }
            --counter;
            res->CleanGarbage(w->garbageBinIndex);
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(std::max(1, res->transform()->childCount()))};
        }
        if (Waiter* w = ref.Get()) w->SetAnim("hold", false);
        isFinish = true;
    }
};

template <class T, class... A>
void Add(WaiterFSM& fsm, WaiterState id, A... args) {
    fsm.fsm.AddState(id, std::make_unique<T>(fsm, id, args...));
}

}  // namespace

void WaiterFSM::Awake() {
    if (!waiter) waiter = GetComponent<Waiter>();
}

void WaiterFSM::Start() {
    FSMAddStatus();
    fsm.StartState(WaiterState::LeavingRoom);
}

void WaiterFSM::FSMAddStatus() {
    Add<WaiterWaitingState>(*this, S::Waiting);
    Add<WaiterLeavingRoomState>(*this, S::LeavingRoom);
    // Kind 0: burgers to the first desk. The factory's machines face the other way.
    Add<WaiterMachineClaimState>(*this, S::GoingToMachine, false, 0, S::TakingBurger);
    Add<WaiterPickUpState>(*this, S::TakingBurger, 0.8f, Factory(), S::TakingBurgerToCash);
    Add<WaiterWalkToDeskState>(*this, S::TakingBurgerToCash, S::PuttingDownBurger);
    Add<WaiterPutDownState>(*this, S::PuttingDownBurger);
    // Kind 1: clearing a table.
    Add<WaiterSwitchTableState>(*this, S::SwitchTable);
    Add<WaiterTableWalkState>(*this, S::GoingToBurgerTable, false, false, S::TakingGarbage);
    Add<WaiterTableWalkState>(*this, S::GoingToBurgerTableChangePoint, true, false, S::GoingToBurgerTable);
    Add<WaiterTableWalkState>(*this, S::GoingToIceTable, false, true, S::TakingGarbage);
    Add<WaiterTableWalkState>(*this, S::GoingToIceTableChangePoint, true, true, S::GoingToIceTable);
    Add<WaiterTakingGarbageState>(*this, S::TakingGarbage);
    Add<WaiterGoingToGarbageBinState>(*this, S::GoingToBurgerGarbageBin, 0);
    Add<WaiterGoingToGarbageBinState>(*this, S::GoingToIceGarbageBin, 1);
    Add<WaiterPuttingDownGarbageState>(*this, S::PuttingDownGarbage);
    // Kind 2: serving at a desk.
    Add<WaiterGoingToCashDeskState>(*this, S::GoingToCashDesk);
    Add<WaiterCashDeskCashingState>(*this, S::CashDeskCashing);
    // Kind 8: ice creams to the second desk. The hospital's ice-cream machines face the other way.
    Add<WaiterMachineClaimState>(*this, S::IceCashDeskGTM, true, 1, S::IceCashDeskGTMTI);
    Add<WaiterPickUpState>(*this, S::IceCashDeskGTMTI, 0.4f, Hospital(), S::IceCashDeskTITIC);
    Add<WaiterWalkToDeskState>(*this, S::IceCashDeskTITIC, S::IceCashDeskPDI);
    Add<WaiterPutDownState>(*this, S::IceCashDeskPDI);
    Add<WaiterStaringState>(*this, S::Staring);
    Add<WaiterGoingToIceAreaChangePointState>(*this, S::GoingToIceAreaChangePoint);
}

}  // namespace gg
