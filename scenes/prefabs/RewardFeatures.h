#pragma once
// The reward features' panels on the HUD, built by code: the star pass with its three columns and their cell and
// separator templates.
#include "engine/core/GameObject.h"

namespace gg {
class StarPassManager;
}  // namespace gg

namespace gg::scenes {

/// Fills the hidden star-pass panel object with its ladder, buttons and hints; the manager goes on the panel.
StarPassManager* BuildStarPassPanel(engine::GameObject* passPanel);

}  // namespace gg::scenes
