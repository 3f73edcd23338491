/*
 * Records voice calls instead of playing them, and names actions as text. Start stores a voice's
 * names and parameters under its id; later calls look them up there, so each record carries the
 * voice's latest values. A call for an unknown id leaves no record.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

const char* ToString(AudioAction action) {
    switch (action) {
        case AudioAction::Play:
            return "Play";
        case AudioAction::PlayOneShot:
            return "PlayOneShot";
        case AudioAction::Stop:
            return "Stop";
        case AudioAction::End:
            return "End";
        case AudioAction::Pause:
            return "Pause";
        case AudioAction::UnPause:
            return "UnPause";
        case AudioAction::Seek:
            return "Seek";
        case AudioAction::Update:
            return "Update";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

void NullAudioBackend::Start(AudioVoiceId voice, std::string_view source, const std::shared_ptr<AudioClip>& clip,
                             double /*fromSeconds*/, const AudioVoiceParams& params, bool oneShot) {
    // A null clip is recorded with an empty name.
    Voice v{std::string(source), clip ? clip->name() : std::string(), params};
    calls_.push_back({v.source, v.clip, oneShot ? AudioAction::PlayOneShot : AudioAction::Play, params.volume,
                      params.pitch, params.loop});
    // Moved only after the record above has copied the strings. An id already in use is
    // overwritten without a Stop record.
    voices_[voice] = std::move(v);
}

void NullAudioBackend::Seek(AudioVoiceId voice, double /*seconds*/) {
    Note(voice, AudioAction::Seek);
}

void NullAudioBackend::SetParams(AudioVoiceId voice, const AudioVoiceParams& params) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Stored before Note, so a change of volume from 1 to 0.5 is recorded as 0.5.
    it->second.params = params;
    Note(voice, AudioAction::Update);
}

void NullAudioBackend::Note(AudioVoiceId voice, AudioAction action) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const Voice& v = it->second;
    calls_.push_back({v.source, v.clip, action, v.params.volume, v.params.pitch, v.params.loop});
}

void NullAudioBackend::Finish(AudioVoiceId voice, AudioAction action) {
    // Has to come before the erase, since Note finds nothing for a forgotten voice.
    Note(voice, action);
    voices_.erase(voice);
}

std::vector<AudioCall> NullAudioBackend::CallsOf(std::string_view source) const {
    std::vector<AudioCall> out;
    for (const auto& c : calls_)
        if (c.source == source) out.push_back(c);
    return out;
}

int NullAudioBackend::Count(std::string_view source, AudioAction action) const {
    int n = 0;
    // The comparison binds tighter than +=, so each match adds 1 and each other call 0.
    for (const auto& c : calls_) n += c.source == source && c.action == action;
    return n;
}

}  // namespace engine
