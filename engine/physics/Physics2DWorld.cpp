#include "engine/physics/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

int ClampLayer(int layer) {
    // A layer outside 0..31 cannot come from the layer table; treat it as Default rather than shift out of range.
    return layer >= 0 && layer < 32 ? layer : 0;
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Teleports would otherwise stretch the fat box along the jump; Box2D shrinks it back on a later move anyway.
constexpr float kMaxPredictedDisplacement = 2.0f;
// Box2D pads a proxy by only 0.1 (a library constant), so a walking object leaves its fat box every few steps and is
// reinserted, the costliest part of a sync. Proxies get this much more room of our own; queries still test the tight
// box first, so the wider boxes cost little. A box this much larger again than needed is shrunk, as Box2D does.
constexpr float kExtraMargin = 0.25f;
constexpr float kShrinkMargin = 5 * (kExtraMargin + b2_aabbExtension);

bool Contains(const b2AABB& outer, const b2AABB& inner) {
    return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
           outer.upperBound.x >= inner.upperBound.x && outer.upperBound.y >= inner.upperBound.y;
}

const char* EventName(int group) {
    switch (group) {
        case 1:
            return "OnTriggerEnter2D";
        case 2:
            return "OnTriggerStay2D";
        default:
            return "OnTriggerExit2D";
    }
}

}  // namespace

Physics2DWorld::Physics2DWorld() {
    layerPairs_.fill(0xFFFFFFFFu);
}

Physics2DWorld::~Physics2DWorld() {
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->proxy_ = -1;
        c->slot_ = -1;
        c->participating_ = false;
    }
    for (Rigidbody2D* b : bodies_) {
        b->world_ = nullptr;
        b->slot_ = -1;
    }
}

Physics2DWorld& Physics2DWorld::Current() {
    return Engine::Current().System<Physics2DWorld>();
}

// ---- Registration ----

void Physics2DWorld::Add(Collider2D& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    c.proxy_ = -1;
    c.built_ = false;
    // Seen by queries at once; pairs form at the next fixed step.
    SyncCollider(c);
}

