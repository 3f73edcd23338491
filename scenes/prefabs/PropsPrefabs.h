#pragma once
// The random props of a restaurant: the "Props" template the pool hands out, the hand-placed free props, and the
// spawner and panel manager with their floor areas, panel and HUD countdown buttons.
#include "engine/core/GameObject.h"

namespace gg {

/// Registers the "Props" template: an icon, its floor text and a trigger the player stands on.
void RegisterPropsPrefabs();
/// Puts the spawner and the props panel manager on `registry`, with the floor areas, the panel, the countdown
/// buttons and the three effect timers; makes `freeProps` the hand-placed free props.
void BuildRandomProps(engine::GameObject& registry, engine::GameObject& freeProps);

}  // namespace gg
