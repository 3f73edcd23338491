#include "bots/RestaurantBot.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "actors/Joystick.h"
#include "actors/JoystickTouchArea.h"
#include "actors/PlayerController.h"
#include "actors/WaiterManager.h"
#include "actors/customer/Customer.h"
#include "actors/save/WaiterSave.h"
#include "bots/ScreenPoints.h"
#include "bots/ScriptRecorder.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "data/GlobalData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CreatePanelManager.h"
#include "progression/LockMapItemPanel.h"
#include "progression/MapManager.h"
#include "progression/OffIceItem.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/UpgradePanelManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/ColliderComp.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/transfer/GarbageBinCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "restaurant/transfer/PutDownBurgerToTableCollider.h"
#include "restaurant/transfer/TakeGarbageFromTableCollider.h"
#include "rewards/ReWardManager.h"
#include "rewards/RestPanelManager.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg::bots {

namespace {

using engine::Vector3;

UIManager* Hud() {
    return UIManagerSave::Instance() ? UIManagerSave::Instance()->UIManager.Get() : nullptr;
}
int Money() {
    return GlobalData::Instance() ? GlobalData::Instance()->GetMoney() : 0;
}
engine::Transform* Player() {
    PlayerController* p = PlayerController::Instance();
    return p ? p->transform() : nullptr;
}
int Carried() {
    const DailyResourceManager* d = DailyResourceManager::Instance();
    return d ? d->CarriedCount() : 0;
}
bool CarriesGarbage() {
    const DailyResourceManager* d = DailyResourceManager::Instance();
    return d && d->CarriedCount() > 0 &&
           (d->isGarbage || d->SwitchPoolTool() == static_cast<int>(ResourceKind::Garbage));
}
int CarryLimit() {
    const DailyResourceManager* d = DailyResourceManager::Instance();
    return d ? d->GetMaxResourceCount() : 0;
}
/// A panel the game has switched on (its own flag: the HUD's panels open under holders of their own).
bool Open(const engine::GameObject* go) {
    return go && go->activeSelf();
}
bool Shown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}
Vector3 Flat(Vector3 v) {
    v.z = 0;
    return v;
}
float Distance(const Vector3& a, const Vector3& b) {
    return Flat(a - b).magnitude();
}
int Waiters() {
    WaiterSave* save = WaiterSave::Instance();
    WaiterManager* w = save ? save->waiterManager.Get() : nullptr;
    return w ? w->currentWaiterCount : 0;
}

/// The nearest live component of kind T that `want` accepts, by distance from the player, then by find order.
template <class T, class F>
T* Nearest(F&& want) {
    engine::Transform* player = Player();
    T* best = nullptr;
    float bestDistance = 0;
    for (T* c : engine::FindObjectsOfType<T>()) {
        if (!c->isActiveAndEnabled() || !want(c)) continue;
        const float d = player ? Distance(player->position(), c->transform()->position()) : 0;
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

/// Where the player stands to serve at `desk`: its serving trigger.
bool ServeSpot(const CashDesk* desk, Vector3& at) {
    if (!desk) return false;
    for (ColliderComp* c : desk->gameObject()->GetComponentsInChildren<ColliderComp>())
        if (c->mColliderActionType == ColliderActionType::TakeFood) {
            at = c->transform()->position();
            return true;
        }
    return false;
}

template <class T>
std::function<bool(Vector3&)> At(engine::Ref<T> ref) {
    return [ref](Vector3& at) {
        T* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) return false;
        at = c->transform()->position();
        return true;
    };
}

StaffPanelManager* StaffPanel() {
    UIStaffPanelManagerSave* save = UIStaffPanelManagerSave::Instance();
    return save ? save->staffPanelManager.Get() : nullptr;
}
UpgradeOfficePanelManager* OfficePanel() {
    UIUpgradeOfficeManagerSave* save = UIUpgradeOfficeManagerSave::Instance();
    return save ? save->upgradeOfficePanelManager.Get() : nullptr;
}

/// The button called `name` right under `panel`.
const engine::Button* ChildButton(engine::GameObject* panel, std::string_view name) {
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == name && button->transform()->parent() == panel->transform()) return button;
    return nullptr;
}

MapManager* Maps() {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    return save ? save->mapManager.Get() : nullptr;
}

/// The staff office's row that hires, when the purse affords its next level (or it is free).
OffIceItem* AffordableHire() {
    StaffPanelManager* staff = StaffPanel();
    OffIceItem* row = staff ? staff->Row(0) : nullptr;
    if (!row || row->level >= OffIceItem::kMaxLevel) return nullptr;
    return row->isFirst || Money() >= row->MoneyPrice() ? row : nullptr;
}

