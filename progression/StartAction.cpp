/*
 * Turns a step number into a list of small operations and plays them as one sequence. PlanFor()
 * only builds the plan: each helper returns an Op whose text goes to the log and whose function
 * looks up the managers when it runs, not when it is planned. CheckLookAtObj() reads the scene and
 * the panel's two names, builds the plan, hands it to Run() and then removes the panel. The
 * operations therefore hold copies of names and indexes, not the panel itself.
 */
#include "progression/StartAction.h"

#include <utility>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "core/HudLink.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CreateAreaManager.h"
#include "progression/GuideLinks.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "restaurant/furniture/Door.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/save/BurgerMachineSave.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

using Op = StartAction::Op;
using Ops = StartAction::Ops;
using Callback = StartAction::Callback;

constexpr int kHospital = BuildIndex(SceneId::Hospital);
constexpr int kHamburger = BuildIndex(SceneId::Hamburger);
constexpr int kFactory = BuildIndex(SceneId::Factory);

// Null when the save data, its machine save or the machine is missing. It is called inside the
// operations, so the machine is looked up when its callback runs.
HamburgerMachine* Machine(int index) {
    BurgerMachineSaveData* data = BurgerMachineSaveData::Instance();
    BurgerMachineSave* save = data ? data->burgerMachineSave.Get() : nullptr;
    return save ? save->MachineAt(index) : nullptr;
}

// Takes ownership of the list, as the callback may run long after the plan is gone. An empty list
// gives an empty function: Run() swaps it for one that does nothing, while a visit passes it to
// the camera as it is.
std::function<void()> Together(Ops ops) {
    if (ops.empty()) return {};
    return [ops = std::move(ops)] {
        for (const Op& op : ops) op.run();
    };
}

std::string Words(const Ops& ops) {
    if (ops.empty()) return "nothing";
    std::string out;
    for (const Op& op : ops) out += (out.empty() ? "" : ", ") + op.text;
    return out;
}

Op Show(const std::string& name, bool withTip = false) {
    return {"show " + name + (withTip ? " with tip" : ""), [name, withTip] {
                if (AllObjectManager* objects = AllObjectManager::Instance())
                    objects->SetGameObjectActive(name, withTip);
            }};
}

Op Remove(const std::string& name) {
    return {"remove " + name, [name] {
                if (AllObjectManager* objects = AllObjectManager::Instance())
                    objects->RemoveNowObjectListWithName(name);
            }};
}

// The bracket names the arrive and finish lists, with "-" for an empty one: "visit B (tip 0003 /
// -)" has a tip on arrival and nothing at the end. With both lists empty there is no bracket.
std::string VisitWords(const char* what, const std::string& name, const Ops& arrive, const Ops& finish) {
    std::string text = std::string(what) + " " + name;
    if (!arrive.empty() || !finish.empty())
        text += " (" + (arrive.empty() ? std::string("-") : Words(arrive)) + " / " +
                (finish.empty() ? std::string("-") : Words(finish)) + ")";
    return text;
}

// Either list may hold another Visit, which is how a plan chains camera trips. Without a camera
// manager neither list runs.
Op Visit(const std::string& name, Ops arrive = {}, Ops finish = {}) {
    // The words are made before the lists are moved from below; in the other order both would read
    // as empty.
    std::string text = VisitWords("visit", name, arrive, finish);
    return {std::move(text), [name, c = Together(std::move(arrive)), f = Together(std::move(finish))] {
                if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtObj(name, c, f);
            }};
}

Op DoorVisit(const std::string& name, Ops arrive, Ops finish) {
    std::string text = VisitWords("door visit", name, arrive, finish);
    return {std::move(text), [name, c = Together(std::move(arrive)), f = Together(std::move(finish))] {
                if (CameraLookAtManager* camera = CameraLookAtManager::Instance()) camera->LookAtDoorObj(name, c, f);
            }};
}

Op Tip(const std::string& key) {
    return {"tip " + key, [key] { HudLink::UpdateTip(key); }};
}

