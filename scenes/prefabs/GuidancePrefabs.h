#pragma once
// The player's guidance arrow and compass.
#include "engine/core/GameObject.h"

namespace gg {

class ArrowRotation;

/// An ArrowRotation on a child of `player`, circling the player, with its arrow and its compass needle.
ArrowRotation* BuildGuidanceArrow(engine::GameObject& player);

}  // namespace gg
