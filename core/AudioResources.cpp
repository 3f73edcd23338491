/*
 * Starts and stops the scene's audio sources; a source that is not set is skipped silently, while
 * a bad music track is logged. Music shares one source whose clip is swapped, so a new track
 * replaces the one before it, whereas each effect has its own source and can overlap the others.
 */
#include "core/AudioResources.h"

#include "engine/platform/Log.h"

namespace gg {

namespace {
void PlaySource(engine::AudioSource* source) {
    if (source) source->Play();
}
void StopSource(engine::AudioSource* source) {
    if (source) source->Stop();
}
}  // namespace

void AudioResources::PlayMoneySound() {
    PlaySource(sound_Money);
}

void AudioResources::PlayUpgradeSound() {
    PlaySource(sound_Upgrade);
}

void AudioResources::PlayTakeSound() {
    PlaySource(sound_Take);
}

void AudioResources::PlayClickSound() {
    if (engine::AudioSource* click = sound_OnClick.Get()) {
        click->volume = kClickVolume;
        click->Play();
    }
}

void AudioResources::PlayCreateFurnitureSound() {
    PlaySource(sound_CreateFurniture);
}

void AudioResources::PlayBgm(int index, float volume) {
    engine::AudioSource* music = bgmAudio.Get();
    if (!music) return;
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    // With 3 clips, indexes 0 to 2 pass, provided the slot holds a clip.
    if (index < 0 || static_cast<std::size_t>(index) >= bgmClips.size() || !bgmClips[index]) {
        engine::Log::Error("audio: no music track {} ({} tracks)", index, bgmClips.size());
        return;
    }
    music->clip = bgmClips[static_cast<std::size_t>(index)];
    music->Play();
    music->volume = volume;
}

void AudioResources::StopBgm() {
    StopSource(bgmAudio);
}

void AudioResources::StopEffectSound() {
    StopSource(sound_OnClick);
    StopSource(sound_Upgrade);
    StopSource(sound_Take);
    StopSource(sound_Money);
}

}  // namespace gg
