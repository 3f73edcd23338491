// The waiter's states, one small class each, registered by WaiterFSM::FSMAddStatus: its own four (waiting, leaving
// the staff room, napping, the hamburger map's detour) and those of the burger, ice-cream, serving, table-clearing,
// packing and shelf jobs. A job's first state claims its piece; the status walk that follows at once takes the piece
// off its list.
#include <algorithm>
#include <memory>
#include <optional>

#include "actors/Car.h"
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
#include "restaurant/furniture/PackCashDesk.h"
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

using S = WaiterState;

// The three map flags read as false when there is no AppConfig instance, which turns the
// map-specific routes and facings off.
bool Hamburger() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hamburger;
}
bool Hospital() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Hospital;
}
bool Factory() {
    return AppConfig::Instance() && AppConfig::Instance()->isMap_Factory;
}

// Reads the link held by WaiterSave, so a state sees whichever manager is linked at that moment.
// The result is null without the save or the link, and callers have to check for it.
WaiterManager* Manager() {
    WaiterSave* save = WaiterSave::Instance();
    return save ? save->waiterManager.Get() : nullptr;
}

/// A put-down whose items do not leave the carry point within this time gives up on them.
constexpr float kStuckCarrySeconds = 2.0f;

// Common base of the states. OnEnter and OnUpdate are final and look the waiter up first, so Enter
// and Update get a live waiter or are not called. One state object serves its waiter for every
// visit, so fields such as timers and flags carry over from one visit to the next unless the state
// resets them.
class WaiterStateBase : public FSMState {
public:
    // With record false, waiterState keeps the id of the state before. The detour state uses this,
    // so the job it interrupts stays recorded.
    WaiterStateBase(WaiterFSM& owner, WaiterState id, bool record = true) : owner_(&owner), id_(id), record_(record) {}
    void OnEnter() final {
        if (Waiter* w = waiter()) {
            // Set before Enter, because Enter may itself call Change; set afterwards, it could
            // overwrite the id that the nested change recorded.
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
    // A missing point leaves the waiter's destination as it was.
    static void GoTo(Waiter& w, const engine::Transform* t) {
        if (t) w.SetAgentDestination(t->position());
    }
    // Facing is a mirroring of the x scale: -1 looks right, 1 looks left. The y and z scales are
    // set to 1 as well.
    static void Face(Waiter& w, bool right) { w.transform()->SetLocalScale({right ? -1.0f : 1.0f, 1, 1}); }
    // Clears both claim marks on the machine but keeps the waiter's own hamburgerMachine
    // reference. The lists are a separate matter: RefreshMachines has to follow for them to take
    // notice.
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
        // Without a manager or a route point the side tests compare against y 0.
        WaiterManager* m = Manager();
        return m && m->iceAreaChangePointTran ? m->iceAreaChangePointTran->position().y : 0.0f;
    }
    // The ice-cream area lies at or above the route point. With the point at y 2, a waiter at y 1
    // detours for an ice-cream target, and a waiter at y 2 or 3 detours for a burger target.
    static bool DetourForArea(const Waiter& w, bool iceArea) {
        if (!Hamburger()) return false;
        const float y = w.transform()->position().y;
        return iceArea ? y < RouteY() : y >= RouteY();
    }
    /// A random member of `list`, or null.
    template <class T>
    static T* Pick(const std::vector<engine::Ref<T>>& list) {
        // Destroyed pieces are filtered out first, so the random index lands on a live one: of
        // five references with two gone, the draw is among three.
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
    // Seconds spent standing. The next job is sought after one full second, and since the timer is
    // not reset there, a waiter still in this state asks again on the next frame.
    float time = 0;
    void Enter(Waiter& w) override {
        time = 0;
        if (w.agent) w.agent->speed = 0;
        w.SetAnim("run", false);
    }
    void Update(Waiter& w) override {
        if (time < 1.0f) {
            time += engine::Time::deltaTime();
            // Held at 0 on every frame of the pause, so a speed set elsewhere during that second
            // does not last.
            if (w.agent) w.agent->speed = 0;
            return;
        }
        // Has to come before NewAction, because the walking states set a destination but no speed.
        // The waiter's own speed is the fallback when there is no manager.
        if (w.agent) w.agent->speed = Manager() ? Manager()->Speed() : w.speed;
        w.NewAction();
    }
};

// The entrance in two steps: half a second of standing, then a walk to leaveRoomPointTran. On
// arrival there NewAction picks the waiter's next job.
class WaiterLeavingRoomState : public WaiterStateBase {
public:
    WaiterLeavingRoomState(WaiterFSM& owner, WaiterState id) : WaiterStateBase(owner, id) {
        // Runs when the state is registered, not when it is entered, so the sleep effect is
        // already off before the waiter's first walk.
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
        // The flag keeps Arrived from being read during the opening half second, and clearing it
        // makes the arrival count once.
        if (isArriveDoor && w.Arrived()) {
            isArriveDoor = false;
            w.NewAction();
        }
    }
};

// A nap of random length. It ends in Waiting, which adds its own one-second pause, so 1.5 to 3 s
// pass before the waiter looks for a job again.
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
    // Enter does not reset the timer, so the next nap depends on this. Being in OnExit, it also
    // covers a nap that another state change cuts short.
    void OnExit() override { time = 0; }
};

// Walks to the route point, then to the claimed piece, and then enters the state that the
// interrupted walk would have led to. The job kind in w.index chooses both the second destination
// and the follow-up state, so a new kind that detours needs a case in both switches.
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
                case 3:
                case 7:
                case 8:
                case 9:
                    // The machine, table or desk was already claimed by the state that asked for
                    // the detour, so only its standing point is looked up here. That state's own
                    // give-up checks do not run during this walk.
                    if (HamburgerMachine* m = w.hamburgerMachine.Get()) GoTo(w, m->takeBurgerPoint.Get());
                    break;
                case 5:
                    if (PackTable* t = w.packTable.Get()) GoTo(w, t->waiterTakePackedBoxTransform.Get());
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
                // The follow-up skips the claiming state: kind 0 goes straight to TakingBurger,
                // since a return to GoingToMachine would claim a second machine.
                case 0:
                    Change(S::TakingBurger);
                    break;
                case 1:
                    Change(S::TakingGarbage);
                    break;
                case 2:
                    Change(S::CashDeskCashing);
                    break;
                case 3:
                    Change(S::PackTableTB);
                    break;
                case 5:
                    Change(S::PackCashDeskGTPTP);
                    break;
                case 7:
                    Change(S::SelfPackGTMTB);
                    break;
                case 8:
                    Change(S::IceCashDeskGTMTI);
                    break;
                case 9:
                    Change(S::SelfPackGTITI);
                    break;
                default:
                    // An index outside the listed kinds ends in Waiting, so the waiter does not
                    // stay at the route point.
                    Change(S::Waiting);
                    break;
            }
        }
    }
};

