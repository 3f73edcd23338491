#pragma once
// FloorNavigation: keeps a restaurant's navigation mesh in step with its furniture. Pieces are built, switched on and
// removed at run time; after any of that the floor is re-baked once, at the end of that frame, so customers plan
// around what now stands. Rebuilds are requested, never polled, so a still floor costs nothing per frame.
#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshSurface.h"

namespace gg {

class FloorNavigation : public Singleton<FloorNavigation> {
public:
    engine::Ref<engine::NavMeshSurface> surface;

    void Start() override;
    void LateUpdate() override;

    /// The floor changed: rebuild the mesh at the end of this frame (nothing when no floor is loaded).
    static void RequestRebuild();

    /// Where a walker going straight from `from` toward `to` ends up on the floor: walls and furniture stop it and it
    /// slides along them. A start off the floor (a piece built on top of it) steps onto the nearest floor point first,
    /// so nothing can hold it in place. `to` itself while no floor mesh exists. z is kept from `from`.
    static engine::Vector3 Walk(const engine::Vector3& from, const engine::Vector3& to);

private:
    bool pending_ = true;
};

}  // namespace gg
