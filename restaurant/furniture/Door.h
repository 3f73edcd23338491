#pragma once
// The restaurant's entrance door, a levelled piece the first build panel creates; the fire effect is lit by its
// creation. Its sliding wings are moved by the DoorAnim on its trigger.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class Door : public FurnitureManager {
public:
    bool isAutoDoor = false;
    engine::Ref<engine::GameObject> leftDoor;
    engine::Ref<engine::GameObject> rightDoor;
    engine::Ref<engine::GameObject> fire;

    /// Just built: the creation punch and the level-1 values.
    void Start() override;
};

}  // namespace gg
