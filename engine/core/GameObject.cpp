/*
 * Builds hierarchy nodes, attaches components to them and searches the active ones. Each new
 * object is owned by its parent's children_ or, as a root, by its scene's roots_; the pointers
 * back up are raw. Creating an object, attaching a component and switching activity all end in a
 * call to the lifecycle, after the links and flags it may look at are set. The searches go root by
 * root, depth first, and skip inactive subtrees.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    if (!transform) transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    // The transform does not pass through AddComponent, so its clone function is set here. The
    // release hands ownership of the copy to whoever calls it.
    transform->clone_ = [](const Component& src) -> Component* {
        return static_cast<const Transform&>(src).CloneTransform().release();
    };
    // Goes in ahead of components added later. The destructor pops from the back, so those can
    // still reach the transform while they are destroyed.
    go->components_.push_back(std::move(transform));
    // Without a usable parent, including one already marked destroyed, the object becomes a root
    // of the active scene.
    if (parent && parent->gameObject() && !parent->gameObject()->destroyed_) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
    } else {
        Scene& scene = SceneManager::GetActiveScene();
        go->scene_ = &scene;
        go->activeInHierarchy_ = true;
        scene.roots_.push_back(std::move(owned));
    }
    // A new rect takes its place under its parent at the next UI pass.
    if (go->transform_->isRect()) go->transform_->MarkForUiPass();
    // Comes last so that anything the lifecycle runs finds the object owned, linked and with its
    // activity set.
    Engine::Current().lifecycle().SyncTree(*go);
    return go;
}

GameObject::~GameObject() {
    // Children first, then components in reverse: a component may still look at its siblings while it goes.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    raw->OnAttached();
    // On a destroyed object the component is still stored and told it is attached, but it is not
    // synced with the lifecycle.
    if (!destroyed_) Engine::Current().lifecycle().SyncComponent(*raw);
}

void GameObject::SetActive(bool value) {
    // Setting the same value again does not reach the lifecycle, so nothing is propagated twice.
    if (activeSelf_ == value || destroyed_) return;
    activeSelf_ = value;
    Engine::Current().lifecycle().PropagateActive(*this);
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    // Only roots are given a scene, hence the climb to the top first.
    return g->scene_;
}

namespace {
GameObject* FindPath(GameObject& root, std::string_view path) {
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
template <class F>
GameObject* FirstActive(GameObject& go, F&& match) {
    // Ends the search of this whole branch, not just of this object.
    if (!go.activeInHierarchy()) return nullptr;
    if (match(go)) return &go;
    for (auto& ch : go.children())
        if (GameObject* hit = FirstActive(*ch, match)) return hit;
    return nullptr;
}
template <class F>
void AllActive(GameObject& go, F&& match, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (match(go)) out.push_back(&go);
    for (auto& ch : go.children()) AllActive(*ch, match, out);
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    auto slash = name.find('/');
    for (GameObject* root : detail::AllRoots()) {
        if (slash == std::string_view::npos) {
            if (GameObject* hit = FirstActive(*root, [&](GameObject& g) { return g.name() == name; })) return hit;
        } else {
            // For "a/b/c" the head is "a" and the rest, "b/c", is looked up below each match.
            std::string_view head = name.substr(0, slash);
            bool rooted = !head.empty();
            if (!rooted) continue;
            std::vector<GameObject*> starts;
            // The head may match at any depth, and several objects may share the name. All are
            // collected, since the rest of the path can fail under one and succeed under the next.
            AllActive(
                *root, [&](GameObject& g) { return g.name() == head; }, starts);
            // The path lookup goes through Transform::Find instead of FirstActive, so the activity
            // of the hit is checked separately.
            for (GameObject* s : starts)
                if (GameObject* hit = FindPath(*s, name.substr(slash + 1)); hit && hit->activeInHierarchy()) return hit;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* root : detail::AllRoots())
        if (GameObject* hit = FirstActive(*root, [&](GameObject& g) { return g.tag == tag; })) return hit;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // Results come in root order, with a parent ahead of its children.
    for (GameObject* root : detail::AllRoots())
        AllActive(
            *root, [&](GameObject& g) { return g.tag == tag; }, out);
    return out;
}

}  // namespace engine