/// A screen point where a press steers the player: the joystick's touch area is the topmost target there, not a
/// HUD button or bar (the player itself may stand under one).
engine::Vector2 TouchPoint(const Vector3& player) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::Vector2 candidates[] = {ScreenOf(player), ScreenOfReference({270, 760}),
                                          ScreenOfReference({270, 600}), ScreenOfReference({140, 760}),
                                          ScreenOfReference({400, 760})};
    if (!events) return candidates[0];
    for (const engine::Vector2& at : candidates) {
        const auto hits = events->RaycastAll(at);
        const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        if (top && top->GetComponent<JoystickTouchArea>()) return at;
    }
    return candidates[0];
}

/// Where the player walks into the staff office: just inside its trigger area's front edge, which lies on the floor
/// (the area's middle may lie over the office's desk).
bool StaffOfficeEntry(Vector3& at) {
    for (Office* office : engine::FindObjectsOfType<Office>()) {
        const engine::BoxCollider2D* box = office->coll.Get();
        if (!office->isActiveAndEnabled() || !box || !box->isActiveAndEnabled()) continue;
        const auto* kind = box->gameObject()->GetComponent<ColliderComp>();
        if (!kind || kind->mColliderActionType != ColliderActionType::HROffice) continue;
        const Vector3 centre = box->transform()->position();
        at = {centre.x + box->offset.x, centre.y + box->offset.y - box->size.y / 2 + 0.1f, centre.z};
        return true;
    }
    return false;
}

/// The trigger beside a table where a seated special guest waits for burgers brought to it.
PutDownBurgerToTableCollider* GuestWaitingForBurgers() {
    return Nearest<PutDownBurgerToTableCollider>([](PutDownBurgerToTableCollider* c) {
        const Table* t = c->table.Get();
        if (!t) return false;
        for (const auto& chair : t->chairs) {
            const Customer* guest = chair ? chair->customer.Get() : nullptr;
            if (guest && guest->customerType == CustomerType::DaWeiWang && guest->foodCount > 0 &&
                guest->customerState == CustomerState::SpecialWaitingFood)
                return true;
        }
        return false;
    });
}

constexpr float kFrame = 1.0f / 60;
constexpr float kTapGap = 0.4f;
// Screen pixels the knob must shift before the finger moves.
constexpr float kKnobShift = 1.5f;
// Burgers a desk keeps in stock; more only wait there while tables need clearing.
constexpr int kDeskStock = 12;

}  // namespace

RestaurantBot::RestaurantBot(ScriptRecorder& recorder) : rec_(recorder) {}

std::string RestaurantBot::NextPanel() {
    AppConfig* config = AppConfig::Instance();
    AllObjectManager* objects = AllObjectManager::Instance();
    if (!config || !objects) return {};
    const auto* rows = config->GetPanelsDataDetailsJson(engine::SceneManager::GetActiveScene().buildIndex());
    if (!rows) return {};
    for (const auto& row : *rows) {
        if (row.InstantiateType == "Panel-UnLock") continue;
        engine::GameObject* go = objects->ReturnNowObjActiveWithName(row.Name);
        if (Shown(go) && go->GetComponentInChildren<CreatePanelManager>()) return row.Name;
    }
    return {};
}

void RestaurantBot::Reset() {
    Release();
    hasGoal_ = false;
    doing_.clear();
}

