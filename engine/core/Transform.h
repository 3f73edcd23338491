#pragma once
// Transform: place in the hierarchy and in the world. Local values are stored; world values are derived by walking
// the parents (position = parent.position + parent.rotation * (parent.lossyScale * local)). A zero scale on any axis
// is allowed (flat sprites use z = 0): world-to-local conversion leaves that axis at 0 instead of dividing by it.
//
// The world values are kept once derived, until a local value of the object or of an ancestor changes or the object
// changes parent (the change marks the object and its descendants). They are the same numbers the walk gives, in the
// same order of operations, so keeping them never changes a result. A destroyed object keeps nothing: its tree is
// being taken apart.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform : public Component {
public:
    Transform() = default;
    /// A copy takes the local values; its world values are derived afresh under its own parent.
    Transform(const Transform& other);

    // Hierarchy.
    Transform* parent() const;
    /// worldPositionStays keeps the world position, rotation and scale; false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    /// A child by name, or by a "a/b/c" path of names; null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    // Local values.
    const Vector3& localPosition() const { return localPosition_; }
    // Setting the value an object already holds (bit for bit) changes nothing, so it forgets no kept world values
    // and marks nothing for the UI pass: canvases and followers set the same place every frame.
    void SetLocalPosition(const Vector3& p) {
        if (SameBits(localPosition_, p)) return;
        localPosition_ = p;
        Moved();
        if (isRect_) MarkForUiPass();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        if (SameBits(localRotation_, q)) return;
        localRotation_ = q;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (SameBits(localScale_, s)) return;
        localScale_ = s;
        Moved();
    }

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    /// A new Transform of the same kind (RectTransform overrides it).
    virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

    /// Forgets the kept world values of this object and its descendants (for the hierarchy code, after it changes
    /// an object's parent link directly).
    void WorldChanged();

    /// A RectTransform (checked without a cast).
    bool isRect() const { return isRect_; }
    // The UI pass's marks: this rect may be out of step with its parent's rect (kUiSelf), or something below this
    // object may be (kUiBelow, set on every ancestor of a marked rect). Marks may be stale; they are never missing.
    enum UiMark : std::uint8_t { kUiSelf = 1, kUiBelow = 2 };
    std::uint8_t uiMarks = 0;
    /// Marks this object for the UI pass (and its parents as having something below).
    void MarkForUiPass();
    /// Marks the parents as having something below (after this object joined them with marks of its own).
    void PropagateUiMarks();
    /// Counts the changes to this object's world values that were seen: equal counts mean the same place, rotation
    /// and scale (a reader keeps the count it saw and compares).
    std::uint32_t worldVersion() const { return EnsureWorld() ? worldVersion_ : ++worldVersion_; }

protected:
    /// A RectTransform's hook for a new parent: its rect may now differ, and so may its children's.
    virtual void ParentChanged() {}
    bool isRect_ = false;

private:
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        static_assert(sizeof(T) == sizeof(float) * (std::is_same_v<T, Quaternion> ? 4 : 3), "no padding to compare");
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    static std::vector<std::unique_ptr<GameObject>>& Container(GameObject* go);
    void Moved() {
        if (worldKept_) WorldChanged();
    }
    /// Derives and keeps the world values (the parents' first); false when the object keeps none (destroyed).
    bool EnsureWorld() const;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // Kept world values; a kept object's parent keeps its own, so marking stops at an object that keeps none.
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_{1, 1, 1};
    mutable bool worldKept_ = false;
    mutable bool worldStale_ = true;  // changed since worldVersion_ was last counted
    mutable std::uint32_t worldVersion_ = 0;
};

}  // namespace engine
