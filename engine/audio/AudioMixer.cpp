/*
 * Mixes a list of voices into one float buffer, each with its own fractional read position, volume
 * and pitch. The control calls find a voice by id and do nothing when it is absent; Mix moves the
 * positions on and removes voices that have run out. There is no locking inside, so control calls
 * and Mix must be kept apart by the caller.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

AudioMixer::AudioMixer(int frequency, int channels)
    : frequency_(frequency > 0 ? frequency : 48000), channels_(channels > 0 ? channels : 2) {}

// The pointer goes into the vector, so it is good only until a voice is added or removed.
AudioMixer::Voice* AudioMixer::Find(std::uint64_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioMixer::Start(std::uint64_t id, Pcm pcm, double fromFrame, float volume, float pitch, bool loop) {
    if (!pcm) return;
    // Removing an old voice with this id keeps ids unique, which Find relies on.
    Stop(id);
    voices_.push_back({id, std::move(pcm), std::max(0.0, fromFrame), volume, pitch, loop, false});
}

void AudioMixer::Stop(std::uint64_t id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::SetPaused(std::uint64_t id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

void AudioMixer::Seek(std::uint64_t id, double frame) {
    if (Voice* v = Find(id)) v->position = std::max(0.0, frame);
}

void AudioMixer::SetParams(std::uint64_t id, float volume, float pitch, bool loop) {
    if (Voice* v = Find(id)) {
        v->volume = volume;
        v->pitch = pitch;
        v->loop = loop;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    const int ch = channels_;
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * static_cast<std::size_t>(ch));
    for (auto& v : voices_) {
        const std::vector<float>& pcm = *v.pcm;
        const std::size_t total = pcm.size() / static_cast<std::size_t>(ch);
        if (v.paused || total == 0) continue;
        // Only the size of the pitch counts: -2 plays forward at double speed.
        const double step = std::fabs(static_cast<double>(v.pitch));
        if (step <= 0.0) continue;  // pitch 0: held in place, silent
        for (int i = 0; i < frames; ++i) {
            if (v.position >= static_cast<double>(total)) {
                if (!v.loop) break;
                // Keeps the overshoot so that loops stay in time: position 250.5 in 100 frames
                // becomes 50.5.
                v.position = std::fmod(v.position, static_cast<double>(total));
            }
            const auto index = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(index));
            std::size_t next = index + 1;
            // The frame after the last is the first when looping, else the last again, so blending
            // never reads past the end.
            if (next >= total) next = v.loop ? 0 : index;
            for (int c = 0; c < ch; ++c) {
                const float a = pcm[index * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)];
                const float b = pcm[next * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)];
                out[i * ch + c] += (a + (b - a) * frac) * v.volume;
            }
            v.position += step;
        }
    }
    std::erase_if(voices_, [ch](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.pcm->size() / static_cast<std::size_t>(ch));
    });
    // Clamping waits until all voices are summed: two at 0.7 give 1.4, written as 1.
    for (int i = 0; i < frames * ch; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
