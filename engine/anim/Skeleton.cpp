/*
 * Builds live bones and slots from shared skeleton data and turns local bone transforms into
 * skeleton-space matrices. Changes to a bone's local fields or to the skeleton's placement show in
 * the world fields only after UpdateWorldTransform. Bones and slots point into the data and into
 * the bone vector, so the skeleton holds on to the data and the vector must not grow once built.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY) {
    const float r = rotation * kDegToRad;
    const float la = std::cos(r) * scaleX, lb = -std::sin(r) * scaleY;
    const float lc = std::sin(r) * scaleX, ld = std::cos(r) * scaleY;
    // Only a bone without a parent takes the skeleton's placement; the others inherit it through
    // their parent's matrix, so applying it again would double it.
    if (!parent_) {
        a = la * skeletonScaleX;
        b = lb * skeletonScaleX;
        c = lc * skeletonScaleY;
        d = ld * skeletonScaleY;
        worldX = x * skeletonScaleX + skeletonX;
        worldY = y * skeletonScaleY + skeletonY;
        return;
    }
    const Bone& p = *parent_;
    // Parent matrix times local position: under a parent at (10, 0) turned 90 degrees (a 0, b -1,
    // c 1, d 0), a child at x 5, y 0 lands at (10, 5).
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;
    a = p.a * la + p.b * lc;
    b = p.a * lb + p.b * ld;
    c = p.c * la + p.d * lc;
    d = p.c * lb + p.d * ld;
}

float Bone::WorldRotationX() const {
    return std::atan2(c, a) * kRadToDeg;
}
float Bone::WorldScaleX() const {
    // The length of the matrix's x column, never negative: a mirrored bone shows its flip in the
    // rotation, not in this value.
    return std::sqrt(a * a + c * c);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b * b + d * d);
}

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    return skeletonTransform.TransformPoint({worldX, worldY, 0});
}

void Slot::SetToSetupPose() {
    attachmentName = data_->attachmentName;
    color = Color::white();
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Null data becomes an empty set, so the other methods can use data_ without a check.
    if (!data_) data_ = std::make_shared<const SkeletonData>();
    bones_.reserve(data_->bones.size());  // bones point at their parents: no reallocation after this
    for (const auto& bd : data_->bones) {
        // Compares with the bones built so far: a parent must come earlier, and an index of the
        // bone itself or a later one gives a bone without a parent.
        Bone* parent = bd.parent >= 0 && bd.parent < static_cast<int>(bones_.size()) ? &bones_[bd.parent] : nullptr;
        bones_.emplace_back(bd, parent);
    }
    if (bones_.empty()) {
        // Static because the bone keeps a pointer to its data, which must outlive the constructor.
        static const BoneData kRoot{"root"};
        bones_.emplace_back(kRoot, nullptr);
    }
    slots_.reserve(data_->slots.size());
    for (const auto& sd : data_->slots) {
        const auto bone =
            static_cast<std::size_t>(sd.bone >= 0 && sd.bone < static_cast<int>(bones_.size()) ? sd.bone : 0);
        slots_.emplace_back(sd, &bones_[bone]);
    }
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name() == name) return &s;
    return nullptr;
}

int Skeleton::skinIndex() const {
    return data_->FindSkinIndex(skin_);
}

bool Skeleton::SetSkin(std::string_view name) {
    if (data_->FindSkinIndex(name) < 0) {
        Log::Warn("Skeleton '{}': skin not found: {}", data_->name, name);
        return false;
    }
    skin_ = std::string(name);
    return true;
}

bool Skeleton::SetSkin(int index) {
    if (index < 0 || index >= static_cast<int>(data_->skins.size())) {
        Log::Warn("Skeleton '{}': no skin at index {} ({} skins)", data_->name, index, data_->skins.size());
        return false;
    }
    skin_ = data_->skins[static_cast<std::size_t>(index)];
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // One pass in list order is enough, since each parent stands before its children and is
    // already up to date when they read it.
    for (auto& b : bones_) b.UpdateWorldTransform(X, Y, ScaleX, ScaleY);
}

}  // namespace engine
