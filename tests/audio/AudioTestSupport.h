/*
 * Swaps in an audio backend that logs calls instead of sounding them, and builds small sound files
 * on disk field by field.
 */
#pragma once
// Audio test helpers: a fixture that forces the recording backend, and a WAV writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace audiotest {

class AudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base runs first, so the backend put in afterwards is the one the test body works
        // with.
        EngineTest::SetUp();
        engine::AudioSystem::Get().UseBackend(std::make_unique<engine::NullAudioBackend>());
    }
    // Valid only while the recording backend is in place, since the pointer is dereferenced
    // unchecked.
    engine::NullAudioBackend& rec() { return *engine::AudioSystem::Get().recorder(); }
};

/// A 16-bit PCM WAV file.
inline void WriteWav(const std::filesystem::path& file, int frequency, int channels,
                     const std::vector<std::int16_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Copies bytes in the host's order, which matches the little-endian WAV format on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of what follows this field: 100 samples are 200 data bytes, giving 236.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(frequency));
    u32(static_cast<std::uint32_t>(frequency * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

}  // namespace audiotest