void Physics2DWorld::Remove(Collider2D& c) {
    if (c.world_ != this) return;
    EndPairsOf(c, !shuttingDown_);
    DropProxy(c);
    const auto slot = static_cast<std::size_t>(c.slot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = c.slot_;
    colliders_.pop_back();
    c.slot_ = -1;
    c.world_ = nullptr;
    c.participating_ = false;
}

void Physics2DWorld::Forget(Collider2D& c) {
    if (c.world_ == this) {
        EndPairsOf(c, false);
        Remove(c);
    }
    std::erase(moved_, &c);
    std::erase_if(candidates_, [&](const Candidate& k) { return k.pair.a == &c || k.pair.b == &c; });
    std::size_t before = queued_.size();
    std::erase_if(queued_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
    if (queued_.size() != before)
        Log::Debug("a collider was released before its trigger exits could be delivered; {} dropped",
                   before - queued_.size());
    for (auto& group : batch_)
        for (Pair& p : group)
            if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
}

void Physics2DWorld::Add(Rigidbody2D& b) {
    if (b.world_ == this) return;
    b.world_ = this;
    b.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    ++bodyEpoch_;
}

void Physics2DWorld::Remove(Rigidbody2D& b) {
    if (b.world_ != this) return;
    const auto slot = static_cast<std::size_t>(b.slot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = b.slot_;
    bodies_.pop_back();
    b.slot_ = -1;
    b.world_ = nullptr;
    ++bodyEpoch_;
}

void Physics2DWorld::EndPairsOf(Collider2D& c, bool queue) {
    auto ended = [&](const Pair& p) { return p.a == &c || p.b == &c; };
    if (queue)
        for (const Pair& p : active_)
            if (ended(p)) queued_.push_back(p);
    std::erase_if(active_, ended);
}

// ---- Layers ----

void Physics2DWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics2D.IgnoreLayerCollision: layers {} and {} must be between 0 and 31", layer1, layer2);
        return;
    }
    const auto a = static_cast<std::size_t>(layer1), b = static_cast<std::size_t>(layer2);
    if (ignore) {
        layerPairs_[a] &= ~(1u << layer2);
        layerPairs_[b] &= ~(1u << layer1);
    } else {
        // Pairs of layers that never met were never listed: the colliders of both layers look around again.
        const bool met = (layerPairs_[a] & (1u << layer2)) != 0;
        layerPairs_[a] |= 1u << layer2;
        layerPairs_[b] |= 1u << layer1;
        if (!met)
            for (Collider2D* c : colliders_)
                if (c->proxy_ >= 0 && (c->layerNow_ == layer1 || c->layerNow_ == layer2)) MarkMoved(*c);
    }
}

bool Physics2DWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (layerPairs_[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

int Physics2DWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer > 31) return 0;
    return static_cast<int>(layerPairs_[static_cast<std::size_t>(layer)]);
}

// ---- Sync ----

void Physics2DWorld::SyncCollider(Collider2D& c) {
    if (c.world_ != this) return;
    GameObject* go = c.gameObject();
    Transform* t = c.transform();
    if (!go || !t) return;
    // Most colliders rest between syncs: the same place, shape, kind, layer and body leave nothing to do.
    const std::uint32_t worldVersion = t->worldVersion();
    if (c.proxy_ >= 0 && c.built_ && worldVersion == c.syncedWorldVersion_ && c.isTrigger == c.triggerNow_ &&
        go->layer == c.layerNow_ && c.bodyEpoch_ == bodyEpoch_ && c.bodyParentSeen_ == t->parent() &&
        c.offset == c.builtOffset_ && !c.ShapeChanged()) {
        Rigidbody2D* body = c.body_.Get();
        c.participating_ = c.hasShape_ && (!body || body->simulated);
        return;
    }
    c.syncedWorldVersion_ = worldVersion;
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    const Vector3 s = t->lossyScale();
    if (!c.frameKnown_ || !(q == c.lastRotation_) || !(s == c.lastScale_)) {
        // The 2D frame is the projection of the object's x and y axes; a mirroring rotation (y = 180) flips y after
        // the z angle, which keeps the shape where the sprite is drawn.
        const Vector3 right = q * Vector3::right();
        const Vector3 up = q * Vector3::up();
        const float det = right.x * up.y - right.y * up.x;
        c.frameAngle_ = std::atan2(right.y, right.x);
        c.frameScale_ = {s.x, det < 0 ? -s.y : s.y};
        c.lastRotation_ = q;
        c.lastScale_ = s;
        c.frameKnown_ = true;
    }
    const float angle = c.frameAngle_;
    const Vector2 scale = c.frameScale_;

    const bool rebuild = !c.built_ || scale != c.builtScale_ || c.offset != c.builtOffset_ || c.ShapeChanged();
    if (rebuild) {
        c.BuildShape(scale, c.shape_);
        c.builtScale_ = scale;
        c.builtOffset_ = c.offset;
        c.built_ = true;
        c.hasShape_ = !c.shape_.empty();
    }
    c.z_ = p.z;
    // Candidates are only kept for pairs with a trigger, so a collider that turns into one looks around again.
    if (c.isTrigger && !c.triggerNow_) MarkMoved(c);
    c.triggerNow_ = c.isTrigger;
    // Nor for layers that never meet, so a collider moved to another layer looks around again too.
    if (go->layer != c.layerNow_) {
        if (c.layerNow_ != -1) MarkMoved(c);
        c.layerNow_ = go->layer;
    }

    // The body is looked up again when bodies come or go or this object changes parent (not when an ancestor
    // does: that is rare enough to leave to the next body change).
    const Transform* parent = t->parent();
    if (c.bodyEpoch_ != bodyEpoch_ || c.bodyParentSeen_ != parent) {
        c.body_ = go->GetComponentInParent<Rigidbody2D>();
        c.bodyEpoch_ = bodyEpoch_;
        c.bodyParentSeen_ = parent;
    }
    Rigidbody2D* body = c.body_.Get();
    c.participating_ = c.hasShape_ && (!body || body->simulated);

    const bool moved =
        rebuild || c.proxy_ < 0 || p.x != c.lastPosition_.x || p.y != c.lastPosition_.y || angle != c.lastAngle_;
    if (!moved) return;
    ++c.pose_;
    c.lastPosition_ = p;
    c.lastAngle_ = angle;
    c.xf_.Set(b2Vec2(p.x, p.y), angle);
    if (!c.hasShape_) {
        DropProxy(c);
        c.aabb_ = b2AABB{};
        return;
    }
    b2AABB box;
    c.shape_.ComputeAABB(c.xf_, box);
    b2AABB roomy = box;
    roomy.lowerBound -= b2Vec2(kExtraMargin, kExtraMargin);
    roomy.upperBound += b2Vec2(kExtraMargin, kExtraMargin);
    if (c.proxy_ < 0) {
        c.proxy_ = tree_.CreateProxy(roomy, &c);
        MarkMoved(c);
    } else {
        const b2AABB& fat = tree_.GetFatAABB(c.proxy_);
        b2AABB huge = box;
        huge.lowerBound -= b2Vec2(kShrinkMargin, kShrinkMargin);
        huge.upperBound += b2Vec2(kShrinkMargin, kShrinkMargin);
        if (!Contains(fat, box) || !Contains(huge, fat)) {
            b2Vec2 d = box.GetCenter() - c.aabb_.GetCenter();
            if (d.LengthSquared() > kMaxPredictedDisplacement * kMaxPredictedDisplacement) d.SetZero();
            if (tree_.MoveProxy(c.proxy_, roomy, d)) MarkMoved(c);
        }
    }
    c.aabb_ = box;
}

void Physics2DWorld::SyncTransforms() {
    for (Collider2D* c : colliders_) SyncCollider(*c);
}

void Physics2DWorld::PrepareQuery() {
    if (autoSyncTransforms) SyncTransforms();
}

// ---- The step ----

Physics2DWorld::Pair Physics2DWorld::MakePair(Collider2D* x, Collider2D* y) {
    if (y->serial_ < x->serial_) std::swap(x, y);
    return {(static_cast<std::uint64_t>(x->serial_) << 32) | y->serial_, x, y};
}

bool Physics2DWorld::CanPair(const Collider2D& a, const Collider2D& b) const {
    GameObject* ga = a.gameObject();
    GameObject* gb = b.gameObject();
    if (ga == gb) return false;
    Rigidbody2D* ra = a.body_.Get();
    if (ra && ra == b.body_.Get()) return false;
    return LayersMeet(a, b);
}

bool Physics2DWorld::LayersMeet(const Collider2D& a, const Collider2D& b) const {
    const int la = ClampLayer(a.gameObject()->layer), lb = ClampLayer(b.gameObject()->layer);
    return (layerPairs_[static_cast<std::size_t>(la)] & (1u << lb)) != 0;
}

void Physics2DWorld::MarkMoved(Collider2D& c) {
    if (c.moved_) return;
    c.moved_ = true;
    moved_.push_back(&c);
}

void Physics2DWorld::DropProxy(Collider2D& c) {
    if (c.moved_) {
        std::erase(moved_, &c);
        c.moved_ = false;
    }
    if (c.proxy_ < 0) return;
    std::erase_if(candidates_, [&](const Candidate& k) { return k.pair.a == &c || k.pair.b == &c; });
    tree_.DestroyProxy(c.proxy_);
    c.proxy_ = -1;
}

struct Physics2DWorld::NeighbourQuery {
    Physics2DWorld* world;
    Collider2D* self;
    bool QueryCallback(int32 id) {
        auto* o = static_cast<Collider2D*>(world->tree_.GetUserData(id));
        if (o != self && (self->triggerNow_ || o->triggerNow_) && world->LayersMeet(*self, *o))
            world->fresh_.push_back({MakePair(self, o)});
        return true;
    }
};

void Physics2DWorld::FindPairs() {
    // 1. Proxies that were created or reinserted look for new neighbours (fat boxes that overlap), as Box2D's own
    //    broadphase does; a resting collider costs no query at all.
    fresh_.clear();
    NeighbourQuery q{this, nullptr};
    for (Collider2D* c : moved_) {
        c->moved_ = false;
        if (c->proxy_ < 0) continue;
        q.self = c;
        tree_.Query(&q, tree_.GetFatAABB(c->proxy_));
    }
    moved_.clear();
    if (!fresh_.empty()) {
        std::sort(fresh_.begin(), fresh_.end());
        const std::size_t old = candidates_.size();
        candidates_.insert(candidates_.end(), fresh_.begin(), fresh_.end());
        std::inplace_merge(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(old),
                           candidates_.end());
        candidates_.erase(std::unique(candidates_.begin(), candidates_.end(),
                                      [](const Candidate& x, const Candidate& y) { return x.pair.key == y.pair.key; }),
                          candidates_.end());
    }

    // 2. Candidates whose fat boxes parted are dropped; the rest get the tight box and the narrowphase test, which
    //    is only run again when one of the two moved since. The list is sorted by key, so the overlapping pairs come
    //    out in creation order.
    current_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        Candidate k = candidates_[i];
        const Pair& p = k.pair;
        if (!b2TestOverlap(tree_.GetFatAABB(p.a->proxy_), tree_.GetFatAABB(p.b->proxy_))) continue;
        // A pair that could not be delivered now skips the narrowphase; it is tested afresh once it could be.
        const bool deliverable =
            p.a->participating_ && p.b->participating_ && (p.a->triggerNow_ || p.b->triggerNow_) && CanPair(*p.a, *p.b);
        if (!deliverable) {
            k.tested = false;
            k.touching = false;
            candidates_[kept++] = k;
            continue;
        }
        if (!k.tested || k.poseA != p.a->pose_ || k.poseB != p.b->pose_) {
            k.touching =
                b2TestOverlap(p.a->aabb_, p.b->aabb_) && detail::Overlap(p.a->shape_, p.a->xf_, p.b->shape_, p.b->xf_);
            k.poseA = p.a->pose_;
            k.poseB = p.b->pose_;
            k.tested = true;
        }
        candidates_[kept++] = k;
        if (k.touching) current_.push_back(p);
    }
    candidates_.resize(kept);
}

