/*
 * Tracks whether a control may react and whether it is pressed, and shows both as a tint on its
 * target graphic. Pointer events and enabling refresh the tint at once through UpdateVisualState,
 * which asks IsInteractable anew.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/EnabledRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own object. A disabled group is passed over entirely, its
    // ignoreParentGroups included; an active one is checked itself before it can end the walk.
    for (GameObject* g = gameObject(); g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        CanvasGroup* grp = rt ? rt->uiCanvasGroup.Get() : nullptr;
        if (!grp || !grp->isActiveAndEnabled()) continue;
        if (!grp->interactable) return false;
        if (grp->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::RemapClonedRefs() {
    RemapRef(targetGraphic);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    detail::UIRegistry<Selectable>::Add(this);
    UpdateVisualState();
}

void Selectable::OnDisable() {
    detail::UIRegistry<Selectable>::Remove(this);
    pointerDown_ = false;
    // Takes the tint off, since white leaves the graphic's own colour unchanged.
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->canvasRenderer().SetColor(Color::white());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; the disabled colour outranks the pressed one below.
    pointerDown_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::UpdateVisualState() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = !IsInteractable() ? colors.disabledColor : pointerDown_ ? colors.pressedColor : colors.normalColor;
    float m = colors.colorMultiplier;
    // Clamped because a colorMultiplier above 1 can push channels out of range.
    g->canvasRenderer().SetColor(
        {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
}

}  // namespace engine
