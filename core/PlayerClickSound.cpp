/*
 * Looks up the audio manager at each click, not at start, so a click without one is simply silent.
 */
#include "core/PlayerClickSound.h"

#include "core/AudioManager.h"

namespace gg {

void PlayerClickSound::Start() {
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
        });
}

}  // namespace gg
