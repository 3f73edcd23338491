#pragma once
// CounterCollider: the trigger beside a piece that shows its upgrade button after the player has stood in it for 4 s.
// The button is the first one found under the trigger's parent's parent, so a scene places the trigger two levels
// below the piece (Piece/Sub/CounterCollider).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class FurnitureManager;

class CounterCollider : public engine::Behaviour {
public:
    /// Seconds the player must stand in the trigger before the button shows.
    static constexpr float kShowAfterSeconds = 4.0f;

    engine::Ref<engine::Button> btn_Counter;
    engine::Ref<FurnitureManager> furnitureManager;
    /// The piece may be upgraded (restored from the save; set by the build and upgrade flows).
    bool isOpenCounter = false;
    /// Seconds the player has stood in the trigger.
    float time = 0;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// Hides the upgrade button and removes all its click actions.
    void CloseCounterImg();

    /// A collider of the player: its parent object carries the tag "Player".
    static bool IsPlayerCollider(const engine::Collider2D* other);
};

}  // namespace gg