// ---- Burgers and ice creams to a desk ----

/// Where a machine job delivers: the first or second desk, the first pack table or the first shelf.
enum class Delivery { FirstDesk, SecondDesk, FirstPackTable, FirstShelf };

// Null when the manager or its link is missing; the claiming states then find nothing to claim and
// go back to Waiting.
PackSave* Pack() {
    WaiterManager* m = Manager();
    return m ? m->packSave.Get() : nullptr;
}
SelfPackSave* Shelves() {
    WaiterManager* m = Manager();
    return m ? m->selfPackSave.Get() : nullptr;
}
// Called after a claim mark on a pack table has changed. Pack cash desks have a refresh of their
// own, because their lists are updated separately.
void RefreshPackTables() {
    if (PackSave* s = Pack()) s->UpdatePackTableStatus();
}
void RefreshPackCashDesks() {
    if (PackSave* s = Pack()) s->UpdatePackCashDeskStatus();
}

/// Claims a machine of the list and the piece it delivers to, then walks to the machine.
class WaiterMachineClaimState : public WaiterStateBase {
public:
    // Kinds 0, 3, 7, 8 and 9 share this class. `ice` chooses the machine list, `to` the place of
    // delivery, and `pickUp` the state entered on arrival at the machine.
    WaiterMachineClaimState(WaiterFSM& owner, WaiterState id, bool ice, Delivery to, WaiterState pickUp)
        : WaiterStateBase(owner, id), ice_(ice), to_(to), pickUp_(pickUp) {}
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        WaiterManager* m = Manager();
        BurgerMachineSave* machines = m ? m->burgerSave.Get() : nullptr;
        HamburgerMachine* machine =
            machines ? Pick(ice_ ? machines->InteractiveIceCreamMachineList : machines->InteractiveHamburgerMachineList)
                     : nullptr;
        // Both halves are checked before any mark is set, so a missing destination leaves the
        // machine free for others.
        if (!machine || !SetDestination(w)) {
            Change(S::Waiting);
            return;
        }
        machine->isHadWaiter = true;
        machine->waiter = &w;
        w.hamburgerMachine = machine;
        // Has to follow the two marks above, because the status walk goes by them. Without it
        // another waiter could still draw this machine from the list.
        RefreshMachines();
        if (to_ == Delivery::FirstPackTable) RefreshPackTables();
        if (to_ == Delivery::FirstShelf && !ice_)
            if (SelfPackSave* s = Shelves()) s->UpdateStatus();
        // The claim stays in force during the detour, which finds its way back to the job through
        // w.index and w.hamburgerMachine.
        if (Detour(w, *machine)) {
            Change(S::GoingToIceAreaChangePoint);
            return;
        }
        GoTo(w, machine->takeBurgerPoint.Get());
    }
    void Update(Waiter& w) override {
        HamburgerMachine* machine = w.hamburgerMachine.Get();
        // The machine may be emptied while the waiter is still walking. The claim is then given up
        // here instead of after a wasted trip.
        if (!machine || machine->currentCount == 0) {
            ReleaseMachine(w);
            w.hamburgerMachine = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(pickUp_);
    }

private:
    /// Stores the destination piece in the waiter; false when it does not exist.
    bool SetDestination(Waiter& w) const {
        // The destination is fixed by index and not drawn: desk 0 or 1, pack table 0 or shelf 0.
        // The result is stored even when it is null, so no target from an earlier job is left in
        // the waiter.
        WaiterManager* m = Manager();
        switch (to_) {
            case Delivery::FirstDesk:
            case Delivery::SecondDesk: {
                CashDesk* desk = m && m->cashSave ? m->cashSave->At(to_ == Delivery::FirstDesk ? 0 : 1) : nullptr;
                w.cashDesk = desk;
                return desk != nullptr;
            }
            case Delivery::FirstPackTable: {
                PackTable* table = Pack() ? Pack()->PackTableAt(0) : nullptr;
                w.packTable = table;
                return table != nullptr;
            }
            case Delivery::FirstShelf: {
                SelfPack* shelf = Shelves() ? Shelves()->SelfPackAt(0) : nullptr;
                w.selfPack = shelf;
                return shelf != nullptr;
            }
        }
        return false;
    }
    // Second-desk jobs go by the desk's kind and other ice-cream jobs by the machine's kind.
    // Burger jobs detour only from strictly above the route point: with the point at y 2, a waiter
    // at y 3 detours and one at y 2 does not.
    bool Detour(const Waiter& w, const HamburgerMachine& machine) const {
        if (to_ == Delivery::SecondDesk) {
            const CashDesk* desk = w.cashDesk.Get();
            return desk && DetourForArea(w, desk->isIceCreamCashDesk);
        }
        if (ice_) return DetourForArea(w, machine.isIceCream);
        return Hamburger() && w.transform()->position().y > RouteY();
    }
    bool ice_;
    Delivery to_;
    WaiterState pickUp_;
};

