/*
 * Keeps the player's carried pile as a stack of pooled objects. A take goes through
 * AddDailyResourceFrom, which parents the item under the carry point, asks FoodPointController for
 * its slot and flies it there. A put-down needs two calls, PutDownBurger and then PopTop, while
 * ClearDailyResource pops and throws in one. Slots are numbered by the point's children and counts
 * by the stack, so the two have to stay in step.
 */
#include "restaurant/DailyResourceManager.h"

#include <algorithm>

#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "data/save/SkinSave.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "restaurant/FoodPointController.h"
#include "restaurant/PropsSpawner.h"

namespace gg {

namespace {
const char* const kKindWords[] = {"Hamburger", "Garbage", "Money", "PackBox", "IceCream"};
}

std::string DailyResourceManager::KindWord(int index) {
    if (index < 0 || index > 4) return {};
    return kKindWords[index];
}

// The words are matched as substrings, so "PackBox 2" still gives 3. A name holding two words gets
// the lower kind.
int DailyResourceManager::KindOfName(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name.find(kKindWords[i]) != std::string::npos) return i;
    return -1;
}

int DailyResourceManager::SkinIndex() {
    const SkinSave* skin = SkinSave::Instance();
    return skin ? skin->skinSaveIndex : 0;
}

// The float product is cut toward zero, not rounded: base 2, skin 2 and office 1 at 1.5 give 7.5,
// so 7. A missing SkinSave adds no bonus.
int DailyResourceManager::GetMaxResourceCount() const {
    const SkinSave* skin = SkinSave::Instance();
    const int skinBonus = skin ? skin->cumulative_Capacity_Player : 0;
    const int officeBonus = HudLink::OfficeUpgradeBonuses().capacity;
    return static_cast<int>(static_cast<float>(baseResourceCount + skinBonus + officeBonus) * resourceCountPercent);
}

engine::GameObject* DailyResourceManager::Top() const {
    return dailyResourcesStack.empty() ? nullptr : dailyResourcesStack.back().Get();
}

void DailyResourceManager::AddDailyResource(int index, const engine::Vector3& scale,
                                            engine::Transform* initalTransform) {
    const engine::Vector3 start = initalTransform ? initalTransform->position()
                                  : point         ? point->position()
                                                  : engine::Vector3{};
    AddDailyResourceFrom(index, scale, start);
}

void DailyResourceManager::AddDailyResourceFrom(int index, const engine::Vector3& scale,
                                                const engine::Vector3& startPosition) {
    engine::Transform* carry = point.Get();
    PoolsManager* pools = PoolsManager::Instance();
    if (!carry || !pools) {
        engine::Log::Warn("[DailyResourceManager] no carry point or pools: item {} not taken", index);
        return;
    }
    engine::GameObject* item = pools->GetObjectFromPoolWithIndex(index);
    if (!item) return;
    res = item;
    // Parenting comes first: the scale is local to the new parent, and the group order and the
    // slot below both count this item among the children. The first item on an empty point gets
    // number 0 for both.
    item->transform()->SetParent(carry);
    item->transform()->SetLocalScale(scale);
    item->transform()->SetPosition(startPosition);
    if (auto* group = item->GetComponent<engine::SortingGroup>()) group->sortingOrder = carry->childCount() - 1;
    // With nothing carried resOrder is 5037, so the first item draws at 5038 and the next in front
    // of it at 5039.
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = resOrder + 1;
    const engine::Vector3 slot = GetPointInitPosition(index, SkinIndex());
    const AppConfig* config = AppConfig::Instance();
    if (config && config->isMap_Factory && index != 1 && index != 3)
        item->transform()->SetLocalEulerAngles({0, 0, -90});
    engine::Ref<PlayerAnimation> animation = playerAnimation;
    DataCollection::ObjectDoLocalPath::DoLocalPosition(item, slot.x, slot.y, slot.z, 0.15f,
                                                       [animation] {
                                                           if (PlayerAnimation* a = animation.Get()) a->StartHolding();
                                                       },
                                                       {}, {});
    HudLink::PlaySound("Take");
    dailyResourcesStack.emplace_back(item);
    resOrder += 1;
    currentResourceCount = CarriedCount();
}

