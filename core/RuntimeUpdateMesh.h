#pragma once
// RuntimeUpdateMesh: refreshes its navigation surface every 60th frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/time/Time.h"

namespace gg {

class RuntimeUpdateMesh : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshSurface> Surface2D;

    void Update() override {
        if (engine::Time::frameCount() % 60 != 0) return;
        if (engine::NavMeshSurface* surface = Surface2D.Get()) surface->UpdateNavMesh();
    }
};

}  // namespace gg