/// Takes up to the capacity from the claimed machine, then releases it.
class WaiterPickUpState : public WaiterStateBase {
public:
    /// `faceRight` empty keeps the facing of the walk.
    WaiterPickUpState(WaiterFSM& owner, WaiterState id, float firstWait, std::optional<bool> faceRight,
                      WaiterState next)
        : WaiterStateBase(owner, id), firstWait_(firstWait), faceRight_(faceRight), next_(next) {}
    int count = 0;
    int counter = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        w.SetAnim("run", false);
        if (faceRight_) Face(w, *faceRight_);
        HamburgerMachine* machine = w.hamburgerMachine.Get();
        // The smaller of capacity and stock: capacity 4 with 2 items takes 2, and capacity 2 with
        // 5 items takes 2. The number is fixed here, before the coroutine's first wait.
        count = counter = machine ? std::min(w.currentCapacity, machine->currentCount) : 0;
        if (count == 0) {
            // Nothing to take, so the claim is released and the lists are refreshed at once; a
            // kept mark would hold the machine back from later jobs.
            ReleaseMachine(w);
            RefreshMachines();
            Change(S::Waiting);
            return;
        }
        // The coroutine gets a Ref, because the waiter can be destroyed during any of its waits,
        // for instance when the scene is left.
        w.StartCoroutine(TakeBurger(engine::Ref<Waiter>(&w)));
    }
    // The coroutine only raises isFinish, and the state change is made here. Lowering the flag
    // first leaves it clear for the next visit.
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(next_);
    }

private:
    // Takes the items one at a time, looking the waiter up again after each wait. The gaps of a
    // full load add up to 0.1 s whatever the capacity: with capacity 4 each is 0.025 s.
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
        // The claim is held through the half-second pause and dropped just before the refresh that
        // can list the machine again.
        ReleaseMachine(*w);
        RefreshMachines();
        isFinish = true;
    }
    float firstWait_;
    std::optional<bool> faceRight_;
    WaiterState next_;
};

/// Where a carried load is put down and how one item is handed over there.
struct Drop {
    // Gives null when the target piece is gone; the walk then sets no new destination.
    const engine::Transform* (*point)(const Waiter&);
    // Receives the transform of one carried item. The put-down state returns that item to its pool
    // right after this call.
    void (*hand)(Waiter&, engine::Transform* item);
};

// A Drop reads the claimed piece from the waiter when it is called, so one constant serves all
// waiters. The lambdas capture nothing, which is what lets them convert to the plain function
// pointers in Drop.
const Drop kToDesk{[](const Waiter& w) -> const engine::Transform* {
                       const CashDesk* d = w.cashDesk.Get();
                       return d ? d->putDownBurgerPoint.Get() : nullptr;
                   },
                   [](Waiter& w, engine::Transform* item) {
                       if (CashDesk* d = w.cashDesk.Get()) d->AddHamburger(item);
                   }};
const Drop kToPackTable{[](const Waiter& w) -> const engine::Transform* {
                            const PackTable* t = w.packTable.Get();
                            return t ? t->waiterPutDownBurgerTransform.Get() : nullptr;
                        },
                        [](Waiter& w, engine::Transform* item) {
                            if (PackTable* t = w.packTable.Get()) t->AddHamburger(item, false);
                        }};
const Drop kToPackCashDesk{[](const Waiter& w) -> const engine::Transform* {
                               const PackCashDesk* d = w.packCashDesk.Get();
                               return d ? d->putDownPackBoxPoint.Get() : nullptr;
                           },
                           [](Waiter& w, engine::Transform* item) {
                               if (PackCashDesk* d = w.packCashDesk.Get()) d->PutDownPackedBox(item, false);
                           }};
const engine::Transform* ShelfPoint(const Waiter& w) {
    const SelfPack* p = w.selfPack.Get();
    return p ? p->putDownPoint.Get() : nullptr;
}
// The two shelf drops share ShelfPoint and differ in the flag passed to AddHamburger: true for
// burgers, false for ice creams.
const Drop kBurgersToShelf{ShelfPoint, [](Waiter& w, engine::Transform* item) {
                               if (SelfPack* p = w.selfPack.Get()) p->AddHamburger(item, true);
                           }};