// The first half of a put-down. With three items, resOrder goes from 5040 to 5039 and the count to
// 2 while the stack still holds three entries; PopTop then brings its size to 2 as well. A second
// call without a pop would meet the same entry again.
void DailyResourceManager::PutDownBurger() {
    engine::GameObject* top = Top();
    // The stack is tested rather than the top, because an entry whose object is gone reads null
    // yet still has to be uncounted.
    if (dailyResourcesStack.empty()) return;
    HudLink::PlaySound("Take");
    if (top) {
        // A flight still running would go on moving the object after it is back in the pool.
        engine::DOKill(top->transform());
        if (res.Get() == top) res.Reset();  // a pooled item is no longer the one taken last
        if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
    }
    resOrder -= 1;
    // The caller pops next; until then the item is gone from view but still on the stack.
    currentResourceCount = std::max(0, CarriedCount() - 1);
}

engine::GameObject* DailyResourceManager::PopTop() {
    if (dailyResourcesStack.empty()) return nullptr;
    engine::GameObject* top = dailyResourcesStack.back().Get();
    dailyResourcesStack.pop_back();
    currentResourceCount = CarriedCount();
    if (dailyResourcesStack.empty()) resOrder = kEmptyResOrder;
    return top;
}

void DailyResourceManager::ClearDailyResource(const engine::Vector3& position) {
    if (dailyResourcesStack.empty()) return;
    engine::GameObject* item = PopTop();
    if (item) {
        if (res.Get() == item) res.Reset();
        // The pool return waits for the end of the throw, so the callback goes through a Ref in
        // case the object is destroyed meanwhile.
        engine::Ref<engine::GameObject> thrown = item;
        engine::DOKill(item->transform());
        DataCollection::ObjectDoLocalPath::DoPosition(item, position.x, position.y, position.z, 0.2f, {}, {}, [thrown] {
            if (engine::GameObject* g = thrown.Get()) {
                if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(g);
            }
            HudLink::PlaySound("Take");
        });
    }
    resOrder = kEmptyResOrder;
    // Guidance for the first garbage thrown away. It runs once, until LoadScene arms it again; an
    // empty stack returns earlier and does not use it up.
    if (isFirstClean && isGarbage) {
        const AppConfig* config = AppConfig::Instance();
        const std::string panel = config && config->isMap_Hamburger ? "Panel-CreateTable02" : "Panel-CreateTableTwo02";
        if (engine::GameObject* bin = engine::GameObject::Find("GarbageBin")) {
            if (bin->transform()->childCount() > 5)
                bin->transform()->GetChild(5)->gameObject()->SetActive(false);
            else
                engine::Log::Warn("[DailyResourceManager] \"GarbageBin\" has no child 5 to hide");
        }
        // The key is joined as text, not added: build index 2 gives "2001".
        HudLink::UpdateTip(std::to_string(engine::SceneManager::GetActiveScene().buildIndex()) + "001");
        HudLink::ActivatePanel(panel);
        HudLink::LookAtObject(panel);
        isFirstClean = false;
    }
    isGarbage = false;
}

int DailyResourceManager::SwitchPoolTool() const {
    const engine::GameObject* top = Top();
    return top ? KindOfName(top->name()) : -1;
}

// Vehicles 0 and 1 share the table without a vehicle, and 4 reaches the duck table through the
// default case. Both callers let only 0 to 4 through.
engine::Vector3 DailyResourceManager::Slot(int vehicle, int kind, int skinIndex, int n) const {
    const FoodPointController* points = FoodPointController::Instance();
    if (!points) return {};
    switch (vehicle) {
        case 0:
        case 1:
            return points->GetSceneResourceNoVehiclePoint(kind, skinIndex, n);
        case 2:
            return points->GetSceneResourceWheelVehiclePoint(kind, skinIndex, n);
        case 3:
            return points->GetSceneResourceCarVehiclePoint(kind, skinIndex, n);
        default:
            return points->GetSceneResourceDuckVehiclePoint(kind, skinIndex, n);
    }
}

