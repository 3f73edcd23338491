/*
 * Deals the damage that GunBullet has stored in the explosion to the zombie bodies its collider
 * meets, then disables the collider until GunBullet enables it for the next use.
 */
#include "battle/GunBulletExplosion.h"

#include <algorithm>

#include "battle/Zombie.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"

namespace gg {

void GunBulletExplosion::OnTriggerEnter2D(engine::Collider2D* other) {
    const AudioManager* audio = AudioManager::Instance();
    // With no audio manager the sound counts as switched on.
    if (!audio || audio->isOpenSoundEffects)
        if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    if (!other) return;
    engine::GameObject* body = other->gameObject();
    if (body->CompareTag("Zombie") &&
        std::none_of(objectsInRange.begin(), objectsInRange.end(),
                     [body](const engine::Ref<engine::GameObject>& r) { return r.Get() == body; }))
        objectsInRange.emplace_back(body);
    if (objectsInRange.empty()) return;
    // The loop runs over a copy because it erases from the list as it goes, which would invalidate
    // the iterators. A body destroyed meanwhile yields null and is dropped unhurt.
    const std::vector<engine::Ref<engine::GameObject>> met = objectsInRange;
    for (const auto& ref : met) {
        engine::GameObject* obj = ref.Get();
        if (obj)
            if (Zombie* zombie = obj->GetComponentInParent<Zombie>())
                zombie->Hurt(equipmentID, isCriticDamage, realDamage);
        std::erase_if(objectsInRange, [obj](const engine::Ref<engine::GameObject>& r) { return r.Get() == obj; });
    }
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void GunBulletExplosion::OnDisable() {
    // GunBullet sets this flag for a critical hit but does not clear it for a normal one, so the
    // reset has to happen here.
    isCriticDamage = false;
}

}  // namespace gg
