/*
 * Sends a walking agent to the point where the pointer is released, and builds coloured line lists
 * that show its path and heading.
 */
#include "actors/Navigate.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"

namespace gg {

namespace {
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
}  // namespace

void Navigate::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
}

void Navigate::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    engine::Camera* camera = engine::Camera::main();
    engine::NavMeshAgent* walker = agent.Get();
    if (!camera || !walker) return;
    engine::Vector3 point = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The converted point carries a depth from the camera; the walk takes place at z = 0.
    point.z = 0;
    walker->SetDestination(point);
}

std::vector<Navigate::DebugLine> Navigate::DebugDrawPath(const std::vector<engine::Vector3>& corners) {
    std::vector<DebugLine> lines;
    if (corners.size() < 2) return lines;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) lines.push_back({corners[i], corners[i + 1], kBlue});
    // The first stretch is added again in red, after the blue ones: three corners give two blue
    // lines and one red.
    lines.push_back({corners[0], corners[1], kRed});
    return lines;
}

std::vector<Navigate::DebugLine> Navigate::DrawGizmos(const engine::NavMeshAgent* walker, bool showPath,
                                                      bool showAhead) {
    std::vector<DebugLine> lines;
    if (!walker) return lines;
    if (showPath && walker->hasPath()) {
        const std::vector<engine::Vector3> corners = walker->path().corners;
        // A line needs two corners, so a shorter path gives an empty list.
        if (corners.size() < 2) return lines;
        lines = DebugDrawPath(corners);
    }
    if (showAhead) {
        const engine::Transform* t = walker->transform();
        // The agent's own up axis turned into world space, drawn half a unit long from its
        // position.
        const engine::Vector3 up = t->rotation() * engine::Vector3{0, 1, 0};
        lines.push_back({t->position(), t->position() + up * 0.5f, kAheadColor});
    }
    return lines;
}

}  // namespace gg
