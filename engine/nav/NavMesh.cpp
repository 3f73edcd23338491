/*
 * Keeps the registered agents, surfaces and sources, and answers position and path queries over
 * the surfaces' meshes. The lists hold Refs, and every pass works on a fresh list of the entries
 * that are still live. Queries filter surfaces by agent type and take the nearest mesh. Plan
 * builds on that choice by routing within the one mesh nearest the start, so a path never crosses
 * from one surface to another. The NavMesh statics forward to the current engine's world and
 * create it on first use.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    // Null is ignored, and an item already listed keeps its place, so registering twice neither
    // steps an agent twice nor changes the order.
    if (!item) return;
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    // Destroyed entries read null and go too.
    std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == nullptr || r.Get() == item; });
}
// Returns a separate vector, so a caller can loop over it while callbacks register or unregister
// items in the original list.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list)
        if (T* t = r.Get()) out.push_back(t);
    return out;
}
}  // namespace

float NavMeshPath::Length() const {
    float total = 0;
    // Starting at 1 makes a path of zero or one corner 0 long.
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector2::Distance(corners[i - 1].xy(), corners[i].xy());
    return total;
}

void NavMeshWorld::OnNavigation(float dt) {
    for (NavMeshAgent* agent : Live(agents_)) {
        Ref<NavMeshAgent> keep(agent);
        // Each agent has its own guard and is checked again through its Ref just before it steps.
        Lifecycle::Guard("navigation", agent, [&] {
            if (keep) keep->Step(dt);
        });
    }
}

void NavMeshWorld::OnShutdown() {
    agents_.clear();
    surfaces_.clear();
    sources_.clear();
}

void NavMeshWorld::RegisterAgent(NavMeshAgent* agent) {
    AddOnce(agents_, agent);
}
void NavMeshWorld::UnregisterAgent(NavMeshAgent* agent) {
    RemoveItem(agents_, agent);
}
void NavMeshWorld::RegisterSurface(NavMeshSurface* surface) {
    AddOnce(surfaces_, surface);
    // The version bump is what makes agents with corners still ahead plan again at their next
    // step.
    NotifyDataChanged();
}
void NavMeshWorld::UnregisterSurface(NavMeshSurface* surface) {
    RemoveItem(surfaces_, surface);
    NotifyDataChanged();
}
void NavMeshWorld::RegisterSource(NavMeshSource* source) {
    // Sources leave the data version alone, as no query here reads them.
    AddOnce(sources_, source);
}
void NavMeshWorld::UnregisterSource(NavMeshSource* source) {
    RemoveItem(sources_, source);
}
std::vector<NavMeshSource*> NavMeshWorld::sources() const {
    return Live(sources_);
}
std::vector<NavMeshSurface*> NavMeshWorld::surfaces() const {
    return Live(surfaces_);
}

bool NavMeshWorld::HasMesh(int agentTypeID) const {
    for (NavMeshSurface* s : Live(surfaces_))
        if (s->agentTypeID == agentTypeID && s->navMeshData()) return true;
    return false;
}

// Fills `nearest` only when it returns a mesh. On equal distances the surface registered first
// wins, because the comparison is strict.
const NavMeshData* NavMeshWorld::MeshNear(Vector2 p, int agentTypeID, NavMeshData::Nearest& nearest) const {
    const NavMeshData* best = nullptr;
    for (NavMeshSurface* s : Live(surfaces_)) {
        const NavMeshData* data = s->navMeshData();
        if (!data || s->agentTypeID != agentTypeID) continue;
        auto n = data->FindNearest(p);
        if (n && (!best || n->distance < nearest.distance)) {
            best = data;
            nearest = *n;
        }
    }
    return best;
}

std::optional<NavMeshHit> NavMeshWorld::SamplePosition(const Vector3& position, float maxDistance,
                                                       int agentTypeID) const {
    // Written as a negation so that NaN, like a negative limit, gives no result.
    if (!(maxDistance >= 0)) return std::nullopt;
    std::optional<NavMeshHit> best;
    for (NavMeshSurface* s : Live(surfaces_)) {
        const NavMeshData* data = s->navMeshData();
        if (!data || s->agentTypeID != agentTypeID) continue;
        auto n = data->FindNearest(position.xy(), maxDistance);
        if (n && (!best || n->distance < best->distance))
            best = NavMeshHit{Vector3(n->point.x, n->point.y, position.z), n->distance, true};
    }
    return best;
}

NavMeshPlan NavMeshWorld::Plan(Vector2 from, Vector2 to, int agentTypeID) const {
    NavMeshPlan plan;
    NavMeshData::Nearest start;
    const NavMeshData* data = MeshNear(from, agentTypeID, start);
    if (!data) {
        // Finding no start point has two causes, and hasMesh tells them apart: an agent walks
        // straight without a mesh, but drops its path when a mesh exists and gives no route.
        plan.hasMesh = HasMesh(agentTypeID);
        return plan;
    }
    plan.hasMesh = true;
    plan.startOffset = start.distance;
    auto goal = data->FindNearest(to);
    if (!goal) return plan;
    NavMeshData::Route route = data->FindRoute(start, *goal);
    if (route.status == NavMeshPathStatus::PathInvalid || route.corners.empty()) return plan;
    plan.corners = std::move(route.corners);
    // Measured from the goal as asked, not from its mesh point. A goal 0.5 outside the edge can
    // have a complete route to that edge, yet goalOffset is 0.5, above 0.01, so the status becomes
    // PathPartial.
    plan.goalOffset = Vector2::Distance(plan.corners.back(), to);
    plan.status = route.status;
    if (plan.status == NavMeshPathStatus::PathComplete && plan.goalOffset > kOnMeshTolerance)
        plan.status = NavMeshPathStatus::PathPartial;
    return plan;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& position, float maxDistance, int agentTypeID) {
    return Engine::Current().System<NavMeshWorld>().SamplePosition(position, maxDistance, agentTypeID);
}

bool NavMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int agentTypeID) {
    auto h = SamplePosition(position, maxDistance, agentTypeID);
    // A miss resets `hit`, so the caller never reads values from an earlier query.
    hit = h.value_or(NavMeshHit{});
    return h.has_value();
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path, int agentTypeID) {
    // Cleared first, so a failed plan leaves no old corners behind. A mesh without a route fails
    // the same way as no mesh.
    path.ClearCorners();
    NavMeshPlan plan = Engine::Current().System<NavMeshWorld>().Plan(source.xy(), target.xy(), agentTypeID);
    if (plan.status == NavMeshPathStatus::PathInvalid) return false;
    for (Vector2 c : plan.corners) path.corners.emplace_back(c.x, c.y, source.z);
    path.status = plan.status;
    return true;
}

}  // namespace engine