void Physics2DWorld::OnFixedStep(float fixedDt) {
    if (shuttingDown_) return;
    // Bodies move first (no callbacks run here), so the lists cannot change under the loops.
    for (Rigidbody2D* b : bodies_) b->Integrate(fixedDt);
    SyncTransforms();
    FindPairs();

    for (auto& g : batch_) g.clear();
    batch_[kEndedExit].swap(queued_);
    std::size_t i = 0, j = 0;
    while (i < active_.size() || j < current_.size()) {
        if (j == current_.size() || (i < active_.size() && active_[i].key < current_[j].key)) {
            batch_[kExit].push_back(active_[i++]);
        } else if (i == active_.size() || current_[j].key < active_[i].key) {
            batch_[kEnter].push_back(current_[j++]);
        } else {
            batch_[kStay].push_back(current_[j]);
            ++i;
            ++j;
        }
    }
    active_.swap(current_);
    std::sort(batch_[kEndedExit].begin(), batch_[kEndedExit].end());
    Deliver();
}

void Physics2DWorld::OnEndOfFrame() {
    if (queued_.empty() || delivering_) return;
    // A destroyed collider is released after this phase; its Exits cannot wait for the next step.
    auto destroyed = [](const Pair& p) { return !p.a->alive() || !p.b->alive(); };
    if (std::none_of(queued_.begin(), queued_.end(), destroyed)) return;
    for (auto& g : batch_) g.clear();
    for (const Pair& p : queued_)
        if (destroyed(p)) batch_[kEndedExit].push_back(p);
    std::erase_if(queued_, destroyed);
    std::sort(batch_[kEndedExit].begin(), batch_[kEndedExit].end());
    Deliver();
}

