/*
 * Maintains the object tree and derives world placement from local values on demand. A world read
 * climbs through EnsureWorld to the nearest ancestor with kept values and fills them in on the way
 * back, while a change runs WorldChanged down the tree to drop them. World setters convert through
 * the parent and store only local values. Reordering and reparenting move the owning pointer
 * between lists, so an object sits in one list at a time.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
float SafeDiv(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}
}  // namespace

// The kept world values, their version and uiMarks are left at their defaults, so a copy starts
// with no UI marks even if its source had some.
Transform::Transform(const Transform& other)
    : Component(other),
      isRect_(other.isRect_),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// This only raises a flag; the version is counted when EnsureWorld next derives the values. Ten
// moves between two reads therefore add one to worldVersion_, not ten.
void Transform::WorldChanged() {
    worldKept_ = false;
    worldStale_ = true;
    GameObject* go = gameObject();
    if (!go) return;
    for (auto& ch : go->children_)
        if (Transform* t = ch->transform_; t && t->worldKept_) t->WorldChanged();
}

void Transform::MarkForUiPass() {
    uiMarks |= kUiSelf;
    PropagateUiMarks();
}

void Transform::PropagateUiMarks() {
    for (GameObject* g = gameObject() ? gameObject()->parent_ : nullptr; g; g = g->parent_) {
        Transform* t = g->transform_;
        // The walk that set kUiBelow here also went on to the ancestors, so climbing further would
        // add nothing. Code that clears the mark must not leave it set below a cleared ancestor,
        // or later marks would stop here and not reach the top.
        if (!t || (t->uiMarks & kUiBelow)) break;
        t->uiMarks |= kUiBelow;
    }
}

bool Transform::EnsureWorld() const {
    if (worldKept_) return true;
    GameObject* go = gameObject();
    // Nothing is stored for a destroyed object, and false passes down to the descendants that
    // asked. The world getters then compute their answer by walking the parents without keeping
    // it.
    if (!go || go->destroyed_) return false;
    if (Transform* p = parent()) {
        if (!p->EnsureWorld()) return false;
        // Scale applies first, then rotation, then the offset: local x 3 under an unrotated parent
        // at x 10 with scale 2 lands at 16.
        worldPosition_ = p->worldPosition_ + p->worldRotation_ * Vector3::Scale(p->worldScale_, localPosition_);
        worldRotation_ = p->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(p->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldKept_ = true;
    if (worldStale_) {
        ++worldVersion_;
        worldStale_ = false;
    }
    return true;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent_ : nullptr;
    return p ? p->transform() : nullptr;
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (!gameObject() || index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: {} of {}", index, childCount());
        return nullptr;
    }
    return gameObject()->children_[static_cast<std::size_t>(index)]->transform();
}

// Each name is matched against direct children, and the first match in sibling order is final.
// With two children named "a", "a/b" looks only inside the first, even if just the second has a
// "b". An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& ch : cur->gameObject()->children_)
            if (ch->name() == head) {
                next = ch->transform();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// An object counts as a child of itself, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

// The list whose unique_ptr owns the object: the parent's children, or the scene's roots. An
// object with neither gets a shared list that must stay empty, so callers have to handle not
// finding the object in it.
std::vector<std::unique_ptr<GameObject>>& Transform::Container(GameObject* go) {
    if (go->parent_) return go->parent_->children_;
    Scene* scene = go->scene();
    static std::vector<std::unique_ptr<GameObject>> none;
    return scene ? scene->roots_ : none;
}

int Transform::GetSiblingIndex() const {
    auto& c = Container(gameObject());
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& c = Container(gameObject());
    int from = GetSiblingIndex();
    // GetSiblingIndex answers 0 both for the first place and for an object it did not find, so the
    // slot is checked before its pointer is moved out.
    if (c.empty() || c[static_cast<std::size_t>(from)].get() != gameObject()) return;
    // The index is the final place, counted after the removal: moving A to 2 in A, B, C, D gives
    // B, C, A, D. Clamping lets SetAsLastSibling pass a huge number.
    int to = std::clamp(index, 0, static_cast<int>(c.size()) - 1);
    auto owned = std::move(c[static_cast<std::size_t>(from)]);
    c.erase(c.begin() + from);
    c.insert(c.begin() + to, std::move(owned));
    detail::NoteMove(*gameObject());
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || go->destroyed_) return;
    if (newParent == parent()) return;
    if (newParent && newParent->gameObject() && newParent->gameObject()->destroyed_) {
        // A destroyed parent frees its children at the end of the frame without their callbacks.
        Log::Warn("SetParent refused: {} cannot join {}, which is destroyed", go->name(),
                  newParent->gameObject()->name());
        return;
    }
    // Without this check the tree would form a loop, and walks up the parents would not end.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: {} cannot become a child of its own descendant {}", go->name(),
                   newParent->gameObject()->name());
        return;
    }
    // These must be read while the old parent is still linked, because they are derived through
    // it.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    Scene* oldScene = go->scene();

    auto& from = Container(go);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == go; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    if (newParent) {
        go->parent_ = newParent->gameObject();
        go->scene_ = nullptr;
        newParent->gameObject()->children_.push_back(std::move(owned));
    } else {
        go->parent_ = nullptr;
        go->scene_ = oldScene;
        if (oldScene) oldScene->roots_.push_back(std::move(owned));
    }
    // With worldPositionStays false no local value changes, so no setter would drop the world
    // values derived under the old parent.
    WorldChanged();
    detail::NoteMove(*go);
    // A rect under a new parent is reconciled against it at the next UI pass.
    if (isRect_)
        ParentChanged();
    else if (uiMarks)
        PropagateUiMarks();

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // Dividing by the parent's scale restores the world scale: 6 under a parent of scale 2 is
        // stored as 3. An axis where the parent's scale is 0 gets 0.
        SetLocalScale({SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)});
    }
    // This comes last, so activation works from the new parent link and the final placement.
    Engine::Current().lifecycle().PropagateActive(*go);
}

Vector3 Transform::position() const {
    if (EnsureWorld()) return worldPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (EnsureWorld()) return worldRotation_;
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* p = parent();
    // Removes the parent's turn from the wanted one: for 120 degrees in the world under a parent
    // at 90 about the same axis, 30 is stored.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    if (EnsureWorld()) return worldScale_;
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. World x 16 seen from an
// unrotated object at x 10 with scale 2 gives 3.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 d = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

}  // namespace engine
