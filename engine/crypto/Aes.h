#pragma once
// AES-256 in CBC mode with PKCS#7 padding, on OpenSSL.
//
// CBC with PKCS#7 hides a value but does not prove it unaltered: about 1 in 240 tampered ciphertexts still decrypts
// to (garbage) text. Use it to keep stored values unreadable, not to detect edits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

/// The ciphertext, always a whole number of blocks (empty plaintext gives one block of padding). A key that is not
/// 32 bytes or an iv that is not 16 is a programming error: it is logged and the result is empty.
std::vector<std::uint8_t> AesCbcEncrypt(std::span<const std::uint8_t> plaintext, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv);

/// nullopt for a wrong key or iv size, a ciphertext that is not a positive multiple of 16 bytes, or bad padding.
std::optional<std::vector<std::uint8_t>> AesCbcDecrypt(std::span<const std::uint8_t> ciphertext,
                                                       std::span<const std::uint8_t> key,
                                                       std::span<const std::uint8_t> iv);

/// Base64 of the encrypted bytes of `plaintext`.
std::string EncryptToBase64(std::string_view plaintext, std::span<const std::uint8_t> key,
                            std::span<const std::uint8_t> iv);

/// The decrypted bytes as a string; nullopt when the text is not Base64 or does not decrypt. The bytes are returned
/// as they are, without checking that they are UTF-8.
std::optional<std::string> DecryptFromBase64(std::string_view base64, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);

/// The UTF-8 bytes of the first `n` characters of `text`, padded on the right with `pad` to `n` characters. nullopt
/// when those characters do not take exactly `n` bytes, i.e. when one of them is outside ASCII, or `pad` is.
std::optional<std::vector<std::uint8_t>> KeyFromText(std::string_view text, std::size_t n, char pad);

struct AesKeyIv {
    std::vector<std::uint8_t> key;  ///< 32 bytes
    std::vector<std::uint8_t> iv;   ///< 16 bytes
};

/// Cipher parameters from a text key: the text padded with `pad` to 32 characters gives the key, its first 16
/// characters the iv. nullopt under the same conditions as KeyFromText.
std::optional<AesKeyIv> AesKeyIvFromText(std::string_view text, char pad);

}  // namespace engine::crypto
