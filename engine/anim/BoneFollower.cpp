/*
 * Copies a bone's pose onto the follower's own Transform in LateUpdate, finding the bone again by
 * name each time instead of holding a pointer. A missing renderer, skeleton or name ends the
 * update quietly, while a name that matches no bone is logged. Initialize, SetBone and LateUpdate
 * share one flag, so that warning comes once until either of the first two clears it.
 */
#include "engine/anim/BoneFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

Bone* BoneFollower::bone() const {
    SkeletonRenderer* r = skeletonRenderer.Get();
    if (!r || !r->skeleton() || boneName.empty()) return nullptr;
    return r->skeleton()->FindBone(boneName);
}

bool BoneFollower::SetBone(std::string_view name) {
    boneName = std::string(name);
    warned_ = false;
    return valid();
}

void BoneFollower::Initialize() {
    warned_ = false;
    SkeletonRenderer* r = skeletonRenderer.Get();
    if (!r) return;
    r->Initialize(false);
    if (!boneName.empty() && !valid()) {
        Log::Warn("BoneFollower '{}': skeleton '{}' has no bone '{}'", name(), r->name(), boneName);
        // Set here as well, so the next LateUpdate does not log the same missing bone again.
        warned_ = true;
    }
}

void BoneFollower::Awake() {
    if (initializeOnAwake) Initialize();
}

void BoneFollower::LateUpdate() {
    SkeletonRenderer* r = skeletonRenderer.Get();
    if (!r || !r->skeleton() || boneName.empty()) return;
    Bone* b = r->skeleton()->FindBone(boneName);
    if (!b) {
        if (!warned_) Log::Warn("BoneFollower '{}': skeleton '{}' has no bone '{}'", name(), r->name(), boneName);
        warned_ = true;
        return;
    }
    Transform* self = transform();
    Transform* skel = r->transform();
    constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
    // As a direct child, the follower shares the bone's coordinate space, so the values go in as
    // they are. Elsewhere they must first pass through the skeleton's transform.
    if (self->parent() == skel) {
        if (followXYPosition) {
            Vector3 p = self->localPosition();
            self->SetLocalPosition({b->worldX, b->worldY, followZPosition ? 0.0f : p.z});
        }
        if (followBoneRotation) self->SetLocalRotation(Quaternion::Euler(0, 0, b->WorldRotationX()));
    } else {
        if (followXYPosition) {
            Vector3 target = skel->TransformPoint({b->worldX, b->worldY, 0});
            if (!followZPosition) target.z = self->position().z;
            self->SetPosition(target);
        }
        if (followBoneRotation) {
            // The bone's x axis carried into the world, so a mirrored skeleton gives the mirrored angle.
            const Vector3 origin = skel->TransformPoint({b->worldX, b->worldY, 0});
            const Vector3 tip = skel->TransformPoint({b->worldX + b->a, b->worldY + b->c, 0});
            // With the skeleton's object mirrored in x, a bone at 30 degrees has the axis (0.87,
            // 0.5), which becomes (-0.87, 0.5) in the world and gives 150 degrees.
            const float angle = std::atan2(tip.y - origin.y, tip.x - origin.x) * kRadToDeg;
            self->SetRotation(Quaternion::Euler(0, 0, angle));
        }
    }
    if (followLocalScale) {
        const Vector3 s = self->localScale();
        // Both bone scales are lengths, so a flipped bone still gives positive numbers here.
        self->SetLocalScale({b->WorldScaleX(), b->WorldScaleY(), s.z});
    }
}

}  // namespace engine
