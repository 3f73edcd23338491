#pragma once
// The game's audio sources and music clips: one music source and one source per sound effect, all set in the scene.
// Music tracks: 0 the restaurant, 1 the battle preparation and the opening comic, 2 a running battle.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class AudioResources : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> bgmAudio;
    std::vector<std::shared_ptr<engine::AudioClip>> bgmClips;
    engine::Ref<engine::AudioSource> sound_OnClick;
    engine::Ref<engine::AudioSource> sound_Upgrade;
    engine::Ref<engine::AudioSource> sound_Take;
    engine::Ref<engine::AudioSource> sound_Money;
    engine::Ref<engine::AudioSource> sound_CreateFurniture;

    /// The volume the click always plays at.
    static constexpr float kClickVolume = 0.3f;

    void PlayMoneySound();
    void PlayUpgradeSound();
    void PlayTakeSound();
    /// Plays the click at kClickVolume.
    void PlayClickSound();
    void PlayCreateFurnitureSound();
    /// Plays music track `index` from its start, then sets the music volume. An unknown track is logged and the
    /// music source is left as it was.
    void PlayBgm(int index, float volume);
    void StopBgm();
    /// Stops the click, upgrade, take and money sounds; the build-furniture sound plays on.
    void StopEffectSound();
};

}  // namespace gg
