#include "restaurant/FloorNavigation.h"

namespace gg {

void FloorNavigation::Start() {
    if (!surface) surface = GetComponent<engine::NavMeshSurface>();
}

void FloorNavigation::RequestRebuild() {
    if (FloorNavigation* nav = Instance()) nav->pending_ = true;
}

void FloorNavigation::LateUpdate() {
    if (!pending_) return;
    pending_ = false;
    if (engine::NavMeshSurface* mesh = surface.Get()) mesh->UpdateNavMesh();
}

}  // namespace gg
