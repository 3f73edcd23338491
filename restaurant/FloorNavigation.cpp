/*
 * Gathers the rebuild requests of a frame into one flag that LateUpdate turns into a single bake,
 * and answers walks on the resulting mesh. The flag starts out set, so the first LateUpdate bakes
 * without a request.
 */
#include "restaurant/FloorNavigation.h"

#include <optional>

namespace gg {

void FloorNavigation::Start() {
    if (!surface) surface = GetComponent<engine::NavMeshSurface>();
}

void FloorNavigation::RequestRebuild() {
    if (FloorNavigation* nav = Instance()) nav->pending_ = true;
}

engine::Vector3 FloorNavigation::Walk(const engine::Vector3& from, const engine::Vector3& to) {
    FloorNavigation* nav = Instance();
    const engine::NavMeshSurface* mesh = nav ? nav->surface.Get() : nullptr;
    const engine::NavMeshData* data = mesh && mesh->isActiveAndEnabled() ? mesh->navMeshData() : nullptr;
    if (!data) return to;
    const std::optional<engine::Vector2> end = data->MoveAlongSurface(from.xy(), to.xy());
    if (!end) return to;
    return {end->x, end->y, from.z};
}

void FloorNavigation::LateUpdate() {
    if (!pending_) return;
    // Cleared before the bake, so a request made during it is kept for the next frame.
    pending_ = false;
    if (engine::NavMeshSurface* mesh = surface.Get()) mesh->UpdateNavMesh();
}

}  // namespace gg