const Drop kIceCreamsToShelf{ShelfPoint, [](Waiter& w, engine::Transform* item) {
                                 if (SelfPack* p = w.selfPack.Get()) p->AddHamburger(item, false);
                             }};

// Carries the load to the drop point. There is no give-up check, because the waiter's hands are
// already full; if the piece has gone, the put-down state still clears the carried items.
class WaiterWalkToDropState : public WaiterStateBase {
public:
    WaiterWalkToDropState(WaiterFSM& owner, WaiterState id, Drop drop, WaiterState next)
        : WaiterStateBase(owner, id), drop_(drop), next_(next) {}
    void Enter(Waiter& w) override { GoTo(w, drop_.point(w)); }
    void Update(Waiter& w) override {
        if (w.Arrived()) Change(next_);
    }

private:
    Drop drop_;
    WaiterState next_;
};

/// Hands the carried items over one by one, then waits for the carry point to empty.
class WaiterPutDownState : public WaiterStateBase {
public:
    /// A `lastWait` of 0 ends the state as soon as the carry point is empty.
    WaiterPutDownState(WaiterFSM& owner, WaiterState id, Drop drop, float firstWait, float lastWait)
        : WaiterStateBase(owner, id), drop_(drop), firstWait_(firstWait), lastWait_(lastWait) {}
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
    // Pops up to `capacity` items. With capacity 3 and two items carried, the third Pop gives
    // nothing, and the state finishes without the closing waits.
    engine::Routine PutDownBurger(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{firstWait_};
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
            // The hand-over uses the item's transform, so it has to come before the item goes back
            // to the pool.
            drop_.hand(*w, item->transform());
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(item);
            // The floor of 0 keeps the count from going negative if it had drifted from the stack.
            res->currentResCount = std::max(0, res->currentResCount - 1);
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(capacity)};
        }
        // Reached only when every one of the `capacity` pops gave an item; a smaller load has
        // already left the loop.
        co_await WaitForEmptyCarryPoint(ref);
        if (lastWait_ > 0) co_await engine::WaitForSeconds{lastWait_};
        if (Waiter* last = ref.Get()) last->SetAnim("hold", false);
        isFinish = true;
    }
    Drop drop_;
    float firstWait_;
    float lastWait_;

