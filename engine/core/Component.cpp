/*
 * Forwards a component's name, tag and transform to its GameObject, with fallbacks while it has
 * none. Behaviour's enabled switch and coroutines go to the current engine's lifecycle and routine
 * services.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace {
// A named constant because tag() returns a reference, which must outlive the call.
const std::string kNoTag = "Untagged";
}

// gameObject_, awoken_, live_ and started_ are left at their defaults, so a copy belongs to no
// object and begins its own lifecycle.
Component::Component(const Component& other) : Object(other), clone_(other.clone_), tickMask_(other.tickMask_) {}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}
void Component::SetName(std::string value) {
    if (gameObject_)
        gameObject_->SetName(std::move(value));
    else
        Object::SetName(std::move(value));
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
const std::string& Component::tag() const {
    return gameObject_ ? gameObject_->tag : kNoTag;
}
bool Component::CompareTag(const std::string& t) const {
    return tag() == t;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // While detached only the flag changes; GameObject::Attach syncs the component later.
    if (alive() && gameObject()) Engine::Current().lifecycle().SyncComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && alive() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::InvokeOnDisable() {
    OnDisable();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (handle) Engine::Current().routines().Stop(handle.id());
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().routines().StopAll(this);
}

}  // namespace engine
