/*
 * Checks which backend the audio system ends up with, and how the device-backed one converts and
 * plays a clip. The choice hangs on environment variables, so each test changes them through a
 * scoped helper before it creates or opens anything. Tests that need SDL's dummy driver skip
 * themselves where it can't be opened.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "platform/ScopedEnv.h"

using engine::AudioClip;
using engine::AudioSystem;

namespace {

class SdlAudioBackendTest : public testsupport::EngineTest {};

TEST_F(SdlAudioBackendTest, HeadlessRunsRecordWithTheNullBackend) {
    testsupport::ScopedEnv env;
    env.Unset("GG_AUDIO");
    // A new instance instead of the shared one, so its backend is chosen under the environment set
    // just above.
    AudioSystem fresh;
    EXPECT_EQ(fresh.backend().backendName(), "null");
}

TEST_F(SdlAudioBackendTest, DeviceThatCannotOpenFallsBackToNullAndIsReportedOnce) {
    testsupport::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "gg-no-such-driver");
    // The report is kept across calls, so an earlier test could have used it up and left the count
    // below at 0.
    AudioSystem::ResetDeviceReport();
    AudioSystem& audio = AudioSystem::Get();
    engine::LogCapture log;
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_NE(audio.recorder(), nullptr) << "the recording backend stays in place";
    EXPECT_EQ(log.Count("no sound device", engine::LogLevel::Warn), 1);
}

TEST_F(SdlAudioBackendTest, DummyDeviceOpensAndPlaysConvertedClips) {
    testsupport::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(&error);
    if (!backend) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
    EXPECT_EQ(backend->deviceFrequency(), 48000);
    EXPECT_EQ(backend->deviceChannels(), 2);

    // 0.5 s of 24 kHz mono becomes 0.5 s of 48 kHz stereo.
    auto clip = AudioClip::Create("Tone", 12000, 1, 24000);
    auto pcm = backend->Converted(clip);
    ASSERT_NE(pcm, nullptr);
    // The size counts the samples of both channels: 0.5 s * 48000 * 2 = 48000. The 1% margin
    // leaves room for the resampler.
    EXPECT_NEAR(static_cast<double>(pcm->size()), 48000.0, 48000.0 * 0.01);
    EXPECT_EQ(backend->Converted(clip), pcm) << "converted once per clip";

    AudioSystem& audio = AudioSystem::Get();
    // Ownership moves to the audio system, so the checks on the backend pointer have to come
    // before this.
    audio.UseBackend(std::move(backend));
    auto* src = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    src->clip = clip;
    src->Play();
    StepFrames(10);
    EXPECT_TRUE(src->isPlaying());
    // 35 frames in total, past the 30 that 0.5 s takes.
    StepFrames(25);
    EXPECT_FALSE(src->isPlaying()) << "the source's clock decides, whatever the device does";
}

TEST_F(SdlAudioBackendTest, EnvironmentCanAskForTheDeviceInHeadlessRuns) {
    testsupport::ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    {
        std::string error;
        if (!engine::SdlAudioBackend::Open(&error)) GTEST_SKIP() << "SDL has no dummy audio driver here: " << error;
    }
    env.Set("GG_AUDIO", "sdl");
    AudioSystem fresh;
    EXPECT_EQ(fresh.backend().backendName(), "sdl");
}

}  // namespace