public:
    /// Waits until the carry point has no children; an item that would not go back to its pool is logged and
    /// removed after a while, so the waiter carries on instead of standing there for the rest of the scene.
    static engine::Routine WaitForEmptyCarryPoint(engine::Ref<Waiter> ref) {
        float waited = 0;
        while (true) {
            Waiter* w = ref.Get();
            WaiterResource* res = w ? w->waiterResource.Get() : nullptr;
            // Also ends when the waiter or its carry point is gone, so the caller has to look the
            // waiter up again afterwards.
            if (!res || res->transform()->childCount() == 0) co_return;
            if (waited >= kStuckCarrySeconds) {
                engine::Log::Warn("[Waiter] {} item(s) of {} did not go back to a pool; they are removed",
                                  res->transform()->childCount(), w->name());
                // The children are gathered before any is destroyed, so the index loop runs over
                // an unchanged list.
                std::vector<engine::GameObject*> left;
                for (int i = 0; i < res->transform()->childCount(); ++i)
                    left.push_back(res->transform()->GetChild(i)->gameObject());
                for (engine::GameObject* g : left) engine::Destroy(g);
                // Stack and count are reset together with the objects, so the next job begins with
                // an empty carry point whose bookkeeping agrees.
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
    // Kind 2: draws a listed desk and claims it through desk->waiter. The refresh comes before the
    // walk, so that a second waiter is not sent to the same desk.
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
        // A desk that is already cashing before the waiter arrives is being served by someone
        // else, so the claim is dropped and the job ends.
        if (!desk || desk->isCashing) {
            if (desk) desk->waiter = nullptr;
            w.cashDesk = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(S::CashDeskCashing);
    }
};

// Serves the claimed desk, calling WaiterTakeFood once per desk->speed seconds. The state ends
// when the customer is gone, the food has run out, the desk disappears or isCreateCasher turns
// true.
class WaiterCashDeskCashingState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    bool isFinish = false;
    // The state's own copy of the desk, so Finish releases the desk that was served even if the
    // waiter's reference has changed by then.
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
        // The serving marks are cleared only when isCreateCasher is false; otherwise they are left
        // as they stand for the hired cashier.
        if (desk && !desk->HadCustomer && !desk->isCreateCasher) StopServing(*desk);
        // Finish only raises isFinish here. The change to Waiting is made at the end of the next
        // Update.
        Finish(w);
    }
    void Update(Waiter& w) override {
        CashDesk* desk = cashDesk.Get();
        if (!desk) {
            Finish(w);
        } else if (desk->HadCustomer && !desk->isCreateCasher) {
            // desk->speed is a duration, not a rate: at 0.5 food is handed over about every half
            // second, and a smaller value serves faster.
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
    // Releases the desk before the refresh, so the status walk sees it without a waiter.
    void Finish(Waiter& w) {
        w.SetAnim("cash", false);
        if (CashDesk* desk = cashDesk.Get()) {
            desk->waiter = nullptr;
            if (CashSave* s = desk->cashSave.Get()) s->UpdateStatus();
        }
        isFinish = true;
    }
};

// ---- The packing line ----

/// Kind 4: claims a pack table with burgers waiting and walks to its packing place.
class WaiterPackTableGTPCashState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        PackTable* table = Pack() ? Pick(Pack()->InteractivePackBurgerPackTableList) : nullptr;
        if (!table) {
            Change(S::Waiting);
            return;
        }
        // Mark first, refresh second: the refresh is what takes the claimed table off the list
        // other waiters draw from.
        table->packBurgerWaiter = &w;
        w.packTable = table;
        RefreshPackTables();
        GoTo(w, table->waiterPackBurgerTransform.Get());
    }
    void Update(Waiter& w) override {
        PackTable* table = w.packTable.Get();
        // A table whose isCashing turns true during the walk is being packed by someone else, so
        // this waiter withdraws its claim.
        if (!table || table->isCashing) {
            if (table) table->packBurgerWaiter = nullptr;
            w.packTable = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(S::PackTableGTPCashing);
    }
};

// Packs burgers at the claimed table in a single coroutine run. A run never puts in more burgers
// than the open box still has room for, so one visit finishes one box at most.
class WaiterPackTableGTPCashingState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    engine::Ref<PackTable> packTable;
    int count = 0;
    int counter = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        packTable = w.packTable;
        w.SetAnim("run", false);
        PackTable* table = packTable.Get();
        if (!table) {
            isFinish = true;
            return;
        }
        if (table->circleCollider) table->circleCollider->isCashing = true;
        table->isCashing = true;
        if (table->isCreateCasher) {
            // The hired packer clears both marks when it takes over.
            table->packBurgerWaiter = nullptr;
            RefreshPackTables();
            isFinish = true;
            return;
        }
        w.StartCoroutine(PackTablePackBurger(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(S::Waiting);
    }

private:
    engine::Routine PackTablePackBurger(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{0.2f};
        if (Waiter* w = ref.Get()) w->SetAnim("cash", true);
        PackTable* table = packTable.Get();
        // Room left in the open box. If a box held 4 with 1 already in and 5 burgers waiting,
        // there would be 3 places and 3 burgers would be packed. The floor of 0 below covers a box
        // that is already full.
        const int places = table ? PackTable::kBurgersPerBox - table->packBurgerCount : 0;
        const int waiting = table ? table->hamburgerCount : 0;
        count = counter = std::max(0, std::min(waiting, places));
        for (int i = 0; i < count; ++i) {
            table = packTable.Get();
            if (!table) break;
            table->PackFood(false);
            // Set again after each burger, so the table stays marked as busy even if something
            // cleared the mark during the wait.
            table->isCashing = true;
            --counter;
            // One burger takes a quarter of table->speed: at a speed of 2 that is half a second
            // each.
            co_await engine::WaitForSeconds{table->speed * 0.25f};
        }
        if (Waiter* w = ref.Get()) w->SetAnim("cash", false);
        if (PackTable* t = packTable.Get()) {
            if (t->circleCollider) t->circleCollider->isCashing = false;
            t->packBurgerWaiter = nullptr;
            t->isCashing = false;
            // True when the waiting burgers were enough for the open box: 3 places with 5 waiting
            // refreshes the tables, 3 places with 2 waiting does not.
            if (places <= waiting) RefreshPackTables();
        }
        isFinish = true;
    }
};

/// Kind 5: claims a pack table with boxes ready and walks there; gives up when its pile changes on the way.
class WaiterPackCashDeskGTPState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    // The size of the pile when it was claimed. Any difference during the walk, more boxes or
    // fewer, ends the job.
    int packBoxCount = 0;
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        PackTable* table = Pack() ? Pick(Pack()->InteractiveTakePackBoxPackTableList) : nullptr;
        PackCashDesk* desk = Pack() ? Pack()->PackCashDeskAt(0) : nullptr;
        // The desk is checked before any box is taken, since boxes picked up without a desk would
        // have nowhere to go.
        if (!table || !desk) {
            Change(S::Waiting);
            return;
        }
        table->takePackedBoxWaiter = &w;
        w.packTable = table;
        w.packCashDesk = desk;
        RefreshPackTables();
        packBoxCount = table->packBoxCount;
        // The tables lie below the route point on the hamburger map, so only a waiter strictly
        // above it takes the detour.
        if (Hamburger() && w.transform()->position().y > RouteY()) {
            Change(S::GoingToIceAreaChangePoint);
            return;
        }
        GoTo(w, table->waiterTakePackedBoxTransform.Get());
    }
    void Update(Waiter& w) override {
        PackTable* table = w.packTable.Get();
        if (!table || table->packBoxCount != packBoxCount) {
            if (table) table->takePackedBoxWaiter = nullptr;
            w.packTable = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(S::PackCashDeskGTPTP);
    }
};

// Loads the boxes and then sets out for the pack cash desk. The claim on the table lasts until the
// load is taken.
class WaiterPackCashDeskGTPTPState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    engine::Ref<PackTable> packTable;
    int packBoxCount = 0;
    int count = 0;
    int counter = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        w.SetAnim("run", false);
        packTable = w.packTable;
        // Counted again on arrival, because a waiter that came by the detour did not watch the
        // pile on the way.
        packBoxCount = packTable ? packTable->packBoxCount : 0;
        w.StartCoroutine(GoToPackTableTakeBox(engine::Ref<Waiter>(&w)));
    }
    void Update(Waiter&) override {
        if (!isFinish) return;
        isFinish = false;
        Change(S::PackCashDeskTPTP);
    }