// Acts on the area that is current in the save when the callback runs, and does nothing if there
// is none.
Op Area(int index) {
    return {"area " + std::to_string(index), [index] {
                AreaSave* save = AreaSave::Instance();
                if (AreaManagerBase* area = save ? save->CurrentArea() : nullptr) area->CreateArea(index);
            }};
}

// A negative index is written as "-" in the words, so (-1, 2) reads "fire (-, 2)"; the call still
// gets both numbers unchanged.
Op Fire(int hamburgerIndex, int hospitalIndex) {
    auto side = [](int i) { return i < 0 ? std::string("-") : std::to_string(i); };
    return {"fire (" + side(hamburgerIndex) + ", " + side(hospitalIndex) + ")", [hamburgerIndex, hospitalIndex] {
                if (AreaSave* save = AreaSave::Instance()) save->ActivateFire(hamburgerIndex, hospitalIndex);
            }};
}

Op UpgradeTarget(const std::string& name) {
    return {"upgrade target " + name, [name] {
                if (CounterUpgradeManager* upgrade = CounterUpgradeManager::Instance())
                    upgrade->lookAtObjectName = name;
            }};
}

Op MachineArrow(int index) {
    return {"machine " + std::to_string(index) + " arrow", [index] {
                if (HamburgerMachine* m = Machine(index))
                    if (engine::GameObject* a = m->arrow.Get()) a->SetActive(true);
            }};
}

Op MachineCreating(int index) {
    return {"machine " + std::to_string(index) + " creating", [index] {
                if (HamburgerMachine* m = Machine(index)) m->isCreating = true;
            }};
}

Op MachineSecondTip(int index) {
    return {"machine " + std::to_string(index) + " second tip", [index] {
                if (HamburgerMachine* m = Machine(index)) m->isSecondTip = true;
            }};
}

/// Sets one of the HUD's saved feature flags.
Op SetFlag(const char* text, HudFlag flag) {
    return {text, [flag] { HudLink::SetHudFlag(flag, true); }};
}

Op PlayerHappy(bool happy) {
    return {happy ? "player happy" : "player not happy", [happy] {
                if (PlayerController* player = PlayerController::Instance()) player->isHappy = happy;
            }};
}

Op ArrowPointing() {
    return {"arrow pointing", [] {
                PlayerController* player = PlayerController::Instance();
                if (ArrowRotation* arrow = player ? player->arrowRotation.Get() : nullptr)
                    arrow->isOpenArrowPointing = true;
            }};
}

Op JoystickOn() {
    return {"joystick on", [] {
                if (Joystick* joystick = Joystick::Instance()) joystick->isInput = true;
            }};
}

Op PlayerCanMove() {
    return {"player can move", [] {
                if (PlayerController* player = PlayerController::Instance()) player->canMove = true;
            }};
}

Op FreeProps() {
    return {"free props", [] {
                engine::PlayerPrefs::SetInt("FreeProps", 0);
                AllObjectManager* objects = AllObjectManager::Instance();
                if (engine::GameObject* props = objects ? objects->freeProps.Get() : nullptr) props->SetActive(true);
            }};
}

Op Untag(const std::string& name) {
    return {"untag " + name, [name] {
                AllObjectManager* objects = AllObjectManager::Instance();
                if (engine::GameObject* obj = objects ? objects->ReturnNowObjActiveWithName(name) : nullptr)
                    obj->tag = "Untagged";
            }};
}

Op Simple(const char* text, std::function<void()> run) {
    return {text, std::move(run)};
}

