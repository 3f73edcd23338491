#pragma once
// The entrance door's sliding wings: they open while anything tagged "DoorCollider" stands in the door's trigger and
// close when the last one has gone. One that is destroyed or switched off inside counts as gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace gg {

class DoorAnim : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> leftDoor;
    engine::Ref<engine::GameObject> rightDoor;
    float leftDoorMovedX = -1.12f;
    float rightDoorMovedX = 1.12f;
    float leftDoorInitialX = -0.37f;
    float rightDoorInitialX = 0.37f;
    /// What stands in the door's trigger.
    std::vector<engine::Ref<engine::GameObject>> Objects;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static constexpr float kMoveSeconds = 0.25f;

private:
    void Move(float leftX, float rightX);
};

}  // namespace gg
