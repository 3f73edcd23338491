#pragma once
// CRC-32 (the zip/PNG polynomial), on zlib.
#include <cstdint>
#include <span>
#include <string_view>

namespace engine::crypto {

/// Pass the previous result as `crc` to continue over data given in pieces; 0 starts a new checksum.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Crc32(std::string_view text, std::uint32_t crc = 0);

}  // namespace engine::crypto
