#pragma once
// A volume control for one audio source, meant for a volume slider. Nothing in the game calls it yet.
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace gg::Assets::Scripts {

class AudioManager : public Singleton<AudioManager> {
public:
    engine::Ref<engine::AudioSource> source;

    /// The source's volume becomes `sliderValue`.
    void SetLevel(float sliderValue) {
        if (engine::AudioSource* s = source.Get()) s->volume = sliderValue;
    }
};

}  // namespace gg::Assets::Scripts
