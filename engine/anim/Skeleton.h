#pragma once
// Skeleton: one character's live pose, made from SkeletonData. Bones keep a local transform (setup pose unless code
// moves them) and a world transform in skeleton space, recomputed by UpdateWorldTransform (the animation system calls
// it every frame; Initialize calls it once). Skeleton space is the owning object's local space: Bone::GetWorldPosition
// turns it into world space through that object's Transform.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

    const BoneData& Data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* Parent() const { return parent_; }

    // Local transform, relative to the parent (degrees for rotation).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform in skeleton space: the 2x2 matrix [a b; c d] and the position.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    /// Degrees of the bone's x axis in skeleton space.
    float WorldRotationX() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
    /// The bone's origin in world space, through the skeleton's transform.
    Vector3 GetWorldPosition(const Transform& skeletonTransform) const;
    void SetToSetupPose();

private:
    friend class Skeleton;
    void UpdateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY);
    const BoneData* data_;
    Bone* parent_;
};

class Slot {
public:
    Slot(const SlotData& data, Bone* bone) : data_(&data), bone_(bone) { SetToSetupPose(); }
    const SlotData& Data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* GetBone() const { return bone_; }

    std::string attachmentName;
    Color color = Color::white();
    void SetToSetupPose();

private:
    const SlotData* data_;
    Bone* bone_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// The skin in use ("default" until another is set).
    const std::string& Skin() const { return skin_; }
    int skinIndex() const;
    /// False (and a warning) for a skin the data does not have; the current skin stays.
    bool SetSkin(std::string_view name);
    bool SetSkin(int index);

    void SetBonesToSetupPose();
    /// Slot attachments and colours back to the setup pose.
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void UpdateWorldTransform();

    /// Tint of the whole skeleton (white is no tint).
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    // Placement of the root in skeleton space; a negative scale flips.
    float X = 0, Y = 0, ScaleX = 1, ScaleY = 1;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::string skin_ = "default";
    Color color_ = Color::white();
};

}  // namespace engine