bool RestaurantBot::Tap(const engine::Button* button) {
    if (!button || !button->IsActive() || !button->IsInteractable()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
    if (!rect) return false;
    rec_.Tap(CentreOf(rect));
    tapCooldown_ = kTapGap;
    return true;
}

bool RestaurantBot::TakeOpenPanels() {
    // A reward window (a first visit's skin, a treasure) opens over everything else, the level-up panel included.
    if (const ReWardManager* rewards = engine::FindObjectOfType<ReWardManager>();
        rewards && Open(rewards->rewordPanel.Get())) {
        doing_ = "taking a reward";
        Tap(ChildButton(rewards->rewordPanel.Get(), "Btn_Close"));
        return true;
    }
    // A furniture upgrade's look panel: the three previews the first time, then the first look.
    if (CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
        looks && Open(looks->counterUpgradePanel.Get())) {
        doing_ = "choosing a look";
        while (previewsTapped_ < static_cast<int>(looks->counterUpgradeButtons.size()))
            if (Tap(looks->counterUpgradeButtons[previewsTapped_++].Get())) return true;
        if (!looks->counterSelectButtons.empty() && Tap(looks->counterSelectButtons[0].Get())) previewsTapped_ = 0;
        return true;
    }
    previewsTapped_ = 0;
    if (StaffPanelManager* staff = StaffPanel(); staff && Open(staff->staffPanel.Get())) {
        doing_ = "in the staff office";
        if (OffIceItem* hire = AffordableHire(); hire && Tap(hire->btn_Money.Get())) {
            withoutProgress_ = 0;
            return true;
        }
        Tap(staff->closeButton.Get());
        return true;
    }
    if (UpgradeOfficePanelManager* office = OfficePanel(); office && Open(office->upgradeOfficePanel.Get())) {
        doing_ = "in the upgrade office";
        // The free first level is taken; the rest of the purse is for the panels.
        if (OffIceItem* row = office->Row(UpgradeOfficePanelManager::kFirstRow);
            row && row->isFirst && Tap(row->btn_Money.Get()))
            return true;
        Tap(office->closeButton.Get());
        return true;
    }
    if (UIManager* hud = Hud(); hud && Open(hud->upgradePanel.Get())) {
        doing_ = "taking a level's reward";
        UpgradePanelManager* level = UpgradePanelManager::Instance();
        levelPanelOpen_ += kFrame;
        if (level && !Tap(level->btn_Get.Get()) && levelPanelOpen_ > UpgradePanelManager::kCloseDelay + 0.2f)
            Tap(level->btn_Close.Get());
        return true;
    }
    levelPanelOpen_ = 0;
    if (auto* rest = engine::FindObjectOfType<RestPanelManager>(); rest && Open(rest->panel_Rest.Get())) {
        doing_ = "closing the rest panel";
        Tap(rest->btn_Close.Get());
        return true;
    }
    // The scene map opens by itself on a restaurant's unlock; travelling is the caller's, so it is closed here.
    if (MapManager* maps = Maps()) {
        if (const LockMapItemPanel* news = maps->unLockMapItemPanelScript.Get(); news && Open(news->gameObject())) {
            doing_ = "closing the map's announcement";
            Tap(news->btn_Close.Get());
            return true;
        }
        if (engine::GameObject* map = maps->mapPanel.Get(); Open(map)) {
            doing_ = "closing the map";
            Tap(ChildButton(map, "Btn_Close"));
            return true;
        }
    }
    return false;
}

void RestaurantBot::Release() {
    if (!pressed_) return;
    Joystick* stick = Joystick::Instance();
    rec_.Up(stick && stick->center ? ScreenOf(stick->center->position()) : engine::Vector2{});
    pressed_ = false;
}

void RestaurantBot::ChooseErrand() {
    hasGoal_ = false;
    arrived_ = false;
    walked_ = stood_ = stuckFor_ = 0;
    engine::Transform* player = Player();
    if (!player) return;
    const int money = Money();

    if (stepOff_) {
        stepOff_ = false;
        // Towards the middle of the floor, far enough to leave a trigger the size of a bin's with the player's own.
        Vector3 away = Flat(Vector3{0, 0, 0} - player->position());
        if (away.magnitude() < 0.5f) away = {1, 0, 0};
        const Vector3 to = player->position() + away.normalized() * 1.6f;
        goal_ = {"stepping off",
                 [to](Vector3& at) {
                     at = to;
                     return true;
                 },
                 [] { return true; }, 0.2f, 0};
        hasGoal_ = true;
        return;
    }

    // Garbage in hand goes to the bin first: a player carrying it can carry nothing else.
    if (CarriesGarbage()) {
        if (GarbageBinCollider* bin = Nearest<GarbageBinCollider>([](auto*) { return true; })) {
            goal_ = {"throwing garbage away", At(engine::Ref<GarbageBinCollider>(bin)), [] { return Carried() == 0; },
                     0.15f, 4};
            hasGoal_ = true;
        }
        return;
    }

    // Another waiter, once the purse holds its price: waiters serve and clear while the player builds.
    if (Vector3 entry; Carried() == 0 && AffordableHire() && StaffOfficeEntry(entry)) {
        goal_ = {"walking into the staff office", [](Vector3& at) { return AffordableHire() && StaffOfficeEntry(at); },
                 [] { return false; }, 0.15f, 1};
        hasGoal_ = true;
        return;
    }

    // The panel the game shows next, once the purse holds its price (a half-paid one waits for the rest).
    const std::string next = NextPanel();
    if (!next.empty()) {
        engine::GameObject* go = AllObjectManager::Instance()->ReturnNowObjActiveWithName(next);
        CreatePanelManager* panel = go->GetComponentInChildren<CreatePanelManager>();
        if (money >= panel->startMoney && Carried() == 0) {
            engine::Ref<CreatePanelManager> ref(panel);
            goal_ = {"paying " + next, At(ref),
                     [ref, this] {
                         if (Money() != lastMoney_) withoutProgress_ = 0;
                         lastMoney_ = Money();
                         return !ref.Get() || !Shown(ref->gameObject()) || Money() == 0;
                     },
                     0.1f, 12};
            hasGoal_ = true;
            return;
        }
    }

    // A special guest at a table waits for burgers brought to it, before the desk.
    PutDownBurgerToTableCollider* guest = GuestWaitingForBurgers();
    if (guest && Carried() > 0) {
        goal_ = {"bringing burgers to a guest", At(engine::Ref<PutDownBurgerToTableCollider>(guest)),
                 [] { return Carried() == 0 || !GuestWaitingForBurgers(); }, 0.15f, 6};
        hasGoal_ = true;
        return;
    }

    // Burgers in hand go to the desk that has a customer or the fewest.
    if (Carried() > 0) {
        if (auto* put = Nearest<PutDownBurgerToCashCollider>([](PutDownBurgerToCashCollider* c) {
                const CashDesk* d = c->cash.Get();
                return d && d->gameObject()->activeInHierarchy() && d->hamburgerCount < CashDesk::kMaxItems;
            })) {
            goal_ = {"handing burgers to the desk", At(engine::Ref<PutDownBurgerToCashCollider>(put)),
                     [] { return Carried() == 0; }, 0.15f, 6};
            hasGoal_ = true;
        } else if (GarbageBinCollider* bin = Nearest<GarbageBinCollider>([](auto*) { return true; })) {
            goal_ = {"throwing away burgers no desk takes", At(engine::Ref<GarbageBinCollider>(bin)),
                     [] { return Carried() == 0; }, 0.15f, 4};
            hasGoal_ = true;
        }
        return;
    }

    // Money lying on a desk or a table.
    if (MoneyCollider* pile = Nearest<MoneyCollider>([waiters = Waiters()](MoneyCollider* m) {
            return m->moneyCount > 0 && (m->accumulatedMoney >= 30 || waiters == 0 || m->isInitMoney);
        })) {
        engine::Ref<MoneyCollider> ref(pile);
        goal_ = {"collecting money", At(ref), [ref] { return !ref.Get() || ref->moneyCount <= 0; }, 0.15f, 3};
        hasGoal_ = true;
        return;
    }

    // A table its customers have left with garbage on it, when no waiter clears it.
    if (Waiters() == 0)
        if (auto* take = Nearest<TakeGarbageFromTableCollider>([](TakeGarbageFromTableCollider* c) {
                const Table* t = c->table.Get();
                return t && t->garbageCount > 0 && t->isCanClean;
            })) {
            goal_ = {"clearing a table", At(engine::Ref<TakeGarbageFromTableCollider>(take)),
                     [] { return CarriesGarbage(); }, 0.15f, 4};
            hasGoal_ = true;
            return;
        }

    // A desk with a customer and burgers waits for its server.
    if (CashDesk* desk = Nearest<CashDesk>([](CashDesk* d) {
            return d->customer.Get() && d->hamburgerCount > 0 && !d->isCreateCasher && d->gameObject()->activeSelf();
        })) {
        engine::Ref<CashDesk> ref(desk);
        goal_ = {"serving", [ref](Vector3& at) { return ServeSpot(ref.Get(), at); },
                 // Hands full serve nothing: burgers picked up on the way go to the desk first.
                 [ref] { return !ref.Get() || !ref->customer.Get() || ref->hamburgerCount == 0 || Carried() > 0; },
                 0.15f, 6};
        hasGoal_ = true;
        return;
    }

    // Burgers from the nearest machine, while a desk runs short of them.
    const bool shortOfBurgers = Nearest<CashDesk>([](CashDesk* d) {
                                    return d->gameObject()->activeInHierarchy() && d->hamburgerCount < kDeskStock;
                                }) != nullptr;
    if (auto* take =
            !shortOfBurgers && !guest ? nullptr : Nearest<ProductionMachineCollider>([](ProductionMachineCollider* c) {
                const HamburgerMachine* m = c->productionMachine.Get();
                return m && m->gameObject()->activeInHierarchy() && m->currentCount > 0;
            })) {
        const int limit = CarryLimit();
        engine::Ref<ProductionMachineCollider> ref(take);
        goal_ = {"taking burgers", At(ref),
                 [ref, limit] {
                     return Carried() >= limit || !ref.Get() || !ref->productionMachine.Get() ||
                            ref->productionMachine->currentCount == 0;
                 },
                 0.15f, 6};
        hasGoal_ = true;
        return;
    }
    doing_ = "waiting for work";
}

void RestaurantBot::Walk(float dt) {
    engine::Transform* player = Player();
    Joystick* stick = Joystick::Instance();
    Vector3 target;
    if (!player || !stick || !stick->center || !goal_.where(target)) {
        Release();
        hasGoal_ = false;
        return;
    }
    const Vector3 here = player->position();
    if (Distance(target, here) <= goal_.tolerance) {
        Release();
        arrived_ = true;
        return;
    }
    if (!pressed_) {
        closest_ = Distance(target, here);
        sinceCloser_ = 0;
        lastKnob_ = TouchPoint(here);
        rec_.Down(lastKnob_);
        pressed_ = true;
        lastPos_ = here;
        stuckFor_ = 0;
        return;
    }
    walked_ += dt;
    stuckFor_ = Distance(here, lastPos_) < 0.02f ? stuckFor_ + dt : 0;
    lastPos_ = here;
    // Walls and furniture stop the player, so the finger steers along the floor's path, corner by corner.
    Vector3 aim = Flat(target - here);
    engine::NavMeshPath path;
    if (engine::NavMesh::CalculatePath(here, target, path))
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vector3 leg = Flat(path.corners[i] - here);
            if (leg.magnitude() > 1e-3f) {
                aim = leg;
                break;
            }
        }
    // Held against something for a while: a short step sideways, alternating, before steering on.
    if (stuckFor_ > 0.5f) {
        ++detour_;
        aim = (detour_ % 2 ? Vector3{-aim.y, aim.x, 0} : Vector3{aim.y, -aim.x, 0});
        if (stuckFor_ > 0.8f) stuckFor_ = 0;
    }
    // No nearer for a while, or far too long: the spot lies inside something. The player is as close as it gets,
    // on the trigger's edge if anywhere; a step off and back lets the trigger see it come again.
    const float distance = Distance(target, here);
    if (distance < closest_ - 0.05f) {
        closest_ = distance;
        sinceCloser_ = 0;
    }
    sinceCloser_ += dt;
    if (walked_ > 25 || sinceCloser_ > 3) {
        Release();
        hasGoal_ = false;
        stepOff_ = true;
        return;
    }
    const float limit = stick->center->sizeDelta().x * stick->range;
    const engine::Vector2 knob = ScreenOf(stick->center->position() + aim.normalized() * limit);
    // The knob held where it is steers the same way: a move only when the finger really shifts keeps the script short.
    if ((knob - lastKnob_).magnitude() >= kKnobShift) {
        rec_.Move(knob);
        lastKnob_ = knob;
    }
}

