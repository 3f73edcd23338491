/*
 * Directs each request for a pooled object to one pool tool, found by list position or by
 * searching the tools' object names. Fetching by name and returning clean the name the same way,
 * so an object gets back to its tool only while its own name still cleans to a part of that tool's
 * name. Empty or dead list entries are skipped. Init must run before the first request, because a
 * tool hands out nothing until it is rebuilt.
 */
#include "core/PoolsManager.h"

#include "data/RemoveCloneString.h"
#include "engine/platform/Log.h"

namespace gg {

using DataCollection::RemoveCloneString;

void PoolsManager::Init() {
    for (auto& tool : poolTools)
        if (PoolTool* t = tool.Get()) t->ReBuildPools();
}

void PoolsManager::Clear() {
    for (auto& tool : poolTools)
        if (PoolTool* t = tool.Get()) t->ClearObjectPool();
}

PoolTool* PoolsManager::Tool(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= poolTools.size()) return nullptr;
    return poolTools[static_cast<std::size_t>(index)].Get();
}

// An empty `cleanedName` picks the first live tool, since every string contains the empty one.
PoolTool* PoolsManager::FindTool(std::string_view cleanedName) const {
    for (auto& tool : poolTools)
        if (PoolTool* t = tool.Get(); t && t->name().find(cleanedName) != std::string::npos) return t;
    return nullptr;
}

engine::GameObject* PoolsManager::GetObjectFromPoolWithName(std::string_view name) {
    PoolTool* tool = FindTool(RemoveCloneString::RemoveWithNameAndMapName(name));
    return tool ? tool->GetObjectFromPool() : nullptr;
}

engine::GameObject* PoolsManager::GetObjectFromPoolWithIndex(int index) {
    PoolTool* tool = Tool(index);
    if (!tool) {
        engine::Log::Error("no pool tool at position {} ({} tools)", index, poolTools.size());
        return nullptr;
    }
    engine::GameObject* obj = tool->GetObjectFromPool();
    if (obj) obj->SetName(RemoveCloneString::RemoveWithNameAndMapName(obj->name()));
    return obj;
}

void PoolsManager::ReturnObjectToPool(engine::GameObject* obj) {
    if (!obj || !obj->alive()) return;
    const std::string cleaned = RemoveCloneString::RemoveWithNameAndMapName(obj->name());
    PoolTool* first = nullptr;
    // Goes on past the first match only to log the other tools that match.
    for (auto& tool : poolTools) {
        PoolTool* t = tool.Get();
        if (!t || t->name().find(cleaned) == std::string::npos) continue;
        if (!first) {
            first = t;
            continue;
        }
        // One object kept by two pools would be handed to two users.
        engine::Log::Warn("'{}' also matches pool '{}'; it goes back to '{}' only", cleaned, t->name(), first->name());
    }
    if (first) first->ReturnObjectToPool(obj);
}

}  // namespace gg
