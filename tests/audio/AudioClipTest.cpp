#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include <fstream>

#include "audio/AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

using engine::AudioClip;
using engine::AudioClips;

namespace {

// An engine whose assets folder is a scratch directory the test fills.
class AudioClipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioClips::Clear();
        eng = testsupport::MakeEngine(data.path(), assets.path());
    }
    void TearDown() override {
        eng.reset();
        AudioClips::Clear();
    }
    std::filesystem::path AudioDir() const { return assets.path() / "Audio"; }

    testsupport::TempDir data;
    testsupport::TempDir assets;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(AudioClipFileTest, LoadsAWavFromTheAudioFolderAndKeepsIt) {
    std::vector<std::int16_t> samples(4000, 0);
    samples[0] = 16384;  // half scale
    audiotest::WriteWav(AudioDir() / "Beep.wav", 8000, 1, samples);
    auto clip = AudioClips::Get("Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-3);
    EXPECT_EQ(AudioClips::Get("Beep"), clip) << "the second ask answers the same clip";
}

TEST_F(AudioClipFileTest, StereoClipsCountFramesNotSamples) {
    audiotest::WriteWav(AudioDir() / "Music" / "Theme.wav", 22050, 2, std::vector<std::int16_t>(2 * 22050, 100));
    auto clip = AudioClips::Get("Music/Theme");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST_F(AudioClipFileTest, MissingClipIsNullAndReportedOnce) {
    engine::LogCapture log;
    EXPECT_EQ(AudioClips::Get("Nope"), nullptr);
    EXPECT_EQ(AudioClips::Get("Nope"), nullptr);
    EXPECT_EQ(log.Count("no clip 'Nope'", engine::LogLevel::Warn), 1);
}

TEST_F(AudioClipFileTest, UnreadableWavIsNullAndReportedOnce) {
    std::filesystem::create_directories(AudioDir());
    std::ofstream(AudioDir() / "Broken.wav") << "this is not a wav file";
    engine::LogCapture log;
    EXPECT_EQ(AudioClips::Get("Broken"), nullptr);
    EXPECT_EQ(AudioClips::Get("Broken"), nullptr);
    EXPECT_EQ(log.Count("cannot read", engine::LogLevel::Error), 1);
}

TEST_F(AudioClipFileTest, RegisteredClipAnswersBeforeAnyFile) {
    audiotest::WriteWav(AudioDir() / "Coin.wav", 8000, 1, std::vector<std::int16_t>(800, 0));
    AudioClips::Register(AudioClip::CreateSilent("Coin", 2.0f));
    auto clip = AudioClips::Get("Coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.0f, 1e-4);
}

struct RefusedCase {
    const char* label;
    const char* name;
};

class RefusedClipName : public AudioClipFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClipName, IsRefusedWithoutTouchingTheDisk) {
    // A file that a sloppy join would reach: <assets>/secret.wav beside the Audio folder.
    audiotest::WriteWav(assets.path() / "secret.wav", 8000, 1, std::vector<std::int16_t>(8, 0));
    engine::LogCapture log;
    EXPECT_EQ(AudioClips::Get(GetParam().name), nullptr);
    EXPECT_TRUE(log.Contains("refused clip name", engine::LogLevel::Warn));
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedClipName,
                         ::testing::Values(RefusedCase{"ParentDir", "../secret"},
                                           RefusedCase{"Absolute", "/tmp/secret"},
                                           RefusedCase{"ParentInside", "Music/../../secret"},
                                           RefusedCase{"DotDotOnly", ".."}, RefusedCase{"Space", "bad name"},
                                           RefusedCase{"Semicolon", "semi;colon"}, RefusedCase{"Empty", ""}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(AudioClip, CreateMakesSilenceOfTheAskedLength) {
    auto clip = AudioClip::Create("Tone", 4410, 2, 44100);
    EXPECT_EQ(clip->samples(), 4410);
    EXPECT_EQ(clip->data().size(), 8820u);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(AudioClip::Create("Empty", -5, 0, 0)->samples(), 0);
}

}  // namespace