/// The door is up: in the hospital it joins its area's door parent (the stages show and hide it there), and its
/// fire comes on.
Op DoorBuilt(bool hospital) {
    return {"door built", [hospital] {
                AllObjectManager* objects = AllObjectManager::Instance();
                if (!objects) return;
                // The door is looked for only when this runs, since the plan is built before the
                // door is revealed. The first object of kind "Door" is handled and the search ends
                // there.
                for (const auto& ref : objects->nowObject) {
                    engine::GameObject* door = ref.Get();
                    if (!door || AllObjectManager::KindOf(door->name()) != "Door") continue;
                    if (hospital) {
                        // Without the save, the area or its door parent the door stays where it is
                        // in the hierarchy, and its fire still comes on.
                        AreaSave* save = AreaSave::Instance();
                        HospitalArea* area = save ? save->hospitalArea.Get() : nullptr;
                        if (engine::Transform* parent = area ? area->hospitalDoorParent.Get() : nullptr)
                            door->transform()->SetParent(parent);
                    }
                    if (Door* piece = door->GetComponent<Door>())
                        if (engine::GameObject* fire = piece->fire.Get()) fire->SetActive(true);
                    return;
                }
            }};
}

// The map comes from AppConfig's flags, not from the scene index used for the plan, and the first
// flag set wins. "Door" on the hospital map gives "Create HospitalScene Door"; without a config or
// a set flag the empty result makes SendEvent() send nothing.
std::string EventName(const std::string& what) {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return {};
    if (config->isMap_Hospital) return "Create HospitalScene " + what;
    if (config->isMap_Factory) return "Create FactoryScene " + what;
    if (config->isMap_Hamburger) return "Create HamburgerScene " + what;
    return {};
}

void SendEvent(const std::string& what) {
    if (what.empty()) return;
    const std::string name = EventName(what);
    if (name.empty()) return;
    if (ADManager* ads = ADManager::Instance()) ads->OnRecordEvent(name);
}

bool In(int v, std::initializer_list<int> values) {
    for (int x : values)
        if (x == v) return true;
    return false;
}

}  // namespace

// With s "A" and l "B", step 3 reads "1) show A, show B; 2) visit B (tip 0003 / -); event
// FirstMachine". An empty callback keeps its number and reads "nothing".
std::string StartAction::Plan::Describe() const {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    if (!eventBefore.empty()) add("event " + eventBefore);
    int n = 0;
    for (const Callback& cb : callbacks) {
        std::string part = std::to_string(++n) + ") ";
        if (cb.delay > 0) part += "after " + fmt::format("{}", cb.delay) + " s: ";
        add(part + Words(cb.ops));
    }
    if (!eventAfter.empty()) add("event " + eventAfter);
    return out;
}

