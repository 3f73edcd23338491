#pragma once
// ClearNavMesh: removes its navigation surface's data on request.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"

namespace gg {

class ClearNavMesh : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshSurface> navMesh;

    void Clear() {
        if (engine::NavMeshSurface* surface = navMesh.Get()) surface->RemoveData();
    }
};

}  // namespace gg
