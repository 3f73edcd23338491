/*
 * Plays music, sounds and voice lines for game code through sources that one host object per
 * engine owns. The static functions fetch the host from the current engine, check the channel's
 * switch, look the clip up by name, then set up a source and play it. Sources are made on first
 * need under a root object, and the handles to them are dropped when that root has to be made
 * again. Handlers on the settings carry later changes over to sources that already exist, using
 * the scale remembered from the last play call.
 */
#include "engine/audio/AudioKit.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {

// More sounds than this at once take over the source that has played longest.
constexpr std::size_t kMaxSoundSources = 24;

class AudioKitHost final : public EngineSystem {
public:
    // The handlers capture this, which holds because the events they hang on are members of the
    // same object. Only music comes back when its switch is turned on; sounds and voice stay
    // stopped.
    AudioKitHost() {
        settings.IsMusicOn.Changed.Subscribe([this](bool on) {
            if (!on) {
                if (AudioSource* m = music.Get()) m->Stop();
            } else if (!musicName.empty()) {
                StartMusic();
            }
        });
        settings.MusicVolume.Changed.Subscribe([this](float) { ApplyMusicVolume(); });
        settings.IsSoundOn.Changed.Subscribe([this](bool on) {
            if (!on) StopSounds();
        });
        settings.SoundVolume.Changed.Subscribe([this](float v) {
            for (auto& s : sounds)
                if (AudioSource* src = s.source.Get()) src->volume = v * s.scale;
        });
        settings.IsVoiceOn.Changed.Subscribe([this](bool on) {
            if (!on)
                if (AudioSource* src = voice.Get()) src->Stop();
        });
        settings.VoiceVolume.Changed.Subscribe([this](float v) {
            if (AudioSource* src = voice.Get()) src->volume = v * voiceScale;
        });
    }

    // Callers run Root() before this, so creating the child cannot clear the handles they are
    // about to fill. With playOnAwake off, enabling the object again does not replay the last
    // clip.
    AudioSource* NewSource(const char* name) {
        GameObject* go = GameObject::Create(name, Root()->transform());
        AudioSource* src = go->AddComponent<AudioSource>();
        src->playOnAwake = false;
        return src;
    }

    // When the root is gone its child sources are taken as gone too, so all handles are reset and
    // get filled again on demand.
    GameObject* Root() {
        if (GameObject* r = root.Get()) return r;
        GameObject* r = GameObject::Create("[AudioKit]");
        DontDestroyOnLoad(r);
        root = r;
        music = nullptr;
        voice = nullptr;
        sounds.clear();
        return r;
    }

    AudioSource* Music() {
        // Must come before the test below, since rebuilding the root resets the music handle.
        Root();
        if (!music) music = NewSource("Music");
        return music.Get();
    }

    AudioSource* Voice() {
        Root();
        if (!voice) voice = NewSource("Voice");
        return voice.Get();
    }

    void ApplyMusicVolume() {
        if (AudioSource* m = music.Get()) m->volume = settings.MusicVolume.Value() * musicScale;
    }

    // The clip is looked up before the source is touched, so a name without a clip leaves the
    // source as it was.
    void StartMusic() {
        auto clip = AudioClips::Get(musicName);
        if (!clip) return;
        AudioSource* m = Music();
        m->clip = clip;
        m->loop = musicLoop;
        ApplyMusicVolume();
        m->Play();
    }

    void StopSounds() {
        for (auto& s : sounds)
            if (AudioSource* src = s.source.Get()) src->Stop();
    }

    // Picks a source in three steps: one that is not playing, else a new one while there are fewer
    // than kMaxSoundSources, else the one started longest ago, which is cut off.
    AudioSource* FreeSoundSource() {
        Root();
        // Entries whose source was destroyed go first, because the code below uses the handles
        // without a null test.
        std::erase_if(sounds, [](const Sound& s) { return !s.source; });
        for (auto& s : sounds)
            if (!s.source->isPlaying()) return Touch(s);
        if (sounds.size() < kMaxSoundSources) {
            sounds.push_back({NewSource("Sound"), 1.0f, 0});
            return Touch(sounds.back());
        }
        // Stamps only grow, so the smallest marks the earliest start: of 7, 9 and 12, the source
        // stamped 7 is taken.
        auto oldest = std::min_element(sounds.begin(), sounds.end(),
                                       [](const Sound& a, const Sound& b) { return a.started < b.started; });
        oldest->source->Stop();
        return Touch(*oldest);
    }

