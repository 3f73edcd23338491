#include "engine/crypto/Crc32.h"

#include <zlib.h>

#include <algorithm>

namespace engine::crypto {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // zlib takes a 32-bit length and returns the value in a 64-bit uLong.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    uLong c = crc;
    for (std::size_t pos = 0; pos < bytes.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - pos);
        c = crc32(c, bytes.data() + pos, static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(c);
}

std::uint32_t Crc32(std::string_view text, std::uint32_t crc) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), crc);
}

}  // namespace engine::crypto
