/*
 * Maps template names to builder functions in one process-wide table, not tied to any engine
 * instance, and turns an entry into an object tree. Build creates a root, lets the builder fill
 * it, applies the optional placement, then closes the build bracket it opened on the lifecycle.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The function-local static is constructed on first use, so registration during static
// initialisation works. std::less<> allows lookup by string_view without building a string.
std::map<std::string, PrefabRegistry::Builder, std::less<>>& Table() {
    static std::map<std::string, PrefabRegistry::Builder, std::less<>> table;
    return table;
}
}  // namespace

bool Prefab::valid() const {
    return PrefabRegistry::Has(name);
}

void PrefabRegistry::Register(std::string name, Builder builder) {
    Table()[std::move(name)] = std::move(builder);
}

bool PrefabRegistry::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

void PrefabRegistry::Clear() {
    Table().clear();
}

GameObject* PrefabRegistry::Build(std::string_view name, Transform* parent, std::string instanceName,
                                  const Vector3* position, const Quaternion* rotation) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Error("prefab '{}' is not registered", name);
        return nullptr;
    }
    Builder builder = it->second;  // a copy: the builder may register further templates
    Lifecycle& lc = Engine::Current().lifecycle();
    lc.BeginBuild();
    GameObject* root = GameObject::Create(instanceName.empty() ? std::string(name) : std::move(instanceName), parent);
    Lifecycle::Guard("prefab builder", root, [&] { builder(*root); });
    // Applied after the builder, so a given position or rotation replaces what the builder set on
    // the root.
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    lc.PropagateActive(*root);
    lc.EndBuild(root);
    return root;
}

}  // namespace engine
