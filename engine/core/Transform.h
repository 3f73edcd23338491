#pragma once
// Transform: place in the hierarchy and in the world. Local values are stored; world values are derived by walking
// the parents (position = parent.position + parent.rotation * (parent.lossyScale * local)). A zero scale on any axis
// is allowed (flat sprites use z = 0): world-to-local conversion leaves that axis at 0 instead of dividing by it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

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
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }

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
    void Rotate(const Vector3& euler) { localRotation_ = localRotation_ * Quaternion::Euler(euler); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    /// A new Transform of the same kind (RectTransform overrides it).
    virtual std::unique_ptr<Transform> CloneTransform() const { return std::make_unique<Transform>(*this); }

private:
    static std::vector<std::unique_ptr<GameObject>>& Container(GameObject* go);
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
