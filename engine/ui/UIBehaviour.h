#pragma once
// UIBehaviour: the base of the UI controls. A control refers to parts of its own template (a scroll view's content,
// a toggle's checkmark, a button's graphic). When the template is cloned, the clone's references are moved to the
// clone's own parts in Awake: a reference to a component on this object or below it in the source is re-pointed to
// the component at the same place below the clone. References to anything outside keep their target.
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class CloneOrigin {
public:
    CloneOrigin() = default;
    CloneOrigin(const CloneOrigin& o) : source_(o.self_) {}
    CloneOrigin& operator=(const CloneOrigin& o) {
        source_ = o.self_;
        return *this;
    }

    void Attach(Component* self) { self_ = self; }
    /// The component this one was copied from, while both live and until Forget.
    Component* source() const { return source_.Get(); }
    void Forget() { source_.Reset(); }

    /// Re-points `field` from the source's part to this copy's part at the same place.
    template <class T>
    void Remap(const Component& self, Ref<T>& field) const {
        T* target = field.Get();
        Component* src = source_.Get();
        if (!target || !src || !src->gameObject() || !self.gameObject()) return;
        GameObject* targetObject = ObjectOf(target);
        std::vector<int> path;
        if (!PathBelow(src->gameObject(), targetObject, path)) return;
        GameObject* mine = Follow(self.gameObject(), path);
        if (!mine) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            field = mine;
        } else {
            int index = ComponentIndex(targetObject, target);
            const auto& comps = mine->components();
            if (index < 0 || index >= static_cast<int>(comps.size())) return;
            if (auto* t = dynamic_cast<T*>(comps[static_cast<std::size_t>(index)].get())) field = t;
        }
    }

private:
    static GameObject* ObjectOf(GameObject* go) { return go; }
    static GameObject* ObjectOf(Component* c) { return c->gameObject(); }
    static bool PathBelow(GameObject* top, GameObject* target, std::vector<int>& path);
    static GameObject* Follow(GameObject* top, const std::vector<int>& path);
    static int ComponentIndex(GameObject* go, const Object* component);

    Ref<Component> self_;
    Ref<Component> source_;
};

class UIBehaviour : public Behaviour {
public:
    void OnAttached() override { origin_.Attach(this); }
    /// Subclasses that override Awake call this first.
    void Awake() override {
        RemapClonedRefs();
        origin_.Forget();
    }

protected:
    /// Remap each field that may point into the control's own template.
    virtual void RemapClonedRefs() {}
    template <class T>
    void RemapRef(Ref<T>& field) {
        origin_.Remap(*this, field);
    }

    CloneOrigin origin_;
};

}  // namespace engine
