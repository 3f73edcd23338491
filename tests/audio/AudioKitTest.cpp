/*
 * Checks the music, voice and sound channels of AudioKit, both on the live AudioSource objects and
 * in the calls that the fixture's recorder has logged under the names Music, Voice and Sound.
 * Tests play registered silent clips, change AudioKit::Settings and step time by hand. Music and
 * voice are each reached through one source, while sounds draw on a pool below the [AudioKit]
 * object. Assigning a setting acts on playing sources at once, with no frame in between.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

using engine::AudioAction;
using engine::AudioClip;
using engine::AudioClips;
using engine::AudioKit;

namespace {

class AudioKitTest : public audiotest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioClips::Clear();
        for (const char* name : {"Theme", "Battle", "Line"}) AudioClips::Register(AudioClip::CreateSilent(name, 2.0f));
        // Coin is short, so a step of 0.3 s outlasts it, while the 2 s clips keep playing.
        AudioClips::Register(AudioClip::CreateSilent("Coin", 0.25f));
    }
    void TearDown() override {
        AudioTest::TearDown();
        AudioClips::Clear();
    }
};

TEST_F(AudioKitTest, MusicLoopsOnOneSourceAndANewTrackReplacesIt) {
    AudioKit::PlayMusic("Theme");
    engine::AudioSource* music = AudioKit::musicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    StepSeconds(3.0f);
    EXPECT_TRUE(music->isPlaying()) << "a 2 s track loops";
    AudioKit::PlayMusic("Battle");
    EXPECT_EQ(AudioKit::musicSource(), music);
    EXPECT_EQ(music->clip->name(), "Battle");
    const auto calls = rec().CallsOf("Music");
    // The three calls are play Theme, stop Theme and play Battle. Looping past the end of the
    // track adds no call of its own.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].action, AudioAction::Stop);
    EXPECT_EQ(calls[1].clip, "Theme");
    EXPECT_EQ(calls[2].clip, "Battle");
    // The source's parent lives in the scene that is kept across loads, so a scene change does not
    // cut the music.
    EXPECT_EQ(music->gameObject()->parentObject()->scene(), &engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(AudioKitTest, MusicSwitchedOffStopsAndSwitchedOnReplaysTheLastTrack) {
    AudioKit::PlayMusic("Theme");
    AudioKit::Settings().IsMusicOn = false;
    EXPECT_FALSE(AudioKit::musicSource()->isPlaying());
    AudioKit::PlayMusic("Battle");
    EXPECT_FALSE(AudioKit::musicSource()->isPlaying()) << "asked while off: remembered, not played";
    AudioKit::Settings().IsMusicOn = true;
    EXPECT_TRUE(AudioKit::musicSource()->isPlaying());
    EXPECT_EQ(AudioKit::musicSource()->clip->name(), "Battle");
    // StopMusic also forgets the remembered track; switching music off only silences it.
    AudioKit::StopMusic();
    AudioKit::Settings().IsMusicOn = false;
    AudioKit::Settings().IsMusicOn = true;
    EXPECT_FALSE(AudioKit::musicSource()->isPlaying()) << "after StopMusic there is nothing to replay";
}

TEST_F(AudioKitTest, ChannelVolumeTimesTheScaleGivenWhenPlaying) {
    AudioKit::Settings().MusicVolume = 0.5f;
    AudioKit::PlayMusic("Theme", true, 0.6f);
    // 0.5 x 0.6 = 0.3. The scale of 0.6 is kept apart from the channel volume, so raising that to
    // 1.0 gives 0.6 below.
    EXPECT_FLOAT_EQ(AudioKit::musicSource()->volume, 0.3f);
    AudioKit::Settings().MusicVolume = 1.0f;
    EXPECT_FLOAT_EQ(AudioKit::musicSource()->volume, 0.6f) << "a volume change applies to the playing track";
}

TEST_F(AudioKitTest, VoiceVolumeZeroSilencesTheVoiceAtOnce) {
    AudioKit::PlayVoice("Line");
    ASSERT_NE(AudioKit::voiceSource(), nullptr);
    AudioKit::Settings().VoiceVolume = 0.0f;
    EXPECT_FLOAT_EQ(AudioKit::voiceSource()->volume, 0.0f);
    // The source's volume has already changed, but the recorder gets the Update call only when a
    // frame runs.
    StepFrame();
    const auto calls = rec().CallsOf("Voice");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].action, AudioAction::Update);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.0f);
    AudioKit::PlayVoice("Line");
    EXPECT_FLOAT_EQ(AudioKit::voiceSource()->volume, 0.0f) << "the setting holds for the next line";
}

TEST_F(AudioKitTest, SoundsShareAPoolAndPlayTogether) {
    AudioKit::Settings().SoundVolume = 0.5f;
    AudioKit::PlaySound("Coin");
    AudioKit::PlaySound("Coin", 0.5f);
    EXPECT_EQ(AudioKit::playingSoundCount(), 2);
    const auto calls = rec().CallsOf("Sound");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    // Channel volume times the sound's own scale: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(calls[1].volume, 0.25f);
    // Both 0.25 s clips end here, which frees their sources. The third sound takes one of them
    // again, so the root still has 2 children.
    StepSeconds(0.3f);
    EXPECT_EQ(AudioKit::playingSoundCount(), 0);
    AudioKit::PlaySound("Coin");
    const engine::GameObject* root = engine::GameObject::Find("[AudioKit]");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->children().size(), 2u) << "as many sound sources as were needed at once";
}

TEST_F(AudioKitTest, SoundSwitchedOffStopsSoundsAndIgnoresNewOnes) {
    AudioKit::PlaySound("Coin");
    AudioKit::Settings().IsSoundOn = false;
    EXPECT_EQ(AudioKit::playingSoundCount(), 0);
    AudioKit::PlaySound("Coin");
    EXPECT_EQ(AudioKit::playingSoundCount(), 0);
    // A playing count of 0 could also mean a sound that was started and then stopped; the single
    // Play call shows that the second one never started.
    EXPECT_EQ(rec().Count("Sound", AudioAction::Play), 1);
}

TEST_F(AudioKitTest, UnknownClipPlaysNothing) {
    engine::LogCapture log;
    AudioKit::PlaySound("Missing");
    AudioKit::PlayMusic("Missing");
    // An unknown name must not produce any call, not even a Stop.
    EXPECT_TRUE(rec().calls().empty());
    EXPECT_TRUE(log.Contains("no clip 'Missing'", engine::LogLevel::Warn));
}

TEST_F(AudioKitTest, RootIsMadeAgainWhenSomethingDestroysIt) {
    AudioKit::PlayMusic("Theme");
    engine::Destroy(engine::GameObject::Find("[AudioKit]"));
    StepFrame();
    // The old sources went with the root, so AudioKit has to notice that and build new ones
    // instead of using a stale pointer.
    AudioKit::PlayMusic("Battle");
    ASSERT_NE(AudioKit::musicSource(), nullptr);
    EXPECT_TRUE(AudioKit::musicSource()->isPlaying());
}

}  // namespace
