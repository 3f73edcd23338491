#pragma once
// A looping sound that fades in and out, for furniture that hums while the player is near. `fadeMinVolume` and
// `fadeMaxVolume` are set in the scene as the quiet and the full volume and are then the two animated values;
// `regularMinVolume` and `regularMaxVolume` keep the scene's values from the first frame.
//
// A fade in and a fade out never run together: each kills the other's tween first, so a Play during a fade out is
// not cut short when the fade out would have ended.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace gg {

class AudioTool : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    /// Seconds of one fade.
    float fadeTime = 1;
    float fadeMinVolume = 0;
    float fadeMaxVolume = 1;
    float regularMaxVolume = 0;
    float regularMinVolume = 0;
    bool isPlaying = false;

    void Start() override;
    /// Starts the source at volume 0 and fades it up to the full volume over `fadeTime`.
    void Play();
    /// Fades from the current full value down to the quiet volume over `fadeTime`, then stops the source.
    void Stop();

private:
    engine::Tween fade_;
};

}  // namespace gg
