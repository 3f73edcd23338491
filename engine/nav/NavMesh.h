#pragma once
// The navigation world: every enabled surface's mesh, every enabled agent and source, and the queries they share.
// Agents move in the navigation phase of the frame (after routines and timers, before tweens), in the order they
// were enabled. Positions are world positions; paths lie in the x/y plane and keep the z of their start.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshAgent;
class NavMeshSource;
class NavMeshSurface;

struct NavMeshHit {
    Vector3 position;
    float distance = 0;  // in the plane, from the sampled point
    bool hit = false;
};

/// A path as a list of corners; corner 0 is where it starts.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    const std::vector<Vector3>& GetCorners() const { return corners; }
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// The length of the polyline through the corners, in the plane.
    float Length() const;
};

/// What the world plans between two points: the mesh's own path plus how far each end had to move onto the mesh.
struct NavMeshPlan {
    bool hasMesh = false;  // false: no surface has data for this agent type
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector2> corners;  // from the start's nearest mesh point to the goal's (or the closest reachable)
    float startOffset = 0;         // distance from the start to its nearest mesh point
    float goalOffset = 0;          // distance from the goal to where the path ends
};

class NavMeshWorld : public EngineSystem {
public:
    /// A goal farther than this from the mesh counts as off the mesh (and is reported).
    static constexpr float kOnMeshTolerance = 0.01f;

    void OnNavigation(float dt) override;
    void OnShutdown() override;

    void RegisterAgent(NavMeshAgent* agent);
    void UnregisterAgent(NavMeshAgent* agent);
    void RegisterSurface(NavMeshSurface* surface);
    void UnregisterSurface(NavMeshSurface* surface);
    void RegisterSource(NavMeshSource* source);
    void UnregisterSource(NavMeshSource* source);
    /// Enabled sources, in the order they were enabled.
    std::vector<NavMeshSource*> sources() const;
    std::vector<NavMeshSurface*> surfaces() const;

    /// Bumped whenever the set of usable meshes changes (build, removal, a surface enabled or disabled).
    std::uint64_t dataVersion() const { return dataVersion_; }
    void NotifyDataChanged() { ++dataVersion_; }

    /// True when some enabled surface of this agent type has a mesh.
    bool HasMesh(int agentTypeID = 0) const;
    /// The nearest mesh point within `maxDistance` (any distance when negative).
    std::optional<NavMeshHit> SamplePosition(const Vector3& position, float maxDistance, int agentTypeID = 0) const;
    /// Plans from `from` to `to` on the mesh nearest to `from`; both ends are moved onto the mesh when off it.
    NavMeshPlan Plan(Vector2 from, Vector2 to, int agentTypeID = 0) const;

private:
    const NavMeshData* MeshNear(Vector2 p, int agentTypeID, NavMeshData::Nearest& nearest) const;

    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshSurface>> surfaces_;
    std::vector<Ref<NavMeshSource>> sources_;
    std::uint64_t dataVersion_ = 1;
};

/// The static queries, on the current engine's navigation world.
class NavMesh {
public:
    static std::optional<NavMeshHit> SamplePosition(const Vector3& position, float maxDistance, int agentTypeID = 0);
    static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int agentTypeID = 0);
    /// Fills `path` from the source's nearest mesh point; status PathPartial when the target is off the mesh or out
    /// of reach (the path then ends at the closest reachable point). False, with an empty PathInvalid path, when
    /// there is no mesh.
    static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path, int agentTypeID = 0);
};

}  // namespace engine
