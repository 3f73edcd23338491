// Whole-file reads: every byte kept (NULs, sizes around the read chunk), and nothing for what is not a readable file.
#include "engine/platform/FileRead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/EngineFixture.h"

namespace {

TEST(FileReadTest, KeepsEveryByteWhateverTheSize) {
    testsupport::TempDir dir;
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537},
                             std::size_t{300001}}) {
        std::string bytes(size, '\0');
        // The i / 7 term matters: i * 131 alone repeats after 256 bytes, so a swapped or repeated
        // 65536-byte block would go unseen. Index 7 gives 917 + 1 = 918, stored as 150.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
        const auto file = dir.path() / ("f" + std::to_string(size));
        std::ofstream(file, std::ios::binary) << bytes;
        const std::optional<std::string> read = engine::ReadWholeFile(file);
        // Size 0 must give a present but empty string, since an absent result means failure. The
        // assertion also guards the dereference on the next line.
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(*read, bytes) << size;
    }
}

TEST(FileReadTest, NothingForAMissingFileOrAFolder) {
    testsupport::TempDir dir;
    EXPECT_FALSE(engine::ReadWholeFile(dir.path() / "missing.json").has_value());
    EXPECT_FALSE(engine::ReadWholeFile(dir.path()).has_value());
}

}  // namespace
