#pragma once
// A door trigger of one toilet. The entry trigger in front of the door opens it for the customer who chose that
// toilet and arms the exit trigger a while later; the exit trigger opens the door for whoever leaves and then
// switches itself off. The delays are bound to the toilet block, which stays active while the exit trigger goes off
// and on, so none of them is held back by the trigger's own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace gg {

class ToiletManager;

class ToiletDoorCollider : public engine::Behaviour {
public:
    /// Toilet number.
    int index = 0;
    engine::Ref<ToiletManager> toiletManager;
    /// The trigger in front of the door (else the exit trigger).
    bool isEnter = true;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static constexpr float kEnterCloseDelay = 1.3f;
    static constexpr float kEnterArmExitDelay = 5.0f;
    static constexpr float kExitCloseDelay = 1.8f;
    static constexpr float kExitResetDelay = 2.5f;
};

}  // namespace gg
