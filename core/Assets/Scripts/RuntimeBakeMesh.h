#pragma once
// RuntimeBakeMesh: builds its navigation surface's mesh once, in a routine started at its first frame. The surface
// collects its shapes from the navigation sources, which are in place before the first frame, so the build needs no
// wait for a physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/Routine.h"

namespace gg::Assets::Scripts {

class RuntimeBakeMesh : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshSurface> Surface2D;

    void Start() override { StartCoroutine(Bake()); }

private:
    engine::Routine Bake() {
        if (engine::NavMeshSurface* surface = Surface2D.Get()) surface->BuildNavMesh();
        co_return;
    }
};

}  // namespace gg::Assets::Scripts
