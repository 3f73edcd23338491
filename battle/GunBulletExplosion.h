#pragma once
// A bazooka shell's explosion: on the first trigger entries that find zombie bodies it hurts every body it has met,
// then switches its collider off. Every entry found in the step the collider comes on is delivered, so all the
// zombies it overlaps then are hurt. Back in its pool it is no longer critical.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace gg {

class GunBulletExplosion : public engine::Behaviour {
public:
    int equipmentID = 0;
    /// Zombie bodies met and not yet hurt.
    std::vector<engine::Ref<engine::GameObject>> objectsInRange;
    bool isCriticDamage = false;
    float realDamage = 0;
    engine::Ref<engine::AudioSource> audioSource;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;
};

}  // namespace gg