// Call this after parenting the item: childCount - 1 is then its own number, so the third item
// gets 2. The kind is also stored in resourceIndex, which Relay reads later.
engine::Vector3 DailyResourceManager::GetPointInitPosition(int kind, int skinIndex) {
    // A props vehicle rides over the lasting one while its time runs.
    const PlayerAnimation* animation = playerAnimation.Get();
    const PropsSpawner* props = PropsSpawner::Current();
    const int vehicle = props && props->isHadVehicle ? props->vehicleIndex : animation ? animation->animLayerIndex : 0;
    resourceIndex = kind;
    engine::Transform* carry = point.Get();
    if (!carry) return {};
    if (vehicle < 0 || vehicle > 4) return carry->localPosition();
    return Slot(vehicle, kind, skinIndex, carry->childCount() - 1);
}

// Moves the children at once, without a tween, and reads the skin row afresh so that a changed
// skin counts. The kind placed last is used for the whole pile, which therefore has to be of one
// kind.
void DailyResourceManager::Relay(int vehicle) {
    engine::Transform* carry = point.Get();
    if (!carry || vehicle < 0 || vehicle > 4) return;
    const int skin = SkinIndex();
    for (int i = 0; i < carry->childCount(); ++i)
        carry->GetChild(i)->SetLocalPosition(Slot(vehicle, resourceIndex, skin, i));
}

void DailyResourceManager::SetBurgerPointPosition() {
    const PlayerAnimation* animation = playerAnimation.Get();
    Relay(animation ? animation->animLayerIndex : 0);
}

void DailyResourceManager::SetBurgerPointPosition(int index) {
    Relay(index);
}

void DailyResourceManager::AfterChangeSkinReSetBurgerPointPosition() {
    if (const PropsSpawner* props = PropsSpawner::Current(); props && props->isHadVehicle)
        SetBurgerPointPosition(props->vehicleIndex);
    else
        SetBurgerPointPosition();
}

void DailyResourceManager::GiveMoney(engine::Transform* targetTran, float time) {
    if (!targetTran || !moneyPre.valid()) return;
    engine::GameObject* note = engine::PrefabRegistry::Build(moneyPre.name, transform());
    if (!note) return;
    // The note starts at this object's origin and then changes parent with its world position
    // kept, so its local position becomes the path's start in the target's space, with zero as the
    // end.
    note->transform()->SetLocalPosition({});
    note->transform()->SetLocalScale({1, 1, 1});
    note->transform()->SetParent(targetTran, true);
    note->transform()->SetLocalScale({0, 0, 0});
    const engine::Vector3 from = note->transform()->localPosition();
    const engine::Vector3 end{};
    engine::Vector3 middle = (from + end) * 0.5f;
    // The arc rises by half the distance: from (4, 0) the midpoint (2, 0) is lifted by 2 to (2,
    // 2).
    middle.y += engine::Vector3::Distance(from, end) * 0.5f;
    engine::Ref<engine::GameObject> ref = note;
    engine::ActionKit::Delay(0.01f, [ref, from, middle, time] {
        engine::GameObject* g = ref.Get();
        if (!g) return;
        engine::DOLocalPath(g->transform(), {from, middle, engine::Vector3{}}, 0.5f, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::OutQuad);
        engine::DOScale(g->transform(), engine::Vector3(1.5f, 1.5f, 1.5f), 0.5f);
        // The flight lasts 0.5 s, so time must be at least 0.35 for the note to arrive before it
        // is destroyed.
        engine::ActionKit::Delay(time + 0.15f, [ref] {
            if (engine::GameObject* n = ref.Get()) engine::Destroy(n);
        }).Start(g);
    }).Start(note);
}

void DailyResourceManager::LoadScene() {
    isFirstClean = true;
    PoolsManager* pools = PoolsManager::Instance();
    // The loop only reads the entries; they are cleared together afterwards, even when there are
    // no pools to take the items.
    for (auto& entry : dailyResourcesStack) {
        engine::GameObject* item = entry.Get();
        if (!item) continue;
        engine::DOKill(item->transform());
        if (pools) pools->ReturnObjectToPool(item);
    }
    dailyResourcesStack.clear();
    res.Reset();
    currentResourceCount = 0;
    resOrder = kEmptyResOrder;
}

}  // namespace gg
