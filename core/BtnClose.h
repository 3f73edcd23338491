#pragma once
// BtnClose: a panel's close button; a tap hides the button's parent (the panel) with the click sound.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class BtnClose : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn_Close;

    void Awake() override;
    void Start() override;
    void Close();
};

}  // namespace gg
