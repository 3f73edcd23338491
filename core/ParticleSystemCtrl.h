#pragma once
// ParticleSystemCtrl: keeps the particle effects of its object and its children moving while the game is frozen
// (time scale 0, behind a panel or an advert), by advancing them with the real frame time; with time running they
// play on their own again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace gg {

class ParticleSystemCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> list;

    void Awake() override;
    void Update() override;

private:
    bool advancedWhileFrozen_ = false;
};

}  // namespace gg
