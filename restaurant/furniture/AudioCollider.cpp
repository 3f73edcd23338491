/*
 * Plays a sound while the player is inside the trigger: entering starts it, staying restarts it if
 * needed, leaving stops it.
 */
#include "restaurant/furniture/AudioCollider.h"

#include "data/AppConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

// The tag is looked for on the collider's parent, so a collider without a parent never counts.
bool AudioCollider::IsPlayer(engine::Collider2D* other) {
    const engine::Transform* parent = other ? other->transform()->parent() : nullptr;
    return parent && parent->gameObject()->tag == "Player";
}

bool AudioCollider::MayPlay() {
    return engine::PlayerPrefs::GetInt(PlayerPrefsKeys::isOpenMusicEffect) == 1 && !AppConfig::IsLoading();
}

void AudioCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other) || !MayPlay()) return;
    if (AudioTool* sound = audioTool.Get()) sound->Play();
}

// Catches sounds being switched on, or loading ending, while the player already stands inside.
void AudioCollider::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsPlayer(other) || !MayPlay()) return;
    if (AudioTool* sound = audioTool.Get(); sound && !sound->isPlaying) sound->Play();
}

// Skips MayPlay, so leaving stops the sound even after sounds were switched off.
void AudioCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (AudioTool* sound = audioTool.Get()) sound->Stop();
}

}  // namespace gg