// Nothing is shown, sent or moved here, so a plan can be built and described without running it.
// The first matching branch decides, and a number in range without a branch of its own, such as
// 22, just shows both objects. Operations run in the order they are listed, callback by callback.
StartAction::Plan StartAction::PlanFor(LookAtStatus status, const std::string& s, const std::string& l,
                                       int sceneIndex) {
    const int v = static_cast<int>(status);
    const bool hospital = sceneIndex == kHospital;
    const bool hamburger = sceneIndex == kHamburger;
    const bool factory = sceneIndex == kFactory;
    // The restaurant's number starts its own tip keys: n + "001" is "1001" in the hospital and
    // "2001" on the hamburger map.
    const std::string n = std::to_string(sceneIndex);
    Plan plan;
    auto cb = [&plan](Ops ops, float delay = 0) { plan.callbacks.push_back({delay, std::move(ops)}); };
    // Returns a fresh list on each call, so a branch may add operations of its own before passing
    // it on.
    auto showBoth = [&] { return Ops{Show(s), Show(l)}; };
    // A new area with its fire, then the revealed object and a visit of it.
    auto areaStep = [&](int area, int hamburgerFire, int hospitalFire) {
        cb({Area(area), Fire(hamburgerFire, hospitalFire)});
        cb({Show(l)});
        cb({Visit(l)});
    };

    if (v < 1 || v > 123) return plan;
    if (v == 1) {
        const std::string next = hamburger               ? "Panel-CreateTable01"
                                 : (hospital || factory) ? "Panel-CreateTableTwo01"
                                                         : "";
        plan.eventBefore = "Door";
        cb({Show(s, true), Show(l), Show(next)});
        // Two trips are nested here. Arriving at the door sets it up and makes the player happy;
        // when that visit finishes, a second one goes to the next panel, changes the tip on
        // arrival, and at its end clears the happy flag and turns the arrow's pointing on.
        cb({DoorVisit(l, {DoorBuilt(hospital), PlayerHappy(true)},
                      {Visit(next, {Tip(n + "001")}, {PlayerHappy(false), ArrowPointing()})})});
        // The wait counts from the previous callback, not from the end of the camera trips it
        // started, so input and movement are switched on even if no visit takes place.
        cb({ArrowPointing(), JoystickOn(), PlayerCanMove()}, 2.0f);
    } else if (In(v, {2, 95})) {
        cb({Show(s, true), Show(l)});
        cb({Visit(l, {Tip(n + "002")})});
        plan.eventAfter = "FirstTable";
    } else if (v == 3) {
        cb(showBoth());
        cb({Visit(l, {Tip("0003")})});
        plan.eventAfter = "FirstMachine";
    } else if (v == 4) {
        // Panel-UnLock02 is shown here and removed again by step 5 or 96.
        cb({Show(s, true), Show(l), Show("Panel-UnLock02")});
        cb({Visit(l, {Tip("9999"), MachineArrow(0), MachineCreating(0)}, {Tip(n + "003")})});
        plan.eventAfter = "FirstCashDesk";
    } else if (In(v, {5, 96})) {
        cb({Show(s), Remove("Panel-UnLock02"), Show(l)});
    } else if (v == 6) {
        // The same three callbacks as areaStep, written out because this visit changes the tip on
        // arrival and again at the end.
        cb({Area(1), Fire(0, 0)});
        cb({Show(l)});
        cb({Visit(l, {Tip("9999")}, {Tip("0005")})});
    } else if (v == 7) {
        Ops ops = showBoth();
        ops.push_back(SetFlag("staff office", HudFlag::StaffOffice));
        if (hospital) ops.push_back(FreeProps());
        cb(std::move(ops));
        plan.eventAfter = "StaffOffice";
    } else if (v == 8) {
        cb({Show(s), Show(l), Show("Panel-UnLock03")});
        plan.eventAfter = "UpgradeOffice";
    } else if (v == 9) {
        areaStep(2, 1, 1);
    } else if (In(v, {10, 97})) {
        cb({Area(3), Fire(-1, 2)});
        cb(showBoth());
        cb({Visit(l, {Tip("0007")})});
    } else if (v == 11) {
        Ops ops = showBoth();
        // Outside the hospital the second machine's panel is revealed as well. Its tag is cleared
        // after the Show, because Untag has to find the panel through the registry.
        if (!hospital) {
            ops.push_back(Show("Panel-CreateBurgerMachine02"));
            ops.push_back(Untag("Panel-CreateBurgerMachine02"));
        }
        cb(std::move(ops));
        cb({Visit(l, {Tip("0008")})});
    } else if (v == 12) {
        // The hospital sends the camera to the first machine and switches on its arrow and second
        // tip; the other maps only change the tip line here.
        if (hospital)
            cb({Visit("HamburgerMachine-01"), MachineSecondTip(0), MachineArrow(0)});
        else
            cb({Tip("9999")});
        Ops ops = showBoth();
        if (hospital) ops.push_back(Tip(n + "003"));
        cb(std::move(ops));
    } else if (v == 13) {
        cb({Show(s), Show(l), Show("Panel-UnLock04")});
        cb({Visit(l, {Tip("9999"), MachineCreating(1)})});
    } else if (In(v, {14, 98})) {
        cb({Remove("Panel-UnLock04"), Show(s), Show(l)});
    } else if (In(v, {15, 99, 18, 32, 34, 57, 100, 24, 37, 38, 54, 64, 112})) {
        cb(showBoth());
        cb({Visit(l)});
    } else if (v == 16) {
        areaStep(4, 2, 3);
    } else if (In(v, {17, 19, 20, 21, 25, 28, 30, 39, 40, 48,  56,  58,  66,
                      67, 68, 69, 71, 75, 78, 79, 81, 92, 103, 104, 105, 107})) {
        cb(showBoth());
        // The camera does not move in these steps; `l` is only left with the upgrade manager as
        // its target.
        cb({UpgradeTarget(l)});
    } else if (v == 23) {
        areaStep(5, 3, 4);
    } else if (v == 31) {
        cb({Area(6), Fire(4, 5)});
        cb({Simple("garbage bin 1", [] { CreateAreaManager::ShowGarbageBin(1); }),
            SetFlag("garbage bins", HudFlag::GarbageBins), Show(l)});
        cb({Visit(l)});
    } else if (v == 33) {
        cb(showBoth());
        cb({Visit(l, {SetFlag("self-pack ice cream", HudFlag::SelfPackIceCream), MachineCreating(2)})});
    } else if (v == 35) {
        cb({Area(7)});
        // The empty callback stays in the sequence and appears in the log as "2) nothing".
        cb({});
        cb({Show(l), Simple("skin button", [] { GuideLinks::OpenSkinButton(); })});
    } else if (v == 36) {
        // The maps differ here: hamburger activates fire (6, -1), the hospital visits `l` and
        // activates (-1, 7), and the factory only visits. With another scene index the area is
        // raised alone.
        Ops ops{Area(9)};
        if (hamburger) ops.push_back(Fire(6, -1));
        if (hospital) {
            ops.push_back(Visit(l));
            ops.push_back(Fire(-1, 7));
        }
        if (factory) ops.push_back(Visit(l));
        cb(std::move(ops));
        cb({Show(l)});
    } else if (v == 44) {
        cb({Area(8), Fire(5, 6)});
        cb({SetFlag("toilet", HudFlag::Toilet), Show(s), Show(l)});
        cb({Visit(l)});
    } else if (v == 45) {
        cb(showBoth());
        cb({Visit(l, {MachineCreating(3)})});
    } else if (In(v, {59, 108})) {
        cb(hospital || factory ? Ops{Visit(l)} : Ops{});
        cb(showBoth());
    } else if (In(v, {61, 73, 84, 113, 116, 117, 120, 121})) {
        cb(hospital || factory ? Ops{UpgradeTarget(l)} : Ops{});
        cb(showBoth());
    } else {
        cb(showBoth());
    }
    return plan;
}