private:
    engine::Routine GoToPackTableTakeBox(engine::Ref<Waiter> ref) {
        co_await engine::WaitForSeconds{0.2f};
        Waiter* w = ref.Get();
        if (!w) co_return;
        const int capacity = std::max(1, w->currentCapacity);
        // Capacity 3 with 5 boxes takes 3, and capacity 3 with 2 boxes takes 2.
        count = counter = std::min(w->currentCapacity, packBoxCount);
        for (int i = 0; i < count; ++i) {
            --counter;
            if (PackTable* t = packTable.Get()) t->WaiterTakePackedBox();
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(capacity)};
        }
        co_await engine::WaitForSeconds{0.6f};
        if (Waiter* last = ref.Get()) {
            last->SetAnim("hold", true);
            last->SetAnim("holdRun", true);
        }
        // Cleared before the refresh, so the status walk can offer the remaining boxes to another
        // waiter.
        if (PackTable* t = packTable.Get()) t->takePackedBoxWaiter = nullptr;
        RefreshPackTables();
        isFinish = true;
    }
};

/// Kind 6: claims a pack cash desk where a car waits for boxes and walks behind it.
class WaiterPackCashDeskGTPCashState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    void Enter(Waiter& w) override {
        w.SetAnim("run", true);
        PackCashDesk* desk = Pack() ? Pick(Pack()->InteractivePackCashDeskList) : nullptr;
        if (!desk) {
            Change(S::Waiting);
            return;
        }
        // The claim is recorded before the refresh and the walk, as in the other jobs, so that the
        // desk is not handed out twice.
        desk->payPackBoxWaiter = &w;
        w.packCashDesk = desk;
        RefreshPackCashDesks();
        GoTo(w, desk->TakePackBoxToDriverPoint.Get());
    }
    void Update(Waiter& w) override {
        PackCashDesk* desk = w.packCashDesk.Get();
        // The desk became busy before this waiter got there, so the claim is withdrawn and the
        // waiter looks for other work.
        if (!desk || desk->isCashing) {
            if (desk) desk->payPackBoxWaiter = nullptr;
            w.packCashDesk = nullptr;
            Change(S::Waiting);
            return;
        }
        if (w.Arrived()) Change(S::PackCashDeskGTPCashing);
    }
};

// Hands boxes to the car at the claimed desk, one per desk->speed seconds. It stops when the car
// is gone, the boxes run out, the desk disappears or isCreateCasher turns true.
class WaiterPackCashDeskGTPCashingState : public WaiterStateBase {
public:
    using WaiterStateBase::WaiterStateBase;
    engine::Ref<PackCashDesk> packCashDesk;
    float time = 0;
    bool isFinish = false;
    void Enter(Waiter& w) override {
        packCashDesk = w.packCashDesk;
        PackCashDesk* desk = packCashDesk.Get();
        if (desk && desk->hadCar && !desk->isCreateCasher) {
            desk->isCashing = true;
            w.SetAnim("run", false);
            w.SetAnim("cash", true);
            return;
        }
        if (desk && !desk->hadCar && !desk->isCreateCasher) StopServing(*desk);
        Finish(w);
    }
    void Update(Waiter& w) override {
        PackCashDesk* desk = packCashDesk.Get();
        if (!desk) {
            Finish(w);
        } else if (!desk->hadCar && !desk->isCreateCasher) {
            StopServing(*desk);
            Finish(w);
        } else if (desk->isCreateCasher) {
            Finish(w);
        } else if (time < desk->speed) {
            time += engine::Time::deltaTime();
            w.SetAnim("cash", true);
            if (desk->circleCollider) desk->circleCollider->isCashing = true;
        } else {
            time = 0;
            // The stock is tested only when an interval has passed, so the waiter stands through
            // one last interval after the final box.
            if (desk->packBoxCount < 1) {
                StopServing(*desk);
                Finish(w);
            } else {
                Car* car = desk->car.Get();
                desk->TakePackedBox(car ? car->point.Get() : nullptr, false);
            }
        }
        if (isFinish) {
            isFinish = false;
            Change(S::Waiting);
        }
    }

private:
    static void StopServing(PackCashDesk& desk) {
        desk.isCashing = false;
        if (desk.circleCollider) desk.circleCollider->isCashing = false;
    }
    // Releases the desk, then refreshes the statuses so that it can be offered again. The state
    // itself is left later, in Update.
    void Finish(Waiter& w) {
        w.SetAnim("cash", false);
        if (PackCashDesk* desk = packCashDesk.Get()) desk->payPackBoxWaiter = nullptr;
        RefreshPackCashDesks();
        isFinish = true;
    }
};

// ---- Clearing a table ----

bool IceTable(const Table& t) {
    // The first chair decides for the whole table. A table without chairs, or whose first chair is
    // gone, counts as a burger table.
    const Chair* first = t.chairs.empty() ? nullptr : t.chairs.front().Get();
    return first && first->isIceCream;
}

