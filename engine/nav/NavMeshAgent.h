#pragma once
// NavMeshAgent: walks its object along a path on the navigation mesh.
//
// - SetDestination plans at once: pathPending is always false and remainingDistance is the path's length right
//   after the call. A goal off the mesh, or out of reach, is replaced by the closest reachable point, with a warning.
// - The transform is the truth. Each navigation step starts from where the transform stands; when code moved it since
//   the agent's last step, the agent plans again from there to its destination (a teleported agent plans from where
//   it stands, and an agent is never snapped onto the mesh: off it, it walks to the nearest mesh point first).
// - Movement is at `speed` world units per second of scaled time along the corners, with no acceleration, no local
//   avoidance and no stopping distance; the final corner is reached exactly, after which hasPath stays true and
//   remainingDistance is 0. A destination within 1e-4 of the agent's position is reached at once.
// - Without a mesh for its agent type, the agent walks a straight line to the destination.
// - Paths lie in the x/y plane; the transform's z is left as it is and distances ignore z.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    /// Copies the settings, not the path: a clone starts without one.
    NavMeshAgent(const NavMeshAgent& other);

    float speed = 3.5f;          // world units per second; 0 or less: the agent stays where it is
    float angularSpeed = 120;    // degrees per second, for updateRotation
    float acceleration = 8;      // kept for the game's settings; movement is always at `speed`
    float stoppingDistance = 0;  // kept for the game's settings; agents always go to the final corner
    /// When true, the transform turns about z so its +x axis faces the movement. The 2D game turns it off.
    bool updateRotation = true;
    /// Kept for the game's settings; the plane is always x/y.
    bool updateUpAxis = true;
    bool isStopped = false;  // a stopped agent keeps its path but does not move
    int agentTypeID = 0;

    /// Plans a path from the agent's position to `target`; false (and nothing changes) when the agent is not active
    /// and enabled or `target` is not finite.
    bool SetDestination(const Vector3& target);
    /// What was asked for last (not moved onto the mesh).
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return hasPath_ ? status_ : NavMeshPathStatus::PathInvalid; }
    /// Along the remaining corners from where the transform stands; 0 without a path.
    float remainingDistance() const;
    /// The remaining path: the current position, then the corners still ahead.
    NavMeshPath path() const;
    std::vector<Vector3> GetCorners() const { return path().corners; }
    /// The corner the agent walks toward (its position when there is none).
    Vector3 steeringTarget() const;
    /// The velocity of the last step (world units per second).
    Vector3 velocity() const { return velocity_; }
    /// The agent's position, which is its transform's.
    Vector3 nextPosition() const;
    /// Whether the transform stands on a mesh of this agent type (within NavMeshWorld::kOnMeshTolerance).
    bool isOnNavMesh() const;

    /// Moves the transform to `position` and, with a path, plans again from there. False when a mesh exists and
    /// `position` is off it (the agent still moves: the transform is the truth).
    bool Warp(const Vector3& position);
    /// Drops the path; the agent stops where it is.
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void Step(float dt);
    /// Plans from `from` to destination_; warns once per destination when it ends short of it.
    void Plan(const Vector3& from);
    void Face(Vector2 direction, float dt);

    Vector3 destination_{};
    std::vector<Vector3> corners_;  // corners_[0] is where the plan started
    std::size_t next_ = 0;          // the first corner not yet reached
    bool hasPath_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    Vector3 velocity_{};
    Vector3 lastPosition_{};  // where the agent left its transform; anything else means code moved it
    std::uint64_t planVersion_ = 0;
    bool warnedOffMesh_ = false;  // for the current destination
};

}  // namespace engine