void StartAction::Run(const Plan& plan) {
    SendEvent(plan.eventBefore);
    if (!plan.callbacks.empty()) {
        engine::ActionSequence sequence = engine::ActionKit::Sequence();
        for (const Callback& step : plan.callbacks) {
            std::function<void()> run = Together(step.ops);
            // An empty callback becomes a function that does nothing, because calling an empty
            // std::function throws.
            if (!run) run = [] {};
            if (step.delay > 0)
                sequence.Delay(step.delay, std::move(run));
            else
                sequence.Callback(std::move(run));
        }
        // The registry outlives the paid panel, which goes as soon as the step has started.
        if (AllObjectManager* objects = AllObjectManager::Instance())
            sequence.Start(objects);
        else
            sequence.StartGlobal();
    }
    // Sent once the sequence has been handed over, so the event marks the start of the step and
    // not its end.
    SendEvent(plan.eventAfter);
}

void StartAction::StartLookAt(bool isStart) {
    isLookAt = isStart;
    if (isStart) CheckLookAtObj(lookAtStatus);
}

void StartAction::CheckLookAtObj(LookAtStatus status) {
    const int scene = engine::SceneManager::GetActiveScene().buildIndex();
    // The plan copies both names, so its callbacks can still run after this component is
    // destroyed.
    const Plan plan = PlanFor(status, setActiveObj, lookAtObjectName, scene);
    if (!plan.callbacks.empty()) engine::Log::Debug("[StartAction] {}: {}", gameObject()->name(), plan.Describe());
    Run(plan);
    // Taken before the removal, which may already destroy the panel. From then on only this Ref is
    // used, and it yields null if the object is gone.
    const engine::Ref<engine::GameObject> self = gameObject();
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->RemoveNowObjectListWithName(self->name());
    // A paid panel the registry does not list must not stay on the floor to be paid again.
    if (engine::GameObject* left = self.Get()) engine::Destroy(left);
}

}  // namespace gg
