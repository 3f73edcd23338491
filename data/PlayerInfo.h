#pragma once
// The player-wide values several parts read: the scene's money multiplier and the timed special vehicle.
#include "core/Singleton.h"
#include "data/SerializableVector3.h"
#include "engine/core/Ref.h"

namespace gg {

class PlayerAnimation;

class PlayerInfo : public Singleton<PlayerInfo> {
public:
    engine::Ref<PlayerAnimation> playerAnimation;
    /// The scene's money multiplier: 1 hospital, 2 hamburger restaurant, 3 factory.
    int moneyValue = 1;
    /// The player's skeleton object; its local scale is part of the player's save.
    engine::Ref<engine::GameObject> playerSkeletonObj;
    /// Where the player stands on a map that has no stored position yet.
    SerializableVector3 playerPosition;
    /// The skeletal-animation component of the player.
    engine::Ref<engine::Component> playerSkeleton;
    bool isOpenSpecialVehicle = false;
    /// Seconds of special vehicle left.
    float specialVehicleTime = 0;
    /// The animation layer to go back to when the vehicle ends.
    int beforeSpecialVehicleIndex = 0;

    /// Writes "SpecialVehicleTime" and "IsOpenSpecialVehicle".
    void SaveGlobalData();
    /// Reads them back; a vehicle whose time ran out while the player still rides it is switched off.
    void LoadGlobalData();

    /// The animation layer of the special vehicle.
    static constexpr int kSpecialVehicleLayer = 4;
};

}  // namespace gg
