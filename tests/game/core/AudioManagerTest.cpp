/*
 * Runs the audio manager inside a whole game world, and the fade tool on a single source, then
 * reads the audio sources after simulated time has passed. The manager tests step past the
 * two-second music delay where they need music, flip a switch or play an effect, and compare the
 * source's state with the stored preferences. Their helpers fetch the manager anew on each call,
 * so nothing is held across a relaunch. The fade tests share one source and tool, and place their
 * time steps on either side of a one-second fade.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "core/AudioTool.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

class AudioManagerTest : public testworld::GameWorldTest {
protected:
    static AudioManager* Audio() { return AudioManager::Instance(); }
    static AudioResources* Sources() { return Audio()->audioResources.Get(); }
    static engine::AudioSource* Music() { return Sources()->bgmAudio.Get(); }
    // Gives an empty string while no clip is set, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string MusicClip() { return Music()->clip ? Music()->clip->name() : std::string(); }
    static bool Registered(std::string_view key) {
        const auto& keys = AppConfig::Instance()->playerPrefsList;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
};

TEST_F(AudioManagerTest, TheFirstLaunchIsSilentForTwoSecondsThenPlaysTheRestaurantMusic) {
    // 1.9 s stays short of the two-second delay and 0.2 s more reaches 2.1 s, so the delay is
    // bracketed without naming an exact frame.
    StepSeconds(1.9f);
    EXPECT_FALSE(Music()->isPlaying());
    StepSeconds(0.2f);
    ASSERT_TRUE(Music()->isPlaying());
    EXPECT_EQ(MusicClip(), "bgm_restaurant");
    EXPECT_FLOAT_EQ(Music()->volume, 0.3f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusic"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusicEffect"), 1);
}

TEST_F(AudioManagerTest, WithMusicSwitchedOffAChangeOfTrackStopsTheMusic) {
    // The music has to be playing first, or the check after ControlMusic(false) would pass without
    // proving anything.
    StepSeconds(2.1f);
    Audio()->ControlMusic(false);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusic"), 0);
    Audio()->ChangeMusic(1, 0.25f);
    StepFrame();
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FALSE(Audio()->isOpenMusic);
    // The same ChangeMusic call that did nothing audible above now starts the track, and does so
    // without a frame in between.
    Audio()->ControlMusic(true);
    Audio()->ChangeMusic(1, 0.25f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(MusicClip(), "bgm_prepare");
    EXPECT_FLOAT_EQ(Music()->volume, 0.25f);
}

TEST_F(AudioManagerTest, AStoredMusicSwitchIsAppliedAfterTwoSeconds) {
    RelaunchWith([] { engine::PlayerPrefs::SetInt("isOpenMusic", 0); });
    EXPECT_FALSE(Audio()->isOpenMusic) << "read at once";
    // 2.5 s is past the moment at which the music would start with its switch on.
    StepSeconds(2.5f);
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(AudioManagerTest, SwitchingEffectsOffStopsAPlayingClickAndSilencesLaterEffects) {
    Audio()->PlayClickSound();
    ASSERT_TRUE(Sources()->sound_OnClick->isPlaying());
    EXPECT_FLOAT_EQ(Sources()->sound_OnClick->volume, AudioResources::kClickVolume);
    // Started before the switch goes off, so two effects are playing and the test can show that
    // only the click is stopped.
    Audio()->PlayCreateFurnitureSound();
    Audio()->ControlSound(false);
    EXPECT_FALSE(Sources()->sound_OnClick->isPlaying());
    EXPECT_TRUE(Sources()->sound_CreateFurniture->isPlaying()) << "the build sound plays on";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusicEffect"), 0);
    Audio()->PlayMoneySound();
    Audio()->PlayTakeSound();
    Audio()->PlayUpgradeSound();
    Audio()->PlayClickSound();
    EXPECT_FALSE(Sources()->sound_Money->isPlaying());
    EXPECT_FALSE(Sources()->sound_Take->isPlaying());
    EXPECT_FALSE(Sources()->sound_Upgrade->isPlaying());
    EXPECT_FALSE(Sources()->sound_OnClick->isPlaying());
}

TEST_F(AudioManagerTest, AStoredEffectsSwitchIsAppliedAtOnce) {
    RelaunchWith([] { engine::PlayerPrefs::SetInt("isOpenMusicEffect", 0); });
    EXPECT_FALSE(Audio()->isOpenSoundEffects);
    Audio()->PlayMoneySound();
    EXPECT_FALSE(Sources()->sound_Money->isPlaying());
}

TEST_F(AudioManagerTest, TheStartButtonClicks) {
    PressStart();
    EXPECT_TRUE(Sources()->sound_OnClick->isPlaying());
    EXPECT_EQ(engine::AudioSystem::Get().recorder()->Count("Sound_OnClick", engine::AudioAction::Play), 1);
}

TEST_F(AudioManagerTest, QuittingStoresAndRegistersBothSwitches) {
    // Writing the field goes round ControlSound. The quit then stores both switches as they stand,
    // 0 for effects and 1 for music.
    Audio()->isOpenSoundEffects = false;
    engine::Application::RequestQuitFromPlatform();
    EXPECT_TRUE(Registered("isOpenMusic"));
    EXPECT_TRUE(Registered("isOpenMusicEffect"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusicEffect"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isOpenMusic"), 1);
}

TEST_F(AudioManagerTest, AnUnknownTrackLeavesTheMusicAsItWas) {
    StepSeconds(2.1f);
    // The capture starts after the music has begun, so it covers the ChangeMusic call.
    engine::LogCapture log;
    Audio()->ChangeMusic(9, 0.5f);
    EXPECT_TRUE(log.Contains("no music track 9", engine::LogLevel::Error));
    EXPECT_EQ(MusicClip(), "bgm_restaurant");
    EXPECT_TRUE(Music()->isPlaying());
}

// A humming source that fades between 0.1 and 0.8 over one second.
class AudioToolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Machine");
        source = go->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::CreateSilent("hum", 5);
        source->loop = true;
        source->playOnAwake = false;
        tool = go->AddComponent<AudioTool>();
        tool->audioSource = source;
        tool->fadeTime = 1;
        tool->fadeMinVolume = 0.1f;
        tool->fadeMaxVolume = 0.8f;
        // One frame runs with all fields in place, so the components have started before a test
        // calls Play or Stop.
        StepFrame();
    }
    /// The source's volume after each of the next `frames` frames.
    std::vector<float> Volumes(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            out.push_back(source->volume);
        }
        return out;
    }
    engine::AudioSource* source = nullptr;
    AudioTool* tool = nullptr;
};

TEST_F(AudioToolTest, PlayStartsSilentAndFadesUpToTheFullVolume) {
    tool->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume, 0.0f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_TRUE(tool->isPlaying);
}

TEST_F(AudioToolTest, StopAfterAFadeInLowersSteadilyToTheQuietVolumeThenStops) {
    tool->Play();
    StepSeconds(1.1f);
    tool->Stop();
    EXPECT_FALSE(tool->isPlaying);
    // At 60 frames a second, 55 frames are about 0.92 s of the one-second fade, so the volume must
    // still lie strictly between 0.8 and 0.1.
    std::vector<float> v = Volumes(55);
    // Ascending order read backwards means the volume never rises going forwards; equal neighbours
    // pass.
    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << "never rises";
    EXPECT_LT(v.back(), 0.8f);
    EXPECT_GT(v.back(), 0.1f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioToolTest, APlayDuringAFadeOutIsNotCutShortWhenTheFadeOutWouldHaveEnded) {
    tool->Play();
    StepSeconds(1.1f);
    tool->Stop();
    // The fade-out is halfway here and would have ended 0.5 s into the 1.5 s below. That wait also
    // covers the whole new fade-in, so both ends have passed when the checks run.
    StepSeconds(0.5f);
    tool->Play();
    StepSeconds(1.5f);
    EXPECT_TRUE(source->isPlaying()) << "the player came back; the hum goes on";
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_TRUE(tool->isPlaying);
}

TEST_F(AudioToolTest, ASecondPlayAfterAFullFadeInJumpsBackToTheFullVolume) {
    tool->Play();
    StepSeconds(1.1f);
    tool->Play();
    EXPECT_EQ(source->volume, 0.0f) << "every play starts from silence";
    // There is no second ramp: the volume is 0 right after Play and back at 0.8 one frame later.
    StepFrame();
    EXPECT_FLOAT_EQ(source->volume, 0.8f) << "a fade from the full volume to the full volume";
}

}  // namespace
}  // namespace gg