// Kind 1: claims a table and passes straight on to one of the four table walks. It has no Update,
// because it does no walking itself.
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
        // The manager cannot be null here, since the table was picked through it.
        const engine::Transform* route =
            (ice ? m->cleanIceTableChangePointTran : m->cleanBurgerTableChangePointTran).Get();
        // Only a waiter below the route point goes through it: with the point at y 5, a waiter at
        // y 3 takes the extra leg and one at y 5 walks straight to the table.
        if (route && w.transform()->position().y < route->position().y)
            Change(ice ? S::GoingToIceTableChangePoint : S::GoingToBurgerTableChangePoint);
        else
            Change(ice ? S::GoingToIceTable : S::GoingToBurgerTable);
    }
};

/// Walks toward the claimed table (or its route point) and gives up when someone else clears it first.
class WaiterTableWalkState : public WaiterStateBase {
public:
    // With routePoint set, this is the first leg and `next` is the walk to the table; without it,
    // `next` is the cleaning. The `ice` flag only chooses between the two route points.
    WaiterTableWalkState(WaiterFSM& owner, WaiterState id, bool routePoint, bool ice, WaiterState next)
        : WaiterStateBase(owner, id), routePoint_(routePoint), ice_(ice), next_(next) {}
    int tableGarbageCount = 0;
    void Enter(Waiter& w) override {
        Table* table = w.table.Get();
        // A missing table is left to Update, which sends the waiter back to Waiting.
        if (!table) return;
        tableGarbageCount = table->garbageCount;
        if (routePoint_) {
            if (WaiterManager* m = Manager())
                GoTo(w, (ice_ ? m->cleanIceTableChangePointTran : m->cleanBurgerTableChangePointTran).Get());
            return;
        }
        // After this detour the waiter does not come back here; the detour walks it to the table
        // and enters TakingGarbage directly.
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

// Moves the table's garbage onto the waiter, reopens the chairs, releases the table and then heads
// for a bin.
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
        // Decided on entry, because the table may be gone by the time Update chooses the bin. A
        // missing table counts as a burger table.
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
            // The children are checked as well as the count, so a count higher than the real pile
            // cannot keep the loop going.
            if (!t || !w || !t->garbagePointTransform || t->garbagePointTransform->childCount() == 0) break;
            engine::GameObject* top = nullptr;
            // Entries whose object no longer exists are popped and skipped until a live one turns
            // up or the stack is empty.
            while (!t->garbageStack.empty() && !top) {
                top = t->garbageStack.back().Get();
                t->garbageStack.pop_back();
            }
            if (!top) break;
            // The position is read before the object returns to its pool, where it may be moved or
            // reused.
            if (WaiterResource* res = w->waiterResource.Get()) res->AddResourceFrom(1, top->transform()->position());
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
            t->garbageCount = std::max(0, t->garbageCount - 1);
            --count;
            co_await engine::WaitForSeconds{0.1f};
        }
        if (Table* t = table.Get())
            for (const auto& c : t->chairs)
                if (Chair* chair = c.Get()) {
                    // The chairs are turned back and reopened even when the loop above stopped
                    // early. SetLink ends the rotation if the chair is destroyed.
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
            // Cleared last, so the table still counts as claimed during the status walk just
            // above.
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
        // With a single bin, index 1 for ice-cream tables becomes 0. An empty list also gives 0,
        // and the target below then stays null.
        if (bins && bin >= static_cast<int>(bins->garbageBinList.size())) bin = 0;
        // Kept on the waiter because the put-down state passes this index to CleanGarbage.
        w.garbageBinIndex = bin;
        const GarbageBin* target =
            bins && bin < static_cast<int>(bins->garbageBinList.size()) ? bins->garbageBinList[bin].Get() : nullptr;
        // The destination is the bin's first child, not the bin itself; a bin without children
        // sets no destination.
        if (target && target->transform()->childCount() > 0) GoTo(w, target->transform()->GetChild(0));
    }
    void Update(Waiter& w) override {
        if (w.Arrived()) Change(S::PuttingDownGarbage);
    }

private:
    int bin_;
};

// Empties the carry stack into the bin chosen on the way here, one item at a time, and then
// returns to Waiting.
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
        // Counted from the objects at the carry point, so the loop has an upper bound; the stack
        // running empty can end it sooner.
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
            // The gap depends on how many objects the carry point still holds: 0.025 s with 4 of
            // them, 0.1 s with one or none.
            co_await engine::WaitForSeconds{0.1f / static_cast<float>(std::max(1, res->transform()->childCount()))};
        }
        if (Waiter* w = ref.Get()) w->SetAnim("hold", false);
        isFinish = true;
    }
};

// Builds one state object for this waiter's machine and hands it over. The extra arguments go to
// the constructor after the owner and the id, so their order has to match it.
template <class T, class... A>
void Add(WaiterFSM& fsm, WaiterState id, A... args) {
    fsm.fsm.AddState(id, std::make_unique<T>(fsm, id, args...));
}

}  // namespace

// A waiter set beforehand is kept. The reference must be there before Start, because the
// LeavingRoom constructor already reads it.
void WaiterFSM::Awake() {
    if (!waiter) waiter = GetComponent<Waiter>();
}

// All states are registered before the first one starts, since LeavingRoom can lead into any job
// through NewAction.
void WaiterFSM::Start() {
    FSMAddStatus();
    fsm.StartState(WaiterState::LeavingRoom);
}

