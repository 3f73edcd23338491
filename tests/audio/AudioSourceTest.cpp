/*
 * Drives audio sources frame by frame and compares the calls they make on the recording backend
 * with the expected ones. Assertions look at two sides: the source's own state, and the backend's
 * log of actions, clips and volumes, picked out by the name of the owning object. Tests with two
 * sources therefore name them apart. Time moves by stepping frames, 60 to the second, so the ends
 * of sounds fall on exact frames.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

using engine::AudioAction;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioSourceTest : public audiotest::AudioTest {
protected:
    // The clip is assigned after AddComponent has already enabled the source, so play-on-awake
    // finds nothing to play and each test starts silent.
    AudioSource* MakeSource(const char* name, float clipSeconds) {
        GameObject* go = GameObject::Create(name);
        AudioSource* src = go->AddComponent<AudioSource>();
        src->clip = AudioClip::CreateSilent("Clip", clipSeconds);
        return src;
    }
    std::vector<AudioAction> Actions(const char* source) {
        std::vector<AudioAction> out;
        for (const auto& c : rec().CallsOf(source)) out.push_back(c.action);
        return out;
    }
};

TEST_F(AudioSourceTest, PlayOneShotAndStopAreRecordedWithTheirVolumes) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->volume = 0.5f;
    src->Play();
    src->PlayOneShot(AudioClip::CreateSilent("Pop", 0.2f), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();

    const auto calls = rec().CallsOf("Speaker");
    // Stop cuts both the main clip and the one-shot still sounding, with one record for each.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].action, AudioAction::Play);
    EXPECT_EQ(calls[0].clip, "Clip");
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    EXPECT_EQ(calls[1].action, AudioAction::PlayOneShot);
    EXPECT_EQ(calls[1].clip, "Pop");
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f);  // source volume times the one-shot scale
    EXPECT_EQ(calls[2].action, AudioAction::Stop);
    EXPECT_EQ(calls[3].action, AudioAction::Stop);
    EXPECT_EQ(calls[3].clip, "Pop");
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(rec().activeVoices(), 0u);
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLengthInUnscaledTime) {
    engine::Time::SetTimeScale(0);  // a paused game does not hold sounds
    AudioSource* src = MakeSource("Speaker", 0.5f);
    src->Play();
    StepFrames(29);
    EXPECT_TRUE(src->isPlaying()) << "29 frames are 0.483 s of a 0.5 s clip";
    EXPECT_NEAR(src->time(), 29.0f / 60.0f, 1e-4);
    StepFrame();
    EXPECT_FALSE(src->isPlaying()) << "30 frames are the clip's whole length";
    // A clip that runs out is recorded as End; Stop is kept for a sound that is cut short.
    EXPECT_EQ(Actions("Speaker"), (std::vector<AudioAction>{AudioAction::Play, AudioAction::End}));
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    AudioSource* src = MakeSource("Speaker", 0.5f);
    src->loop = true;
    src->Play();
    StepFrames(45);
    EXPECT_TRUE(src->isPlaying());
    // 45 frames are 0.75 s, and 0.75 - 0.5 leaves 0.25 s into the second round. Wrapping does not
    // count as an End.
    EXPECT_NEAR(src->time(), 0.25f, 1e-4);
    EXPECT_EQ(rec().Count("Speaker", AudioAction::End), 0);
}

TEST_F(AudioSourceTest, PitchSetsTheClockRateAndZeroHoldsTheSound) {
    AudioSource* fast = MakeSource("Fast", 0.5f);
    fast->pitch = 2;
    fast->Play();
    AudioSource* held = MakeSource("Held", 0.5f);
    held->pitch = 0;  // how the game silences sources while paused
    held->Play();
    // Each frame moves the fast clock by 2/60 s: 14 frames reach 0.467 s and the 15th reaches 0.5
    // s.
    StepFrames(14);
    EXPECT_TRUE(fast->isPlaying());
    StepFrame();
    EXPECT_FALSE(fast->isPlaying()) << "pitch 2 plays a 0.5 s clip in 0.25 s";
    StepFrames(100);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FLOAT_EQ(held->time(), 0.0f);
    // The pitch is picked up while the sound plays, with no new Play: the held clip still has its
    // whole 30 frames to run.
    held->pitch = 1;
    StepFrames(30);
    EXPECT_FALSE(held->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachTheBackendOnTheNextFrame) {
    AudioSource* src = MakeSource("Speaker", 5.0f);
    src->volume = 0.8f;
    src->Play();
    // Changing the field sends nothing by itself; the difference from the 0.8 given to Play goes
    // out as an Update on the next frame.
    src->volume = 0.3f;
    StepFrame();
    src->mute = true;
    StepFrame();
    src->mute = false;
    // Unmuting and the new volume fall within one frame, so they reach the backend as a single
    // Update.
    src->volume = 2.0f;
    StepFrame();
    StepFrame();  // nothing changed: nothing sent

    const auto calls = rec().CallsOf("Speaker");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.8f);
    EXPECT_EQ(calls[1].action, AudioAction::Update);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.3f);
    EXPECT_FLOAT_EQ(calls[2].volume, 0.0f) << "muted";
    EXPECT_FLOAT_EQ(calls[3].volume, 1.0f) << "volume is clamped to 1";
    EXPECT_TRUE(src->isPlaying()) << "a muted source goes on playing";
}

TEST_F(AudioSourceTest, SourceOnAnInactiveObjectDoesNotPlay) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->gameObject()->SetActive(false);
    engine::LogCapture log;
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(rec().CallsOf("Speaker").empty());
    // One warning for Play and one for PlayOneShot; both are refused before anything reaches the
    // backend.
    EXPECT_EQ(log.Count("can not play a disabled audio source", engine::LogLevel::Warn), 2);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakePlaysAgainOnActivation) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    EXPECT_FALSE(src->isPlaying()) << "it had no clip when it was enabled";
    src->gameObject()->SetActive(false);
    // Playback starts here without a Play call, because the clip is now present when the source is
    // enabled.
    src->gameObject()->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->playOnAwake = false;
    src->gameObject()->SetActive(true);
    EXPECT_FALSE(src->isPlaying());
    // One pair for three activations and two deactivations: the first deactivation had nothing to
    // stop, and the last activation had playOnAwake off.
    EXPECT_EQ(Actions("Speaker"), (std::vector<AudioAction>{AudioAction::Play, AudioAction::Stop}));
}

TEST_F(AudioSourceTest, DestroyStopsTheSoundAtOnce) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->Play();
    engine::Destroy(src->gameObject());
    // Read before any frame is stepped, so the Stop must come from the Destroy call itself. The
    // count of sources is looked at two frames later.
    EXPECT_EQ(Actions("Speaker"), (std::vector<AudioAction>{AudioAction::Play, AudioAction::Stop}));
    StepFrames(2);
    EXPECT_EQ(engine::AudioSystem::Get().sourceCount(), 0u);
}

TEST_F(AudioSourceTest, AssigningAnotherClipStopsTheOldOne) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->Play();
    src->clip = AudioClip::CreateSilent("Other", 1.0f);
    // The swap is noticed on the frame step. It stops the old clip but does not start the new one,
    // which needs its own Play.
    StepFrame();
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    const auto calls = rec().CallsOf("Speaker");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].action, AudioAction::Stop);
    EXPECT_EQ(calls[1].clip, "Clip");
    EXPECT_EQ(calls[2].clip, "Other");
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndUnPauseResumes) {
    AudioSource* src = MakeSource("Speaker", 0.5f);
    src->Play();
    StepFrames(15);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    // Twice the clip's length passes while paused, yet the time stays at 15/60 = 0.25 s, which
    // leaves 15 frames to play after UnPause.
    StepFrames(60);
    EXPECT_NEAR(src->time(), 0.25f, 1e-4);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    StepFrames(15);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Actions("Speaker"), (std::vector<AudioAction>{AudioAction::Play, AudioAction::Pause, AudioAction::UnPause,
                                                            AudioAction::End}));
}

TEST_F(AudioSourceTest, SetTimeSeeksAPlayingClipOrSetsWhereTheNextPlayStarts) {
    AudioSource* src = MakeSource("Speaker", 0.5f);
    // Set before Play, this is a start position that the next Play uses up; no Seek is sent, so
    // the count at the end is 1.
    src->SetTime(0.4f);
    src->Play();
    EXPECT_NEAR(src->time(), 0.4f, 1e-6);
    StepFrames(6);
    EXPECT_FALSE(src->isPlaying()) << "0.1 s were left";
    src->Play();
    EXPECT_FLOAT_EQ(src->time(), 0.0f) << "a later Play starts from the beginning";
    src->SetTime(9.0f);
    EXPECT_FLOAT_EQ(src->time(), 0.5f) << "clamped to the clip";
    EXPECT_EQ(rec().Count("Speaker", AudioAction::Seek), 1);
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwnWhileTheMainClipPlays) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->loop = true;
    src->Play();
    src->PlayOneShot(AudioClip::CreateSilent("Pop", 0.25f));
    StepFrames(15);
    // The End belongs to the one-shot, whose 0.25 s are 15 frames. The looping clip remains as the
    // one active voice.
    EXPECT_EQ(rec().Count("Speaker", AudioAction::End), 1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(rec().activeVoices(), 1u);
}

TEST_F(AudioSourceTest, InstantiatedSourceTakesSettingsButNotPlayback) {
    AudioSource* src = MakeSource("Speaker", 1.0f);
    src->volume = 0.4f;
    // With play-on-awake left on, the copy could start by itself when enabled, which would hide
    // whether playback had been copied.
    src->playOnAwake = false;
    src->Play();
    GameObject* copy = engine::Instantiate(src->gameObject());
    auto* clone = copy->GetComponent<AudioSource>();
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->volume, 0.4f);
    EXPECT_EQ(clone->clip, src->clip);
    EXPECT_FALSE(clone->isPlaying());
    EXPECT_TRUE(src->isPlaying());
}

}  // namespace
