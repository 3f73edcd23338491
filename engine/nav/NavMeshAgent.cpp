/*
 * Plans a path for one agent and moves its transform along it. SetDestination stores the goal and
 * calls Plan, which fills the corners; the navigation world then calls Step once per navigation
 * phase while the agent is registered, between OnEnable and OnDisable. Step plans again when the
 * transform was moved from outside or the mesh data changed, then spends the frame's distance on
 * the corners from next_ onward. A path whose next_ is past the last corner has arrived but still
 * counts as a path.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Closer than this, the agent already stands at its destination.
constexpr float kSamePoint = 1e-4f;
// A transform farther than this from where the agent left it was moved by code.
constexpr float kMovedByCode = 1e-4f;
// The start's mesh point is taken for the agent's own position below this offset.
constexpr float kStartOnMesh = 1e-3f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The shortest signed turn, above -180 and up to 180. From 350 to 10, Repeat(-340, 360) gives 20;
// from 10 to 350 it gives 340, which becomes -20.
float DeltaAngle(float from, float to) {
    float d = Mathf::Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace

// The copy takes over the destination value but has no path, so it stays put until SetDestination
// is called on it.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed(other.speed),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      stoppingDistance(other.stoppingDistance),
      updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis),
      isStopped(other.isStopped),
      agentTypeID(other.agentTypeID),
      destination_(other.destination_) {}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) {
        Log::Warn("NavMeshAgent '{}': SetDestination needs an active and enabled agent", name());
        return false;
    }
    if (!Finite(target)) {
        Log::Warn("NavMeshAgent '{}': SetDestination with a non-finite position is ignored", name());
        return false;
    }
    // Asking again for the same goal while a path exists keeps the flag, so a caller that sets its
    // destination every frame gets one warning, not one per frame.
    if (!hasPath_ || Vector2::Distance(target.xy(), destination_.xy()) > kSamePoint) warnedOffMesh_ = false;
    destination_ = target;
    Plan(transform()->position());
    return hasPath_;
}

void NavMeshAgent::Plan(const Vector3& from) {
    NavMeshWorld& world = Engine::Current().System<NavMeshWorld>();
    // Recorded with each plan so that Step can tell when the meshes have changed since.
    planVersion_ = world.dataVersion();
    lastPosition_ = from;
    velocity_ = {};
    corners_.clear();
    // corners_[0] is the start and next_ is 1, so if nothing is added below, the path is complete
    // and already arrived.
    corners_.push_back(from);
    next_ = 1;
    hasPath_ = true;
    status_ = NavMeshPathStatus::PathComplete;

    const Vector2 start = from.xy();
    const Vector2 goal = destination_.xy();
    if (Vector2::Distance(start, goal) <= kSamePoint) return;

    NavMeshPlan plan = world.Plan(start, goal, agentTypeID);
    // Without a mesh the status stays PathComplete and the single added corner is the goal itself.
    if (!plan.hasMesh) {
        corners_.emplace_back(goal.x, goal.y, from.z);
        return;
    }
    if (plan.status == NavMeshPathStatus::PathInvalid) {
        Log::Warn("NavMeshAgent '{}': no path from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", name(), start.x, start.y,
                  goal.x, goal.y);
        ResetPath();
        return;
    }
    // Off the mesh, the agent first walks to the nearest mesh point; it is never snapped there.
    const std::size_t first = plan.startOffset <= kStartOnMesh ? 1 : 0;
    for (std::size_t i = first; i < plan.corners.size(); ++i) {
        const Vector2 c = plan.corners[i];
        // Skips corners that coincide with the previous one, so the path has no zero-length legs.
        if (Vector2::Distance(corners_.back().xy(), c) <= kSamePoint) continue;
        corners_.emplace_back(c.x, c.y, from.z);
    }
    status_ = plan.status;
    // The flag outlives replans made by Step, so a moving agent or a changing mesh does not repeat
    // the warning for the same goal.
    if (status_ == NavMeshPathStatus::PathPartial && !warnedOffMesh_) {
        warnedOffMesh_ = true;
        const Vector2 end = corners_.back().xy();
        Log::Warn(
            "NavMeshAgent '{}': destination ({:.2f}, {:.2f}) is off the navigation mesh or out of reach; going to "
            "the nearest reachable point ({:.2f}, {:.2f})",
            name(), goal.x, goal.y, end.x, end.y);
    }
}

void NavMeshAgent::Step(float dt) {
    Transform* t = transform();
    const Vector3 pos = t->position();
    velocity_ = {};
    if (!hasPath_) {
        lastPosition_ = pos;
        return;
    }
    // FindSystem, unlike System, does not create a world just to look up its version.
    const NavMeshWorld* world = Engine::Current().FindSystem<NavMeshWorld>();
    const bool movedByCode = Vector2::Distance(pos.xy(), lastPosition_.xy()) > kMovedByCode;
    // An agent that has arrived ignores mesh changes. Being moved by code has no such condition,
    // so an arrived agent pushed away plans a way back to its destination.
    const bool meshChanged = world && planVersion_ != world->dataVersion() && next_ < corners_.size();
    if (movedByCode || meshChanged) {
        Plan(pos);
        if (!hasPath_) return;
    }
    // Checked after replanning, so a stopped agent still has a path that fits its position. The
    // negated comparisons also catch NaN, and dt above 0 is needed for the division below.
    if (isStopped || !(speed > 0) || !(dt > 0) || next_ >= corners_.size()) {
        lastPosition_ = pos;
        return;
    }

    float budget = speed * dt;
    Vector2 p = pos.xy();
    // Distance left after a corner carries over to the next leg. At speed 3.5 and dt 0.1 the
    // budget is 0.35: a corner 0.2 away leaves 0.15, which covers a quarter of a following leg 0.6
    // long.
    while (budget > 0 && next_ < corners_.size()) {
        const Vector2 c = corners_[next_].xy();
        const float d = Vector2::Distance(p, c);
        if (d <= budget) {
            p = c;  // exactly on the corner, so the last one is reached exactly
            budget -= d;
            ++next_;
        } else {
            p = p + (c - p) * (budget / d);
            budget = 0;
        }
    }
    t->SetPosition(Vector3(p.x, p.y, pos.z));
    // Read back: under a scaled parent the stored position can differ in the last bits from what was set.
    lastPosition_ = t->position();
    const Vector2 moved = p - pos.xy();
    // Net displacement over time, so a step that rounds a corner reports less than `speed`.
    velocity_ = Vector3(moved.x, moved.y, 0) / dt;
    if (updateRotation && moved.sqrMagnitude() > 0) Face(moved, dt);
}

void NavMeshAgent::Face(Vector2 direction, float dt) {
    Transform* t = transform();
    const Vector3 e = t->eulerAngles();
    const float target = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
    const float delta = DeltaAngle(e.z, target);
    const float maxTurn = std::max(0.0f, angularSpeed) * dt;
    // Turns by at most maxTurn and lands exactly on the target once within reach. With
    // angularSpeed 120 and dt 0.05 the limit is 6 degrees, so a turn from 0 toward 90 gives 6.
    const float z = std::fabs(delta) <= maxTurn ? target : e.z + (delta > 0 ? maxTurn : -maxTurn);
    t->SetEulerAngles(Vector3(e.x, e.y, z));
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || corners_.empty()) return 0;
    const Vector2 p = transform()->position().xy();
    // With no corner ahead, this is 0 at the final corner, but it grows if code moves the
    // transform before the next step.
    if (next_ >= corners_.size()) return Vector2::Distance(p, corners_.back().xy());
    float d = Vector2::Distance(p, corners_[next_].xy());
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        d += Vector2::Distance(corners_[i - 1].xy(), corners_[i].xy());
    return d;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath out;
    if (!hasPath_) return out;
    out.status = status_;
    // Begins at the live position rather than corners_[0], which is where the plan started and may
    // lie far behind.
    out.corners.push_back(transform()->position());
    for (std::size_t i = next_; i < corners_.size(); ++i) out.corners.push_back(corners_[i]);
    return out;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (hasPath_ && next_ < corners_.size()) return corners_[next_];
    return transform()->position();
}

Vector3 NavMeshAgent::nextPosition() const {
    return transform()->position();
}

bool NavMeshAgent::isOnNavMesh() const {
    Engine* e = Engine::CurrentOrNull();
    // With no current engine or no navigation world, the answer is simply false.
    const NavMeshWorld* world = e ? e->FindSystem<NavMeshWorld>() : nullptr;
    return world && world->SamplePosition(transform()->position(), NavMeshWorld::kOnMeshTolerance, agentTypeID);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) return false;
    transform()->SetPosition(position);
    // Reads the position back, so the next step compares against what the transform really holds
    // and does not take the warp for a move by other code.
    const Vector3 placed = transform()->position();
    if (hasPath_)
        Plan(placed);
    else
        lastPosition_ = placed;
    const NavMeshWorld* world = Engine::Current().FindSystem<NavMeshWorld>();
    return !world || !world->HasMesh(agentTypeID) || isOnNavMesh();
}

// Leaves destination_ as it was, so destination() still reports the last request after the path is
// gone.
void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    next_ = 0;
    velocity_ = {};
    status_ = NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::OnEnable() {
    // Taken before registering, so a move made while the agent was disabled does not count as one
    // since its last step.
    lastPosition_ = transform()->position();
    Engine::Current().System<NavMeshWorld>().RegisterAgent(this);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    // Tolerates a missing engine or world, so disabling an agent never creates a navigation world.
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* world = e->FindSystem<NavMeshWorld>()) world->UnregisterAgent(this);
}

}  // namespace engine