// Wires the jobs together as chains of states. Kind 0 runs GoingToMachine, TakingBurger,
// TakingBurgerToCash, PuttingDownBurger and then Waiting. The detour state names its follow-up
// states itself, so a change to a chain here may need the same change there.
void WaiterFSM::FSMAddStatus() {
    Add<WaiterWaitingState>(*this, S::Waiting);
    Add<WaiterLeavingRoomState>(*this, S::LeavingRoom);
    // Kind 0: burgers to the first desk. The factory's machines face the other way.
    Add<WaiterMachineClaimState>(*this, S::GoingToMachine, false, Delivery::FirstDesk, S::TakingBurger);
    // Factory() is read once, at registration, and fixes the facing from then on. A plain false
    // still turns the waiter, to the left; only an empty value keeps the facing of the walk.
    Add<WaiterPickUpState>(*this, S::TakingBurger, 0.8f, Factory(), S::TakingBurgerToCash);
    Add<WaiterWalkToDropState>(*this, S::TakingBurgerToCash, kToDesk, S::PuttingDownBurger);
    Add<WaiterPutDownState>(*this, S::PuttingDownBurger, kToDesk, 0.1f, 0.1f);
    // Kind 1: clearing a table.
    Add<WaiterSwitchTableState>(*this, S::SwitchTable);
    Add<WaiterTableWalkState>(*this, S::GoingToBurgerTable, false, false, S::TakingGarbage);
    // The route-point leg leads into the table leg registered just before it, which looks at the
    // garbage count afresh when it starts.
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
    // Kind 3: burgers to the first pack table.
    Add<WaiterMachineClaimState>(*this, S::PackTableGTM, false, Delivery::FirstPackTable, S::PackTableTB);
    // No facing is given, so the waiter keeps the one it had when it reached the machine.
    Add<WaiterPickUpState>(*this, S::PackTableTB, 0.3f, std::nullopt, S::PackTableGTP);
    Add<WaiterWalkToDropState>(*this, S::PackTableGTP, kToPackTable, S::PackTablePDB);
    Add<WaiterPutDownState>(*this, S::PackTablePDB, kToPackTable, 0.1f, 0.1f);
    // Kind 4: packing at a pack table.
    Add<WaiterPackTableGTPCashState>(*this, S::PackTableGTPCash);
    Add<WaiterPackTableGTPCashingState>(*this, S::PackTableGTPCashing);
    // Kind 5: boxes to the first pack cash desk.
    Add<WaiterPackCashDeskGTPState>(*this, S::PackCashDeskGTP);
    Add<WaiterPackCashDeskGTPTPState>(*this, S::PackCashDeskGTPTP);
    Add<WaiterWalkToDropState>(*this, S::PackCashDeskTPTP, kToPackCashDesk, S::PackCashDeskPDP);
    Add<WaiterPutDownState>(*this, S::PackCashDeskPDP, kToPackCashDesk, 0.2f, 0.0f);
    // Kind 6: boxes to the car at a pack cash desk.
    Add<WaiterPackCashDeskGTPCashState>(*this, S::PackCashDeskGTPCash);
    Add<WaiterPackCashDeskGTPCashingState>(*this, S::PackCashDeskGTPCashing);
    // Kinds 7 and 9: burgers and ice creams to the first shelf. The factory's burger machines and the hospital's
    // ice-cream machines face the other way.
    Add<WaiterMachineClaimState>(*this, S::SelfPackGTM, false, Delivery::FirstShelf, S::SelfPackGTMTB);
    Add<WaiterPickUpState>(*this, S::SelfPackGTMTB, 0.3f, Factory(), S::SelfPackTBTS);
    Add<WaiterWalkToDropState>(*this, S::SelfPackTBTS, kBurgersToShelf, S::SelfPackPDB);
    Add<WaiterPutDownState>(*this, S::SelfPackPDB, kBurgersToShelf, 0.1f, 0.1f);
    Add<WaiterMachineClaimState>(*this, S::SelfPackGTI, true, Delivery::FirstShelf, S::SelfPackGTITI);
    Add<WaiterPickUpState>(*this, S::SelfPackGTITI, 0.3f, Hospital(), S::SelfPackTITS);
    Add<WaiterWalkToDropState>(*this, S::SelfPackTITS, kIceCreamsToShelf, S::SelfPackPDI);
    Add<WaiterPutDownState>(*this, S::SelfPackPDI, kIceCreamsToShelf, 0.1f, 0.1f);
    // Kind 8: ice creams to the second desk. The hospital's ice-cream machines face the other way.
    Add<WaiterMachineClaimState>(*this, S::IceCashDeskGTM, true, Delivery::SecondDesk, S::IceCashDeskGTMTI);
    Add<WaiterPickUpState>(*this, S::IceCashDeskGTMTI, 0.4f, Hospital(), S::IceCashDeskTITIC);
    // Uses the same drop as the burger job: kToDesk reads w.cashDesk, which the claim state has
    // set to the second desk for this kind.
    Add<WaiterWalkToDropState>(*this, S::IceCashDeskTITIC, kToDesk, S::IceCashDeskPDI);
    Add<WaiterPutDownState>(*this, S::IceCashDeskPDI, kToDesk, 0.1f, 0.1f);
    Add<WaiterStaringState>(*this, S::Staring);
    Add<WaiterGoingToIceAreaChangePointState>(*this, S::GoingToIceAreaChangePoint);
}

}  // namespace gg
