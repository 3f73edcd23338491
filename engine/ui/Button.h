#pragma once
// Button: runs onClick when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// A click from code: the same checks as the pointer's.
    void Press();
};

}  // namespace engine
