#pragma once
// BoneFollower: keeps its object on a bone of a skeleton, every LateUpdate (after the frame's animation step).
// Placement: when the follower's object is a child of the skeleton's object its local position becomes the bone's
// skeleton-space position; otherwise its world position becomes the bone's world position through the skeleton's
// transform (a mirrored parent mirrors it too). followZPosition false keeps the follower's own z. With
// followBoneRotation the object's z rotation follows the bone's x axis as seen in the world. The bone is looked up by
// name each frame, so a skeleton rebuilt by Initialize(true) is followed without further calls.
#include <string>
#include <string_view>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class BoneFollower : public Behaviour {
public:
    Ref<SkeletonRenderer> skeletonRenderer;
    std::string boneName;
    bool followXYPosition = true;
    bool followZPosition = true;
    bool followBoneRotation = true;
    bool followLocalScale = false;
    bool initializeOnAwake = true;

    /// A skeleton renderer with a skeleton, and a bone of that name in it.
    bool valid() const { return bone() != nullptr; }
    /// The followed bone, or null.
    Bone* bone() const;
    /// Follows `name` from now on; false (the name is kept) when the skeleton has no such bone.
    bool SetBone(std::string_view name);
    /// Makes sure the skeleton exists and checks the bone; logs once when it is missing.
    void Initialize();

    void Awake() override;
    void LateUpdate() override;

private:
    bool warned_ = false;
};

}  // namespace engine
