/*
 * Hands out and takes back pooled objects for a list of pools. Lookups by name and returns both
 * compare names by substring, where the pool's name has to contain the object's name and not the
 * other way round. List order therefore decides which pool serves a name. Null references in the
 * list are skipped.
 */
#include "equipment/SynthesisEquipmentPools.h"

#include <string>

#include "data/RemoveCloneString.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace gg {

std::string SynthesisEquipmentPools::PoolName(const PoolTool& pool) {
    // The pool object's own name wins; the template's name stands in only while that one is empty.
    return DataCollection::RemoveCloneString::RemoveWithName(pool.poolObj.name.empty() ? pool.objTemplate.name
                                                                                       : pool.poolObj.name);
}

void SynthesisEquipmentPools::Init() {
    for (const auto& pool : poolTools)
        if (PoolTool* p = pool.Get()) p->ReBuildPools();
}

void SynthesisEquipmentPools::Clear() {
    for (const auto& pool : poolTools)
        if (PoolTool* p = pool.Get()) p->ClearObjectPool();
}

engine::GameObject* SynthesisEquipmentPools::GetObjectFromPoolWithIndex(int index) {
    PoolTool* pool = index >= 0 && static_cast<std::size_t>(index) < poolTools.size()
                         ? poolTools[static_cast<std::size_t>(index)].Get()
                         : nullptr;
    if (!pool) {
        engine::Log::Error("SynthesisEquipmentPools {}: no pool {} ({} pools)", name(), index, poolTools.size());
        return nullptr;
    }
    engine::GameObject* obj = pool->GetObjectFromPool();
    if (obj) obj->SetName(DataCollection::RemoveCloneString::RemoveWithName(obj->name()));
    return obj;
}

engine::GameObject* SynthesisEquipmentPools::GetObjectFromPoolWithName(std::string_view wanted) {
    const std::string key = DataCollection::RemoveCloneString::RemoveWithName(wanted);
    // An empty key is found in every string, so without this check the first live pool would
    // answer a nameless request.
    if (key.empty()) return nullptr;
    for (const auto& pool : poolTools) {
        PoolTool* p = pool.Get();
        // The search ends at the first match, even if that pool hands out null.
        if (p && PoolName(*p).find(key) != std::string::npos) return p->GetObjectFromPool();
    }
    return nullptr;
}

void SynthesisEquipmentPools::ReturnObjectToPool(engine::GameObject* obj) {
    if (!obj) return;
    const std::string key = DataCollection::RemoveCloneString::RemoveWithName(obj->name());
    if (key.empty()) return;
    for (const auto& pool : poolTools) {
        PoolTool* p = pool.Get();
        if (p && PoolName(*p).find(key) != std::string::npos) p->ReturnObjectToPool(obj);
    }
}

}  // namespace gg
