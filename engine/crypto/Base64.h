#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), on OpenSSL.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

/// Strict: nullopt unless the text is whole groups of four alphabet characters with at most two "=" at the very end.
/// Whitespace and line breaks are refused too. The empty text decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine::crypto
