/*
 * Keeps a toggle's state, its graphic's alpha and its group in step. Clicks and setters go through
 * Set, which may refuse, then stores and shows the value, lets the group turn the others off, and
 * reports its own change last. Toggles join the group's list when enabled and leave it when
 * disabled. The group switches the others off directly, without going back through Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers the group here; OnEnable registers it later.
    if (g && isActiveAndEnabled()) g->RegisterToggle(this);
    if (g && isOn_ && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::RemapClonedRefs() {
    Selectable::RemapClonedRefs();
    RemapRef(graphic);
    RemapRef(group_);
}

void Toggle::Awake() {
    Selectable::Awake();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    bool inGroup = g && g->isActiveAndEnabled() && IsActive();
    if (!value && inGroup && !g->allowSwitchOff) {
        // The group must keep one on: turning the only one off is refused (nothing changed, nothing to report).
        bool another = false;
        // ActiveToggles can include this toggle itself, so only a different one that is on permits
        // the change.
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // Stored before any callback runs, so listeners read the new value and a nested set to the
    // same value returns early.
    isOn_ = value;
    ShowState();
    if (value && inGroup) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* gr = graphic.Get()) gr->canvasRenderer().SetAlpha(isOn_ ? 1.0f : 0.0f);
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Set would otherwise refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.Get()) t->Set(false, sendCallback);
    allowSwitchOff = saved;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy because callbacks may enable, disable or regroup toggles, which edits
    // toggles_ during the loop.
    std::vector<Ref<Toggle>> copy = toggles_;
    for (auto& r : copy) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->ShowState();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Dead references are dropped first. A toggle already listed keeps its place, which matters
    // because the earliest one wins in EnsureValidState.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    for (auto& r : toggles_)
        if (r.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        // Not null, since dead references were erased just above and the list is not empty.
        Toggle* first = toggles_.front().Get();
        first->SetIsOn(true);
        return;
    }
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine
