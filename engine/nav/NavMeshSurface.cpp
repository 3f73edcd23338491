/*
 * Gathers the shapes of the scene's navigation sources, takes a matching mesh from NavMeshStore or
 * builds one, and tells NavMeshWorld when the mesh changes. Each build stores a hash of its shapes
 * and settings; IsDirty collects the sources again and compares, which lets UpdateNavMesh skip
 * needless builds. Enabling and disabling only register and unregister the surface.
 */
#include "engine/nav/NavMeshSurface.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/platform/Log.h"

namespace engine {

std::vector<NavMeshBuildShape> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuildShape> out;
    Engine* engine = Engine::CurrentOrNull();
    const NavMeshWorld* world = engine ? engine->FindSystem<NavMeshWorld>() : nullptr;
    // Without an engine or a navigation world the list is empty, and a build then runs on no
    // shapes.
    if (!world) return out;
    for (NavMeshSource* s : world->sources()) {
        if (collectObjects == CollectObjects::Children && !s->transform()->IsChildOf(transform())) continue;
        out.push_back(s->WorldShape());
    }
    return out;
}

// collectObjects counts only through the shapes it selects: switching it leaves the surface up to
// date if the same shapes result.
std::uint64_t NavMeshSurface::SourceHash(const std::vector<NavMeshBuildShape>& shapes) const {
    std::uint64_t h = HashNavMeshShapes(shapes);
    for (float f : {settings.agentRadius, settings.agentHeight, settings.cellSize, settings.minRegionArea,
                    settings.mergeRegionArea, settings.maxEdgeLength}) {
        h ^= std::bit_cast<std::uint32_t>(f);
        h *= 1099511628211ull;
    }
    return h;
}

bool NavMeshSurface::BuildNavMesh() {
    const std::vector<NavMeshBuildShape> shapes = CollectSources();
    // Meshes baked ahead of time skip the build; a floor the store does not hold builds live.
    const std::string key = NavMeshStore::Key(settings, shapes);
    const Engine* engine = Engine::CurrentOrNull();
    std::filesystem::path assets = engine ? engine->config().assetsDir : std::filesystem::path();
    if (assets.empty()) assets = "assets";
    std::unique_ptr<NavMeshData> built = NavMeshStore::Find(assets, key, settings);
    if (!built) {
        built = NavMeshData::Build(settings, shapes);
        if (built) NavMeshStore::Record(key, *built);
    }
    // Set whether or not the build succeeded, and from the very shapes it used, so a failure is
    // not retried on the same input.
    builtHash_ = SourceHash(shapes);
    built_ = true;
    // Taken before the move below empties built.
    const bool ok = built != nullptr;
    if (!ok) Log::Warn("NavMeshSurface '{}': the build produced no navigation mesh", name());
    // A failed build clears the mesh here. A clone that shares the old one keeps it alive through
    // its own pointer.
    data_ = std::move(built);
    DataChanged();
    return ok;
}

bool NavMeshSurface::UpdateNavMesh() {
    // Callers refresh on a timer; a 40 x 25 floor takes tens of ms to build, so unchanged input is not rebuilt.
    if (!IsDirty()) return data_ != nullptr;
    return BuildNavMesh();
}

void NavMeshSurface::RemoveData() {
    // Comes before the early return so that a surface whose build failed, and so has no mesh, also
    // becomes dirty again.
    built_ = false;
    if (!data_) return;
    data_.reset();
    DataChanged();
}

bool NavMeshSurface::IsDirty() const {
    // Before any build the answer needs no collecting; afterwards each call gathers and hashes all
    // the sources.
    return !built_ || SourceHash(CollectSources()) != builtHash_;
}

void NavMeshSurface::DataChanged() const {
    // A disabled surface has been unregistered, so its changes are not announced.
    if (!isActiveAndEnabled()) return;
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* world = e->FindSystem<NavMeshWorld>()) world->NotifyDataChanged();
}

void NavMeshSurface::OnEnable() {
    Engine::Current().System<NavMeshWorld>().RegisterSurface(this);
}

void NavMeshSurface::OnDisable() {
    // Unlike OnEnable, this accepts that the engine or its world may already be gone.
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* world = e->FindSystem<NavMeshWorld>()) world->UnregisterSurface(this);
}

}  // namespace engine
