#pragma once
// Toggle: an on/off switch. onValueChanged runs only when the value changes (by a click or SetIsOn), never for a
// set to the value it already has. In a ToggleGroup, turning one on turns the others off (each reporting its own
// change), and turning the only one off is refused unless the group allows it.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown when on, hidden when off (through its canvas renderer alpha).
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    /// Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();
    void RemapClonedRefs() override;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
