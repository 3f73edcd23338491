/*
 * Fades a sound by tweening one of two volume fields and copying it to the source on each tween
 * update. Play raises the quiet value to the full one, Stop lowers the full value to the quiet
 * one, and each first restores the end value that the other's fade has moved. Both rely on Start
 * having saved the scene's values: before it the saved pair is 0, and Play would fade towards
 * silence.
 */
#include "core/AudioTool.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace gg {

void AudioTool::Start() {
    regularMaxVolume = fadeMaxVolume;
    regularMinVolume = fadeMinVolume;
}

void AudioTool::Play() {
    fade_.Kill();
    fadeMaxVolume = regularMaxVolume;
    if (engine::AudioSource* source = audioSource.Get()) {
        source->volume = 0;
        source->Play();
    }
    fade_ = engine::DOTween::To([this] { return fadeMinVolume; }, [this](float v) { fadeMinVolume = v; }, fadeMaxVolume,
                                fadeTime)
                .SetEase(engine::Ease::Linear)
                .SetLink(gameObject())
                .OnUpdate([this] {
                    isPlaying = true;
                    if (engine::AudioSource* source = audioSource.Get()) source->volume = fadeMinVolume;
                });
}

void AudioTool::Stop() {
    fade_.Kill();
    isPlaying = false;
    // An earlier fade in has left this field near the full volume; without the reset the fade out
    // would have almost no distance to cover.
    fadeMinVolume = regularMinVolume;
    fade_ = engine::DOTween::To([this] { return fadeMaxVolume; }, [this](float v) { fadeMaxVolume = v; }, fadeMinVolume,
                                fadeTime)
                .SetEase(engine::Ease::Linear)
                .SetLink(gameObject())
                .OnUpdate([this] {
                    if (engine::AudioSource* source = audioSource.Get()) source->volume = fadeMaxVolume;
                })
                .OnComplete([this] {
                    // Runs only if the fade reaches its end; a Play in between kills the tween,
                    // and this stop with it.
                    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
                });
}

}  // namespace gg
