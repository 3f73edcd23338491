#pragma once
// One pool over one kind of scene object. Objects are made from a template (a registered prefab), kept inactive under
// the pool's parent when returned, and handed out again most recently returned first.
//
// Scene data sets the fields down to `rangeObjMax`; the last three are chosen by each rebuild. A pool hands out
// nothing before its first ReBuildPools(), nor while it has no template (both logged).
#include <cstddef>
#include <memory>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"

namespace gg {

class PoolTool : public engine::Behaviour {
public:
    PoolTool() = default;
    /// A copy takes the settings; it builds a pool of its own.
    PoolTool(const PoolTool& other);

    /// The template, when `isUseObjList` is false.
    engine::Prefab objTemplate;
    /// Objects created in advance when the pool is built.
    int preFillCount = 0;
    /// When set, pooled objects are created under and returned to `objParent`, else under this pool's object.
    bool isCustomObjParent = false;
    engine::Ref<engine::Transform> objParent;
    /// When set, the template comes from `objTemplateList`.
    bool isUseObjList = false;
    std::vector<engine::Prefab> objTemplateList;
    /// Take the list entry at `customObjIndex`, which each rebuild sets to the active build index.
    bool isCustomObj = false;
    int customObjIndex = 0;
    /// Take one random entry from `rangeObjMin` (included) to `rangeObjMax` (excluded), drawn once per rebuild.
    bool isRangeObj = false;
    int rangeObjMin = 0;
    int rangeObjMax = 0;

    std::unique_ptr<ObjectPool<engine::GameObject>> pool;
    /// The template chosen at the last rebuild.
    engine::Prefab poolObj;
    /// The parent chosen at the last rebuild.
    engine::Ref<engine::Transform> poolTran;

    /// Empties the pool and builds it again for the active scene.
    void ReBuildPools();
    /// Destroys every object the pool keeps; objects handed out stay where they are.
    void ClearObjectPool();
    /// Chooses template and parent and builds a new pool, filled with `preFillCount` objects.
    void CreatePool();
    /// Creates `count` objects and keeps them, inactive.
    void PreFillPool(int count);
    /// An active object, or null (logged) when the pool cannot make one.
    engine::GameObject* GetObjectFromPool();
    /// Takes an object back: unrotated, under the pool's parent at the same world position, inactive. An object this
    /// pool or another one already keeps is ignored (logged).
    void ReturnObjectToPool(engine::GameObject* obj);

    /// Objects the pool keeps, ready to hand out.
    std::size_t CountInactive() const { return pool ? pool->CountInactive() : 0; }
    /// Objects handed out and neither returned nor destroyed.
    std::size_t CountInUse() const { return pool ? pool->CountInUse() : 0; }
    bool Keeps(const engine::GameObject* obj) const { return pool && pool->Contains(obj); }

    /// Returned objects kept at most; a return beyond that destroys the object.
    static constexpr std::size_t kMaxSize = 1000;
    static constexpr std::size_t kDefaultCapacity = 10;

private:
    engine::Transform* ReturnParent() const;
};

}  // namespace gg
