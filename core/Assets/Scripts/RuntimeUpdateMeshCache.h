#pragma once
// RuntimeUpdateMeshCache: refreshes the navigation mesh whenever its sources changed since the last build.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"

namespace gg::Assets::Scripts {

class RuntimeUpdateMeshCache : public engine::Behaviour {
public:
    /// The surface whose sources are watched.
    engine::Ref<engine::NavMeshSurface> cacheSources2D;

    void Update() override {
        engine::NavMeshSurface* surface = cacheSources2D.Get();
        if (surface && surface->IsDirty()) surface->UpdateNavMesh();
    }
};

}  // namespace gg::Assets::Scripts
