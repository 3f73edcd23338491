/*
 * Builds an object pool from a chosen template and lends out its objects, taking them back
 * inactive under the pool's parent. CreatePool must run before objects are requested or returned;
 * it picks the template, sets the callbacks and prefills. ReBuildPools empties the old pool first
 * and then builds again for the active scene. A table shared by all pools records which one last
 * took an object back, so that returns can be checked across pools.
 */
#include "core/PoolTool.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"

namespace gg {

namespace {

/// The pool that last took each object back, by instance id (ids are never reused). A pool asks it before keeping
/// an object, so one object is never kept by two pools and later handed to two users.
std::unordered_map<std::int64_t, engine::Ref<PoolTool>>& LastKeeper() {
    static std::unordered_map<std::int64_t, engine::Ref<PoolTool>> keepers;
    return keepers;
}

}  // namespace

// Copies the settings and the chosen template but neither the pool nor its parent transform, so a
// copy has no pool until its own CreatePool runs.
PoolTool::PoolTool(const PoolTool& other)
    : engine::Behaviour(other),
      objTemplate(other.objTemplate),
      preFillCount(other.preFillCount),
      isCustomObjParent(other.isCustomObjParent),
      objParent(other.objParent),
      isUseObjList(other.isUseObjList),
      objTemplateList(other.objTemplateList),
      isCustomObj(other.isCustomObj),
      customObjIndex(other.customObjIndex),
      isRangeObj(other.isRangeObj),
      rangeObjMin(other.rangeObjMin),
      rangeObjMax(other.rangeObjMax),
      poolObj(other.poolObj) {}

void PoolTool::ReBuildPools() {
    ClearObjectPool();
    // With a custom-indexed template list, the scene's build index selects the template: scene 2
    // takes the third entry.
    customObjIndex = engine::SceneManager::GetActiveScene().buildIndex();
    CreatePool();
}

void PoolTool::ClearObjectPool() {
    if (pool) pool->Clear();
}

engine::Transform* PoolTool::ReturnParent() const {
    if (isCustomObjParent) {
        if (engine::Transform* parent = objParent.Get()) return parent;
        engine::Log::Warn("pool '{}': its custom parent is gone; using the pool's own object", name());
    }
    return transform();
}

void PoolTool::CreatePool() {
    poolTran = ReturnParent();

    if (!isUseObjList) {
        poolObj = objTemplate;
    } else if (isCustomObj) {
        if (customObjIndex >= 0 && static_cast<std::size_t>(customObjIndex) < objTemplateList.size())
            poolObj = objTemplateList[static_cast<std::size_t>(customObjIndex)];
        else
            engine::Log::Error("pool '{}': no template at index {} ({} listed); the previous one stays", name(),
                               customObjIndex, objTemplateList.size());
    } else if (isRangeObj) {
        // Clips the range to the list. With 4 templates, 1 to 10 becomes 1 to 4 and one is drawn;
        // 5 to 10 becomes 5 to 4, which is empty, so the previous template stays.
        const int lo = std::max(0, rangeObjMin);
        const int hi = std::min(rangeObjMax, static_cast<int>(objTemplateList.size()));
        if (lo < hi)
            poolObj = objTemplateList[static_cast<std::size_t>(engine::Random::Range(lo, hi))];
        else
            engine::Log::Error("pool '{}': template range {} to {} is outside the {} listed; the previous one stays",
                               name(), rangeObjMin, rangeObjMax, objTemplateList.size());
    } else {
        engine::Log::Error("参数没有设置");
    }

    engine::Ref<PoolTool> self(this);
    ObjectPool<engine::GameObject>::Callbacks callbacks;
    // Template and parent are read through the tool when an object is made, not captured now, so a
    // later change to either applies to new objects. A null return tells the caller that nothing
    // was made.
    callbacks.create = [self]() -> engine::GameObject* {
        PoolTool* tool = self.Get();
        if (!tool) return nullptr;
        if (!tool->poolObj.valid()) {
            engine::Log::Error("pool '{}' has no template ('{}'); nothing is handed out", tool->name(),
                               tool->poolObj.name);
            return nullptr;
        }
        return engine::Instantiate(tool->poolObj, tool->poolTran.Get());
    };
    callbacks.onGet = [](engine::GameObject* obj) { obj->SetActive(true); };
    callbacks.onRelease = [](engine::GameObject* obj) { obj->SetActive(false); };
    callbacks.onDestroy = [](engine::GameObject* obj) { engine::Destroy(obj); };
    pool = std::make_unique<ObjectPool<engine::GameObject>>(std::move(callbacks), true, kDefaultCapacity, kMaxSize);

    PreFillPool(preFillCount);
}

// Takes all the objects before releasing any. Releasing each one at once would let the next Get
// hand out the same object again, leaving fewer than `count` in the pool.
void PoolTool::PreFillPool(int count) {
    if (!pool) return;
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* obj = pool->Get();
        if (!obj) break;  // no template: already logged
        made.emplace_back(obj);
    }
    for (auto& obj : made) pool->Release(obj.Get());
}

engine::GameObject* PoolTool::GetObjectFromPool() {
    if (!pool) {
        engine::Log::Error("pool '{}' was never built; nothing is handed out", name());
        return nullptr;
    }
    return pool->Get();
}

// Checks run from cheapest to widest: a dead object, an unbuilt pool, a repeated return to this
// pool, then an object another pool keeps. Only an object that passes them all is moved and
// released.
void PoolTool::ReturnObjectToPool(engine::GameObject* obj) {
    if (!obj || !obj->alive()) return;
    if (!pool) {
        engine::Log::Error("pool '{}' was never built; '{}' is not taken back", name(), obj->name());
        return;
    }
    if (pool->Contains(obj)) {
        engine::Log::Warn("pool '{}': '{}' was returned again while the pool keeps it; ignored", name(), obj->name());
        return;
    }
    auto& keepers = LastKeeper();
    if (auto it = keepers.find(obj->GetInstanceID()); it != keepers.end()) {
        PoolTool* other = it->second.Get();
        // The table entry alone proves nothing, since that pool may have lent the object out
        // again. Keeps asks whether it holds the object now; if not, this pool may take it.
        if (other && other != this && other->Keeps(obj)) {
            engine::Log::Warn("pool '{}': '{}' is kept by pool '{}'; ignored", name(), obj->name(), other->name());
            return;
        }
    }
    obj->transform()->SetRotation(engine::Quaternion::identity());
    obj->transform()->SetParent(ReturnParent(), true);
    // Recorded only when the release is accepted, so a refused object does not name this pool as
    // its last keeper.
    if (pool->Release(obj)) keepers[obj->GetInstanceID()] = this;
}

}  // namespace gg
