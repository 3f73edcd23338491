#pragma once
// Gives the button of its own object the click sound.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class PlayerClickSound : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void Start() override;
};

}  // namespace gg
