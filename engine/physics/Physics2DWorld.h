#pragma once
// Physics2DWorld: the 2D world behind colliders, bodies, triggers and queries, on Box2D's collision module only
// (a b2DynamicTree broadphase and b2TestOverlap narrowphase; no b2World).
//
// Each fixed step, after FixedUpdate: bodies move; every collider takes its place from its transform; the pairs that
// overlap and have at least one trigger are found; then the callbacks are delivered, after the step, in four groups:
//   1. Exit for pairs that ended because a collider was disabled, deactivated or destroyed since the last delivery
//      (they ended before anything this step saw, so a receiver hears the old contact end before a new one starts);
//   2. Enter for pairs that began overlapping this step;
//   3. Stay for pairs that already overlapped at the previous step and still do (not on the step of the Enter);
//   4. Exit for pairs that stopped overlapping.
// Within a group pairs go in collider creation order (the older collider of the pair first, then the other one).
// Each pair calls OnTrigger*2D(other) on every enabled behaviour of each side's object, and of the object of the
// side's attached Rigidbody2D when that is a parent; the first collider's side first.
//
// Callbacks are collected before any is called: a callback that disables, deactivates or destroys a collider does
// not hold back this delivery (its Enter and Stay still arrive now); its Exit comes with the next delivery. A pair
// whose collider was destroyed cannot wait for a later step, because the collider's memory goes at the end of the
// frame: such Exits are delivered at the end of that frame (before the destroyed objects are released) if no fixed
// step came first. A scene unload ends the pairs of that scene's colliders with Exit before its objects go. A
// collider released without a chance to deliver (destroyed from inside OnDestroy) drops its Exits.
//
// Pairs never form between two colliders of one object or of one Rigidbody2D, between layers told to ignore each
// other, or with a collider of an unsimulated body. No Rigidbody2D is needed for a trigger to report.
//
// Broadphase: as in Box2D's own b2BroadPhase, only proxies that were created or reinserted into the tree (they left
// their fat box) query it, and the pairs with a trigger whose fat boxes overlap are kept as candidates from step to
// step; each step tests the candidates' tight boxes and then b2TestOverlap, and reuses the last answer while neither
// collider moved. Resting colliders cost no query and no narrowphase.
#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

class Rigidbody2D;
class Scene;

class Physics2DWorld : public EngineSystem {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    /// The world of the current engine, created on first use.
    static Physics2DWorld& Current();

    void OnFixedStep(float fixedDt) override;
    void OnEndOfFrame() override;
    void OnSceneUnloading(Scene& scene) override;
    void OnShutdown() override;

    bool autoSyncTransforms = true;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    int GetLayerCollisionMask(int layer) const;

    /// Moves every collider to where its transform is now (no callbacks).
    void SyncTransforms();

    // Queries: `out` is cleared, then filled in the order Physics2D documents.
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out);
    void OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    void OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out);
    void OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask, std::vector<Collider2D*>& out);

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    /// Pairs overlapping as of the last step.
    std::size_t activePairCount() const { return active_.size(); }
    /// Exits waiting for the next delivery.
    std::size_t pendingExitCount() const { return queued_.size(); }

    // Called by Collider2D and Rigidbody2D.
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    /// The collider's memory is going: drop every trace of it.
    void Forget(Collider2D& c);
    void Add(Rigidbody2D& b);
    void Remove(Rigidbody2D& b);
    /// Brings one collider up to date with its transform.
    void SyncCollider(Collider2D& c);
    bool Touching(Collider2D& a, Collider2D& b);

private:
    struct Pair {
        std::uint64_t key;
        Collider2D* a;  // the older collider
        Collider2D* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    /// A pair whose fat boxes overlap, with the last narrowphase answer and the poses it was computed for.
    struct Candidate {
        Pair pair;
        std::uint32_t poseA = 0;
        std::uint32_t poseB = 0;
        bool touching = false;
        bool tested = false;
        bool operator<(const Candidate& o) const { return pair.key < o.pair.key; }
    };
    enum Group { kEndedExit, kEnter, kStay, kExit, kGroups };
    struct NeighbourQuery;
    struct ShapeQuery;
    struct RayQuery;

    static Pair MakePair(Collider2D* x, Collider2D* y);
    bool CanPair(const Collider2D& a, const Collider2D& b) const;
    bool LayersMeet(const Collider2D& a, const Collider2D& b) const;
    void PrepareQuery();
    void PointQuery(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    void FindPairs();
    void MarkMoved(Collider2D& c);
    /// Takes the collider's proxy out of the tree, with its candidate pairs.
    void DropProxy(Collider2D& c);
    void EndPairsOf(Collider2D& c, bool queue);
    void Deliver();
    void DeliverSide(Group g, Collider2D* self, Collider2D* other);
    void SortTopmostFirst(std::vector<Collider2D*>& out) const;
    bool PassesQueryFilter(const Collider2D& c, int layerMask) const;

    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_;  // registered: each removes itself in OnDisable and in its destructor
    std::vector<Rigidbody2D*> bodies_;    // likewise
    std::uint32_t bodyEpoch_ = 0;         // bumps when bodies come or go, so colliders look up their body again
    std::array<std::uint32_t, 32> layerPairs_{};

    std::vector<Pair> active_;           // sorted by key: pairs overlapping as of the last step
    std::vector<Candidate> candidates_;  // sorted by key: pairs with a trigger whose fat boxes overlap
    std::vector<Collider2D*> moved_;     // proxies created or reinserted since the last step
    std::vector<Candidate> fresh_;       // scratch of FindPairs
    std::vector<Pair> current_;          // scratch of FindPairs
    std::vector<Pair> queued_;           // pairs ended by disable / destroy, waiting for delivery
    std::array<std::vector<Pair>, kGroups> batch_;
    std::vector<Ref<Behaviour>> receivers_;
    bool delivering_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
