#pragma once
// CreatePanelCollider: the trigger of a build panel. It notices the player stepping on and off and paces the
// payment: nothing during the first second on the panel, then one tick about every 0.08 s, with the coin sound
// while money flows. Stays are counted per physics step, whoever stands in the trigger.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CreatePanelManager;

class CreatePanelCollider : public engine::Behaviour {
public:
    engine::Ref<CreatePanelManager> createPanel;
    /// The player is on the panel.
    bool startGiveMoney = false;
    /// The first second has passed.
    bool isTimeStart = false;
    /// Tick clock.
    float startTime = 0;
    /// Standing clock.
    float time = 0;
    bool isPlayMusic = false;
    /// The coin sound.
    engine::Ref<engine::AudioSource> audioSource;

    /// Seconds on the panel before money flows, and between ticks.
    static constexpr float kWaitTime = 1.0f;
    static constexpr float kTickTime = 0.08f;
    /// The panel's scale while the player stands on it, and the time it takes to get there.
    static constexpr float kStandScale = 1.1f;
    static constexpr float kScaleTime = 0.3f;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void AdvanceTickClock(float step);
};

}  // namespace gg