void Physics2DWorld::OnSceneUnloading(Scene& scene) {
    if (delivering_) return;
    auto inScene = [&](const Collider2D* c) {
        if (!c->alive()) return false;
        GameObject* go = c->gameObject();
        return go && go->scene() == &scene;
    };
    auto ends = [&](const Pair& p) { return inScene(p.a) || inScene(p.b); };
    for (auto& g : batch_) g.clear();
    for (const Pair& p : queued_)
        if (ends(p)) batch_[kEndedExit].push_back(p);
    std::erase_if(queued_, ends);
    for (const Pair& p : active_)
        if (ends(p)) batch_[kEndedExit].push_back(p);
    std::erase_if(active_, ends);
    if (batch_[kEndedExit].empty()) return;
    std::sort(batch_[kEndedExit].begin(), batch_[kEndedExit].end());
    Deliver();
}

void Physics2DWorld::OnShutdown() {
    shuttingDown_ = true;
    active_.clear();
    queued_.clear();
    fresh_.clear();
    for (auto& g : batch_) g.clear();
}

void Physics2DWorld::Deliver() {
    delivering_ = true;
    for (int g = 0; g < kGroups; ++g) {
        auto& list = batch_[static_cast<std::size_t>(g)];
        // Indexed: Forget may null entries while callbacks run, but nothing is added to a batch during delivery.
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Pair p = list[k];
            if (!p.a || !p.b) continue;
            DeliverSide(static_cast<Group>(g), p.a, p.b);
            const Pair again = list[k];
            if (!again.a || !again.b) continue;
            DeliverSide(static_cast<Group>(g), p.b, p.a);
        }
        list.clear();
    }
    delivering_ = false;
}

