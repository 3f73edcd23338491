#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::crypto {
namespace {

// EVP_EncodeBlock and EVP_DecodeBlock take int lengths; larger inputs go through in whole groups.
constexpr std::size_t kPlainChunk = 3 * (std::size_t{1} << 28);
constexpr std::size_t kTextChunk = kPlainChunk / 3 * 4;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // One byte more for the NUL that EVP_EncodeBlock writes.
    out.resize((bytes.size() + 2) / 3 * 4 + 1);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < bytes.size(); pos += kPlainChunk) {
        const std::size_t n = std::min(kPlainChunk, bytes.size() - pos);
        written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                            bytes.data() + pos, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // EVP_DecodeBlock trims whitespace and counts "=" as decoded bytes, so the text is checked here first.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) return std::nullopt;

    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += kTextChunk) {
        const std::size_t n = std::min(kTextChunk, text.size() - pos);
        const int got = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + pos),
                                        static_cast<int>(n));
        if (got < 0) return std::nullopt;
        written += static_cast<std::size_t>(got);
    }
    out.resize(written - padding);
    return out;
}

}  // namespace engine::crypto
