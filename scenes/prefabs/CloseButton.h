#pragma once
// The close button in a panel's top right corner: a tap hides the panel with the click sound.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace gg::scenes {

engine::Button* AddCloseButton(engine::GameObject& panel);

}  // namespace gg::scenes