    // scale keeps the factor given when playing, so a new channel volume can be applied without it
    // building up: 0.5 with a scale of 0.8 gives 0.4. started is a serial number, not a time.
    struct Sound {
        Ref<AudioSource> source;
        float scale;
        std::uint64_t started;
    };
    AudioSource* Touch(Sound& s) {
        s.started = ++startCounter;
        return s.source.Get();
    }

    AudioKitSettings settings;
    Ref<GameObject> root;
    Ref<AudioSource> music;
    Ref<AudioSource> voice;
    std::vector<Sound> sounds;
    // Empty means that no track is wanted, which keeps the music switch from starting anything.
    std::string musicName;
    bool musicLoop = true;
    float musicScale = 1;
    float voiceScale = 1;
    std::uint64_t startCounter = 0;
};

AudioKitHost& Host() {
    return Engine::Current().System<AudioKitHost>();
}

}  // namespace

AudioKitSettings& AudioKit::Settings() {
    return Host().settings;
}

void AudioKit::PlayMusic(std::string_view name, bool loop, float volumeScale) {
    AudioKitHost& h = Host();
    // The copy is made before the assignment, so name may be a view of this very string, as when a
    // caller passes musicName() back in.
    h.musicName = std::string(name);
    h.musicLoop = loop;
    h.musicScale = volumeScale;
    if (!h.settings.IsMusicOn.Value()) return;  // remembered; plays when music is switched on
    h.StartMusic();
}

void AudioKit::StopMusic() {
    AudioKitHost& h = Host();
    // Clearing the name keeps a later switch-on from bringing the track back.
    h.musicName.clear();
    if (AudioSource* m = h.music.Get()) m->Stop();
}

void AudioKit::PauseMusic() {
    if (AudioSource* m = Host().music.Get()) m->Pause();
}

void AudioKit::ResumeMusic() {
    if (AudioSource* m = Host().music.Get()) m->UnPause();
}

const std::string& AudioKit::musicName() {
    return Host().musicName;
}

// With the switch off the request is dropped, not remembered as it is for music.
void AudioKit::PlaySound(std::string_view name, float volumeScale) {
    AudioKitHost& h = Host();
    if (!h.settings.IsSoundOn.Value()) return;
    auto clip = AudioClips::Get(name);
    if (!clip) return;
    AudioSource* src = h.FreeSoundSource();
    // A reused source still has the scale of its previous sound; a later volume change would use
    // that old value without this update.
    for (auto& s : h.sounds)
        if (s.source.Get() == src) s.scale = volumeScale;
    // Clip, loop and volume are set before Play because the voice is started with the values they
    // have at that moment.
    src->clip = clip;
    src->loop = false;
    src->volume = h.settings.SoundVolume.Value() * volumeScale;
    src->Play();
}

void AudioKit::StopAllSound() {
    Host().StopSounds();
}

void AudioKit::PlayVoice(std::string_view name, bool loop, float volumeScale) {
    AudioKitHost& h = Host();
    if (!h.settings.IsVoiceOn.Value()) return;
    auto clip = AudioClips::Get(name);
    if (!clip) return;
    AudioSource* src = h.Voice();
    h.voiceScale = volumeScale;
    src->clip = clip;
    src->loop = loop;
    src->volume = h.settings.VoiceVolume.Value() * volumeScale;
    src->Play();
}

void AudioKit::StopVoice() {
    if (AudioSource* src = Host().voice.Get()) src->Stop();
}

AudioSource* AudioKit::musicSource() {
    return Host().music.Get();
}
AudioSource* AudioKit::voiceSource() {
    return Host().voice.Get();
}

int AudioKit::playingSoundCount() {
    int n = 0;
    for (auto& s : Host().sounds)
        if (AudioSource* src = s.source.Get()) n += src->isPlaying();
    return n;
}

}  // namespace engine