void Physics2DWorld::DeliverSide(Group g, Collider2D* self, Collider2D* other) {
    GameObject* go = self->gameObject();
    if (!go || !go->alive()) return;
    // Snapshot: a callback may add or remove components, which rebuilds the cache on a later delivery.
    const auto& own = self->ownReceivers_.For(*go);
    receivers_.assign(own.begin(), own.end());
    if (Rigidbody2D* body = self->body_.Get())
        if (GameObject* bgo = body->gameObject(); bgo && bgo != go && bgo->alive()) {
            const auto& more = self->bodyReceivers_.For(*bgo);
            receivers_.insert(receivers_.end(), more.begin(), more.end());
        }
    void (Behaviour::*fn)(Collider2D*) = g == kEnter  ? &Behaviour::OnTriggerEnter2D
                                         : g == kStay ? &Behaviour::OnTriggerStay2D
                                                      : &Behaviour::OnTriggerExit2D;
    const char* what = EventName(g);
    // Deliveries never nest (nothing a callback can call delivers), so one buffer serves every side.
    for (const Ref<Behaviour>& r : receivers_) {
        Behaviour* b = r.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        Lifecycle::Guard(what, b->gameObject(), [&] { (b->*fn)(other); });
    }
    receivers_.clear();
}

bool Physics2DWorld::Touching(Collider2D& a, Collider2D& b) {
    if (a.world_ != this || b.world_ != this || &a == &b) return false;
    SyncCollider(a);
    SyncCollider(b);
    if (!a.participating_ || !b.participating_) return false;
    if (!b2TestOverlap(a.aabb_, b.aabb_)) return false;
    return detail::Overlap(a.shape_, a.xf_, b.shape_, b.xf_);
}

// ---- Queries ----

bool Physics2DWorld::PassesQueryFilter(const Collider2D& c, int layerMask) const {
    if (!c.participating_) return false;
    if (c.triggerNow_ && !queriesHitTriggers) return false;
    const int layer = ClampLayer(c.gameObject()->layer);
    return (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

void Physics2DWorld::SortTopmostFirst(std::vector<Collider2D*>& out) const {
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) {
        if (x->z_ != y->z_) return x->z_ < y->z_;
        return x->serial_ > y->serial_;
    });
}

struct Physics2DWorld::ShapeQuery {
    Physics2DWorld* world;
    const detail::ShapeSet* shape;  // null: a point query
    b2Transform xf;
    b2Vec2 point;
    b2AABB box;
    int mask;
    std::vector<Collider2D*>* out;
    bool QueryCallback(int32 id) {
        auto* c = static_cast<Collider2D*>(world->tree_.GetUserData(id));
        if (!world->PassesQueryFilter(*c, mask)) return true;
        if (!b2TestOverlap(box, c->aabb_)) return true;
        bool hit = shape ? detail::Overlap(*shape, xf, c->shape_, c->xf_) : c->shape_.TestPoint(c->xf_, point);
        if (hit) out->push_back(c);
        return true;
    }
};

void Physics2DWorld::OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    PrepareQuery();
    PointQuery(point, layerMask, out);
}

void Physics2DWorld::PointQuery(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    ShapeQuery q{this, nullptr, b2Transform(), ToB2(point), {}, layerMask, &out};
    q.xf.SetIdentity();
    q.box.lowerBound = q.box.upperBound = ToB2(point);
    tree_.Query(&q, q.box);
    SortTopmostFirst(out);
}

void Physics2DWorld::OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    PrepareQuery();
    if (!(radius >= 0) || !std::isfinite(radius)) return;
    if (radius == 0) {
        PointQuery(center, layerMask, out);
        return;
    }
    detail::ShapeSet s;
    s.SetCircle({0, 0}, radius);
    ShapeQuery q{this, &s, b2Transform(), {}, {}, layerMask, &out};
    q.xf.Set(ToB2(center), 0);
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !s.ComputeAABB(q.xf, q.box)) return;
    tree_.Query(&q, q.box);
    SortTopmostFirst(out);
}

