/*
 * Moves items between the object pool, the waiter's hands and a garbage bin. An item added is
 * taken from the pool, made a child of this carry point, flown to its place and pushed on the
 * stack. Both ways out, back to the pool directly or along an arc into a bin, go through Pop. The
 * stack and the count are kept separately, so each method that changes one must also settle the
 * other.
 */
#include "actors/WaiterResource.h"

#include <cmath>

#include "actors/Waiter.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/ObjectDoLocalPath.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/DOTween.h"
#include "restaurant/FoodPointController.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/save/GarbageBinSave.h"

namespace gg {

namespace {
/// The waiters' set of carry places in the food-point tables.
constexpr int kWaiterPointSet = 17;
}  // namespace

void WaiterResource::Awake() {
    if (!waiter) waiter = GetComponentInParent<Waiter>(true);
}

void WaiterResource::AddResource(int resourceIndex, engine::Transform* initalTransform) {
    AddResourceFrom(resourceIndex, initalTransform ? initalTransform->position() : transform()->position());
}

// With no pool manager or no item to hand out, nothing changes: neither stack nor count moves.
void WaiterResource::AddResourceFrom(int resourceIndex, const engine::Vector3& from) {
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* item = pools ? pools->GetObjectFromPoolWithIndex(resourceIndex) : nullptr;
    if (!item) return;
    item->transform()->SetParent(transform(), true);
    item->transform()->SetPosition(from);
    // Read after SetParent, so the new item counts itself: the first gets place 0, the second
    // place 1. The place also serves as sorting order, drawing later items over earlier ones.
    const int place = transform()->childCount() - 1;
    if (auto* group = item->GetComponent<engine::SortingGroup>()) group->sortingOrder = place;
    const AppConfig* config = AppConfig::Instance();
    if (config && config->isMap_Factory && resourceIndex != 1 && resourceIndex != 3)
        item->transform()->SetLocalEulerAngles({0, 0, -90});
    // Fallback used without a point table: a straight pile 0.3 apart, so place 2 lies at y 0.6.
    engine::Vector3 target{0, 0.3f * static_cast<float>(place), 0};
    if (const FoodPointController* points = FoodPointController::Instance())
        target = points->GetSceneResourceNoVehiclePoint(resourceIndex, kWaiterPointSet, place);
    // The flight lasts half a second and the waiter may be gone by its end, so the callback holds
    // a Ref and checks it.
    const engine::Ref<Waiter> owner = waiter;
    DataCollection::ObjectDoLocalPath::DoLocalPosition(item, target.x, target.y, target.z, 0.5f, {},
                                                       [owner] {
                                                           if (Waiter* w = owner.Get()) w->SetAnim("hold", true);
                                                       },
                                                       {});
    resourcesStack.emplace_back(item);
    resName = item->name();
    ++currentResCount;
}

// Items destroyed while carried are dropped on the way down. The count is left alone, which is why
// the callers adjust it.
engine::GameObject* WaiterResource::Pop() {
    while (!resourcesStack.empty()) {
        engine::GameObject* top = resourcesStack.back().Get();
        resourcesStack.pop_back();
        if (top) return top;
    }
    return nullptr;
}

void WaiterResource::RemoveResource(int /*index*/) {
    engine::GameObject* top = Pop();
    if (!top) return;
    if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(top);
    currentResCount = std::max(0, currentResCount - 1);
    if (Waiter* w = waiter.Get()) w->SetAnim("hold", false);
}

void WaiterResource::CleanGarbage(int index) {
    if (engine::GameObject* top = Pop()) {
        const GarbageBinSave* bins = GarbageBinSave::Instance();
        const GarbageBin* bin = nullptr;
        if (bins && index >= 0 && index < static_cast<int>(bins->garbageBinList.size()))
            bin = bins->garbageBinList[static_cast<std::size_t>(index)].Get();
        const engine::Vector3 start = top->transform()->position();
        // Without a valid bin or destroy point the path ends where it starts, and the item still
        // reaches the pool when the tween completes.
        const engine::Vector3 end = bin && bin->destroyPoint ? bin->destroyPoint->position() : start;
        const float dx = end.x - start.x;
        const float dy = end.y - start.y;
        // The arc's middle is raised by half the distance: from (0, 0) to (4, 0) the lift is 2 and
        // the path passes through (2, 2).
        const float lift = std::sqrt(dx * dx + dy * dy) / 2;
        const engine::Vector3 middle{(start.x + end.x) / 2, (start.y + end.y) / 2 + lift, 0};
        const engine::Ref<engine::GameObject> item(top);
        engine::DOPath(top->transform(), {middle, end}, 0.5f, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([item] {
                if (engine::GameObject* g = item.Get())
                    if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(g);
            });
    }
    currentResCount = 0;
}

}  // namespace gg
