/*
 * Checks how AudioClips finds, keeps and refuses clips by name, and how AudioClip turns WAV files
 * into float samples. The file tests run with an engine whose assets folder is a scratch
 * directory: a test writes WAVs below its Audio folder and asks for them without the extension.
 * AudioClips is static, so the fixture clears it before and after each test, or clips would carry
 * over. Decoding is checked by loading the same files through AudioClip::LoadWav and through the
 * SDL loader and comparing the results.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include <fstream>
#include <iterator>
#include <string>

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
        // The engine goes first, while the clips and both folders are still there.
        eng.reset();
        AudioClips::Clear();
    }
    std::filesystem::path AudioDir() const { return assets.path() / "Audio"; }

    // Both folders are declared before eng, so even without TearDown the engine would be destroyed
    // before them.
    testsupport::TempDir data;
    testsupport::TempDir assets;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(AudioClipFileTest, LoadsAWavFromTheAudioFolderAndKeepsIt) {
    std::vector<std::int16_t> samples(4000, 0);
    // 16384 / 32768 = 0.5, the value expected in data()[0]. The 4000 samples at 8000 Hz last 0.5
    // s.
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
    // Left and right values alternate, so 44100 values are 22050 frames, which is 1 s at 22050 Hz.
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
    // The second ask also returns null but adds no warning, so a sound asked for again and again
    // does not fill the log.
    EXPECT_EQ(log.Count("no clip 'Nope'", engine::LogLevel::Warn), 1);
}

TEST_F(AudioClipFileTest, UnreadableWavIsNullAndReportedOnce) {
    std::filesystem::create_directories(AudioDir());
    std::ofstream(AudioDir() / "Broken.wav") << "this is not a wav file";
    engine::LogCapture log;
    EXPECT_EQ(AudioClips::Get("Broken"), nullptr);
    EXPECT_EQ(AudioClips::Get("Broken"), nullptr);
    // A file that is there but cannot be decoded is an error, while a missing one is only a
    // warning.
    EXPECT_EQ(log.Count("cannot read", engine::LogLevel::Error), 1);
}

// Plain 16-bit files are read without the audio library; every sample must be what the library decodes, and files
// of any other form (8-bit, a trailing part of a frame, an extra chunk, a wrong size field) still go to the library.
TEST_F(AudioClipFileTest, PlainPcmReadsExactlyAsTheAudioLibraryDecodesIt) {
    std::vector<std::filesystem::path> files;
    // Adds the project's own WAV files to the comparison; the iterator does not go into
    // subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::SourceAssets() / "Audio"))
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    // Without this check an empty folder would quietly reduce the test to the generated files.
    ASSERT_FALSE(files.empty());
    // Holds both ends of the 16-bit range and the values around zero. The same 8 values make 8
    // mono frames or 4 stereo frames.
    std::vector<std::int16_t> extremes{-32768, -32767, -1, 0, 1, 12345, 32767, -20000};
    audiotest::WriteWav(AudioDir() / "Mono.wav", 8000, 1, extremes);
    audiotest::WriteWav(AudioDir() / "Stereo.wav", 44100, 2, extremes);
    files.push_back(AudioDir() / "Mono.wav");
    files.push_back(AudioDir() / "Stereo.wav");

    // Copies Stereo.wav with its bytes changed by the given function and adds the copy to the
    // list, so each variant goes through the same comparison as the plain files.
    auto variant = [&](const char* name, auto change) {
        std::ifstream in(AudioDir() / "Stereo.wav", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        change(bytes);
        std::ofstream(AudioDir() / name, std::ios::binary) << bytes;
        files.push_back(AudioDir() / name);
    };
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine. In the
    // 44-byte header used here, offset 4 is the RIFF size, 28 the byte rate and 40 the size of the
    // sample data.
    auto put32 = [](std::string& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    // Half a frame at the end, with the sizes saying so.
    variant("PartFrame.wav", [&](std::string& b) {
        // A stereo 16-bit frame is 4 bytes, so these 2 bytes are half of one: the data grows from
        // 16 to 18 bytes, which is not a multiple of 4.
        b += std::string(2, '\x7f');
        put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
        put32(b, 40, static_cast<std::uint32_t>(b.size() - 44));
    });
    // A chunk after the samples.
    variant("Listed.wav", [&](std::string& b) {
        // The length of 12 keeps the zero bytes of the chunk size: 4 bytes of tag, 4 of size and 4
        // of content. The size of the sample data stays as it was, so the chunk must not be read
        // as sound.
        b += std::string("LIST\x04\0\0\0abcd", 12);
        put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    });
    // The file's size field says less than there is.
    variant("ShortRiff.wav", [&](std::string& b) { put32(b, 4, static_cast<std::uint32_t>(b.size() - 12)); });
    // 8-bit samples.
    variant("Bytes.wav", [&](std::string& b) {
        // Offset 34 is the bits per sample and 32 the bytes per frame: 2 channels of 1 byte each.
        // The 16 data bytes now stand for 8 frames instead of 4.
        b[34] = 8;
        b[32] = 2;
        put32(b, 28, 44100 * 2);
    });

    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        auto ours = AudioClip::LoadWav(file, "a");
        auto sdl = engine::detail::LoadWavWithSdl(file, "a");
        ASSERT_NE(sdl, nullptr);
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(ours->frequency(), sdl->frequency());
        EXPECT_EQ(ours->channels(), sdl->channels());
        EXPECT_EQ(ours->samples(), sdl->samples());
        // Compares the floats exactly, without a tolerance, so both paths must scale samples in
        // the same way.
        EXPECT_EQ(ours->data(), sdl->data());
    }
    auto mono = AudioClip::LoadWav(AudioDir() / "Mono.wav", "m");
    ASSERT_EQ(mono->data().size(), extremes.size());
    EXPECT_EQ(mono->data().front(), -1.0f);
    // Both signs are divided by 32768, so the lowest sample is exactly -1 while the highest stays
    // just below 1.
    EXPECT_EQ(mono->data()[6], 32767.0f / 32768.0f);
}

TEST_F(AudioClipFileTest, RegisteredClipAnswersBeforeAnyFile) {
    audiotest::WriteWav(AudioDir() / "Coin.wav", 8000, 1, std::vector<std::int16_t>(800, 0));
    // The file on disk lasts 800 / 8000 = 0.1 s and the registered clip 2 s, so the length tells
    // which one answered.
    AudioClips::Register(AudioClip::CreateSilent("Coin", 2.0f));
    auto clip = AudioClips::Get("Coin");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.0f, 1e-4);
}

// label becomes the test's name, since GoogleTest does not accept names such as "../secret"; name
// is what the test asks for.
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
    // The message has to be the refusal and not "no clip", which would mean that the name had been
    // looked up.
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
    // 4410 frames of 2 channels are 8820 values; 4410 / 44100 = 0.1 s.
    EXPECT_EQ(clip->data().size(), 8820u);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    // A negative length gives an empty clip, even with zero channels and a zero rate.
    EXPECT_EQ(AudioClip::Create("Empty", -5, 0, 0)->samples(), 0);
}

}  // namespace