void RestaurantBot::Stand(float dt) {
    stood_ += dt;
    Vector3 target;
    if (!goal_.where(target) || goal_.done()) {
        hasGoal_ = false;
        return;
    }
    if (stood_ >= goal_.standFor) {
        // A trigger acts when the player comes onto it: what it left undone needs a step off and back on.
        hasGoal_ = false;
        stepOff_ = true;
        return;
    }
    // Pushed off the spot (a customer, a piece appearing): step back on.
    if (engine::Transform* player = Player(); player && Distance(target, player->position()) > goal_.tolerance * 3)
        arrived_ = false;
}

void RestaurantBot::Think() {
    const float dt = kFrame;
    withoutProgress_ += dt;
    if (tapCooldown_ > 0) {
        tapCooldown_ -= dt;
        return;
    }
    if (TakeOpenPanels()) {
        Release();
        hasGoal_ = false;
        withoutControl_ += dt;
        return;
    }
    Joystick* stick = Joystick::Instance();
    if (!stick || !stick->isActiveAndEnabled() || !stick->isInput || !Player()) {
        // A camera visit or the loader holds the floor; a touch begun now would be lost.
        Release();
        hasGoal_ = false;
        withoutControl_ += dt;
        doing_ = "waiting for control";
        return;
    }
    withoutControl_ = 0;
    if (!hasGoal_) ChooseErrand();
    if (!hasGoal_) return;
    doing_ = goal_.what;
    if (!arrived_)
        Walk(dt);
    else
        Stand(dt);
}

}  // namespace gg::bots
