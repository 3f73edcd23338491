#pragma once
// STAND-IN for the player's movement: the player object that the map positions move, its movement switch and its
// guidance arrow. Replace with the full class.
#include "actors/ArrowRotation.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerController : public Singleton<PlayerController> {
public:
    /// False while something else (a camera move, a panel, loading) holds the player still.
    bool canMove = true;
    engine::Ref<ArrowRotation> arrowRotation;
};

}  // namespace gg
