#pragma once
// Selectable: the base of the controls (Button, Toggle, Slider, Dropdown, InputField). A control reacts only while
// it is interactable and every CanvasGroup above it allows interaction. Its target graphic is tinted by state
// (normal, pressed, disabled) through the graphic's canvas renderer colour, not its own colour.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    /// The graphic the state tint goes to; the object's own graphic when left null.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    /// interactable, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const { return pointerDown_; }
    bool IsSelected() const { return selected_; }
    /// Makes this the EventSystem's selected object.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

    /// Tints the target graphic for the current state (the UI pass calls it every frame).
    virtual void UpdateVisualState();

protected:
    void RemapClonedRefs() override;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
