/*
 * Checks the mixer's arithmetic on constant or tiny sample buffers, so that each expected output
 * can be worked out by hand. Every case builds its own mixer, starts voices under explicit ids and
 * pulls frames through a helper. The frames pulled serve as the clock, so the order of Start,
 * control calls and Mix is the timeline under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

using engine::AudioMixer;

namespace {

AudioMixer::Pcm Constant(float value, int frames, int channels = 1) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(frames * channels), value);
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    // Prefilled with 99, which no clamped mix can give, so a sample that Mix leaves unwritten
    // can't pass for silence.
    std::vector<float> out(static_cast<std::size_t>(frames * m.channels()), 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, AddsVoicesWithTheirVolumesAndClamps) {
    AudioMixer m(100, 1);
    m.Start(1, Constant(0.5f, 10), 0, 0.5f, 1, false);
    m.Start(2, Constant(0.25f, 10), 0, 1.0f, 1, false);
    // 0.5 * 0.5 + 0.25 * 1.0 = 0.5; the third voice adds 1.0 to that.
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.5f);
    m.Start(3, Constant(1.0f, 10), 0, 1.0f, 1, false);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.0f) << "1.5 is clamped";
}

TEST(AudioMixer, VoiceThatDoesNotLoopEndsAndLeavesSilence) {
    AudioMixer m(100, 1);
    m.Start(1, Constant(0.5f, 4), 0, 1, 1, false);
    const auto out = Mix(m, 6);
    EXPECT_FLOAT_EQ(out[3], 0.5f);
    EXPECT_FLOAT_EQ(out[4], 0.0f);
    EXPECT_FLOAT_EQ(out[5], 0.0f);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, LoopingVoiceWrapsAround) {
    AudioMixer m(100, 1);
    auto pcm = std::make_shared<const std::vector<float>>(std::vector<float>{0.1f, 0.2f, 0.3f});
    m.Start(1, pcm, 0, 1, 1, true);
    const auto out = Mix(m, 7);
    EXPECT_FLOAT_EQ(out[3], 0.1f);
    EXPECT_FLOAT_EQ(out[6], 0.1f);
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(AudioMixer, PitchTwoPlaysTwiceAsFastAndZeroHolds) {
    AudioMixer m(100, 1);
    m.Start(1, Constant(0.5f, 10), 0, 1, 2, false);
    // At pitch 2, five output frames use up all ten samples, and the voice is removed within this
    // same Mix.
    Mix(m, 5);
    EXPECT_EQ(m.voiceCount(), 0u);
    m.Start(2, Constant(0.5f, 10), 0, 1, 0, false);
    const auto out = Mix(m, 50);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(AudioMixer, PausedVoiceIsSilentAndKeepsItsPlace) {
    AudioMixer m(100, 2);
    m.Start(1, Constant(0.5f, 4, 2), 0, 1, 1, false);
    m.SetPaused(1, true);
    EXPECT_FLOAT_EQ(Mix(m, 10)[0], 0.0f);
    m.SetPaused(1, false);
    const auto out = Mix(m, 5);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    // Indices count interleaved samples: four stereo frames fill 0 to 7, so 8 is the first one
    // past the end.
    EXPECT_FLOAT_EQ(out[7], 0.5f);
    EXPECT_FLOAT_EQ(out[8], 0.0f);
}

TEST(AudioMixer, StopAndSeekActOnlyOnTheirVoice) {
    AudioMixer m(100, 1);
    m.Start(1, Constant(0.5f, 10), 0, 1, 1, false);
    m.Start(2, Constant(0.25f, 10), 0, 1, 1, false);
    m.Stop(1);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.25f);
    // Frame 9 of 10 leaves one frame to play, which the next Mix uses up.
    m.Seek(2, 9);
    Mix(m, 1);
    EXPECT_EQ(m.voiceCount(), 0u);
}

}  // namespace
