#include "core/ParticleSystemCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace gg {

void ParticleSystemCtrl::Awake() {
    list.clear();
    for (engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
        if (system->isActiveAndEnabled()) list.emplace_back(system);
}

void ParticleSystemCtrl::Update() {
    if (list.empty()) return;
    if (engine::Time::deltaTime() == 0) {
        // The real frame time, not the time since start-up: each frame moves the effect on by one frame.
        for (auto& system : list)
            if (engine::ParticleSystem* s = system.Get())
                s->Simulate(engine::Time::unscaledDeltaTime(), true, false, true);
        advancedWhileFrozen_ = true;
    } else if (advancedWhileFrozen_) {
        // Advancing by hand leaves an effect paused; once time runs it plays on by itself.
        for (auto& system : list)
            if (engine::ParticleSystem* s = system.Get()) s->Play(true);
        advancedWhileFrozen_ = false;
    }
}

}  // namespace gg