void Physics2DWorld::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask,
                                   std::vector<Collider2D*>& out) {
    out.clear();
    PrepareQuery();
    const Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    if (!std::isfinite(angle) || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
    if (h.x == 0 && h.y == 0) {
        PointQuery(point, layerMask, out);
        return;
    }
    detail::ShapeSet s;
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    if (!s.AddConvex(corners, 4)) return;
    ShapeQuery q{this, &s, b2Transform(), {}, {}, layerMask, &out};
    q.xf.Set(ToB2(point), angle * Mathf::Deg2Rad);
    s.ComputeAABB(q.xf, q.box);
    tree_.Query(&q, q.box);
    SortTopmostFirst(out);
}

struct Physics2DWorld::RayQuery {
    Physics2DWorld* world;
    b2Vec2 origin;
    b2Vec2 dir;
    float length;     // of the cast segment
    float requested;  // the distance asked for (may be infinite)
    int mask;
    std::vector<RaycastHit2D>* out;
    std::vector<float>* z;
    std::vector<std::uint32_t>* serial;
    float RayCastCallback(const b2RayCastInput& input, int32 id) {
        auto* c = static_cast<Collider2D*>(world->tree_.GetUserData(id));
        if (!world->PassesQueryFilter(*c, mask)) return input.maxFraction;
        RaycastHit2D hit;
        if (world->queriesStartInColliders && c->shape_.TestPoint(c->xf_, origin)) {
            hit.point = FromB2(origin);
            hit.normal = FromB2(-dir);
            hit.distance = 0;
        } else {
            b2RayCastInput in{input.p1, input.p2, 1.0f};
            b2RayCastOutput o;
            if (!detail::RayCast(c->shape_, c->xf_, in, o)) return input.maxFraction;
            hit.distance = o.fraction * length;
            hit.point = FromB2(origin + hit.distance * dir);
            hit.normal = FromB2(o.normal);
        }
        hit.collider = c;
        hit.fraction = std::isfinite(requested) && requested > 0 ? hit.distance / requested : 0.0f;
        out->push_back(hit);
        z->push_back(c->z_);
        serial->push_back(c->serial_);
        // Keep going without clipping: RaycastAll wants every hit and Raycast sorts them for a stable winner.
        return input.maxFraction;
    }
};

void Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                std::vector<RaycastHit2D>& out) {
    out.clear();
    PrepareQuery();
    if (!(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) return;
    const float len = direction.magnitude();
    if (len < 1e-12f || distance == 0) {
        // No direction to travel: the colliders that contain the origin.
        std::vector<Collider2D*> under;
        PointQuery(origin, layerMask, under);
        const Vector2 back = len < 1e-12f ? Vector2{} : direction * (-1.0f / len);
        for (Collider2D* c : under) {
            RaycastHit2D h;
            h.collider = c;
            h.point = origin;
            h.normal = back;
            out.push_back(h);
        }
        return;
    }
    const b2Vec2 dir(direction.x / len, direction.y / len);
    // An infinite ray is cut where it leaves the box around every collider, so the segment stays well conditioned.
    bool any = false;
    b2AABB world{};
    for (Collider2D* c : colliders_) {
        if (!c->participating_) continue;
        if (!any)
            world = c->aabb_;
        else
            world.Combine(c->aabb_);
        any = true;
    }
    if (!any) return;
    float reach = 0;
    for (b2Vec2 corner : {world.lowerBound, world.upperBound, b2Vec2(world.lowerBound.x, world.upperBound.y),
                          b2Vec2(world.upperBound.x, world.lowerBound.y)})
        reach = std::max(reach, (corner - ToB2(origin)).Length());
    const float length = std::min(distance, reach + 1.0f);
    b2RayCastInput input{ToB2(origin), ToB2(origin) + length * dir, 1.0f};
    std::vector<float> z;
    std::vector<std::uint32_t> serial;
    std::vector<RaycastHit2D> hits;
    RayQuery q{this, ToB2(origin), dir, length, distance, layerMask, &hits, &z, &serial};
    tree_.RayCast(&q, input);
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (hits[x].distance != hits[y].distance) return hits[x].distance < hits[y].distance;
        if (z[x] != z[y]) return z[x] < z[y];
        return serial[x] > serial[y];
    });
    out.reserve(hits.size());
    for (std::size_t i : order) out.push_back(hits[i]);
}

}  // namespace engine
