/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP interface, with Base64 text wrappers on
 * top and helpers that make a key and iv from text. Both directions share RunCipher, and the
 * public byte functions check sizes before calling it. A failed encryption is logged and gives an
 * empty result, while a failed decryption gives nullopt without a log line.
 */
#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "engine/crypto/Base64.h"
#include "engine/platform/Log.h"

namespace engine::crypto {
namespace {

// Lets the unique_ptr release the context on each return path of RunCipher, failures included.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs the whole input through one cipher context; nullopt on any OpenSSL failure (for decryption: bad padding).
std::optional<std::vector<std::uint8_t>> RunCipher(std::span<const std::uint8_t> in, std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> iv, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32 and the
    // buffer holds 36. The surplus is cut off at the end.
    std::vector<std::uint8_t> out(in.size() + kAesBlockSize);
    bool ok =
        ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) == 1;
    std::size_t written = 0;
    // EVP_CipherUpdate takes an int length; a chunk that is a multiple of the block size keeps the output in step.
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    for (std::size_t pos = 0; ok && pos < in.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, in.size() - pos);
        int got = 0;
        ok = EVP_CipherUpdate(ctx.get(), out.data() + written, &got, in.data() + pos, static_cast<int>(n)) == 1;
        written += static_cast<std::size_t>(got);
    }
    int last = 0;
    // Encryption writes the last padded block here. Decryption holds its last block back until
    // this call, which checks and strips the padding: for a 20-byte plaintext the updates give 16
    // bytes and this gives 4.
    ok = ok && EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        ERR_clear_error();  // a failure leaves entries in this thread's OpenSSL error queue
        return std::nullopt;
    }
    out.resize(written + static_cast<std::size_t>(last));
    return out;
}

// RunCipher hands OpenSSL bare pointers without lengths, so a short key or iv would be read past
// its end.
bool SizesOk(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    return key.size() == kAesKeySize && iv.size() == kAesBlockSize;
}

// This is a view, not a copy, so the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> AesCbcEncrypt(std::span<const std::uint8_t> plaintext, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv) {
    if (!SizesOk(key, iv)) {
        Log::Error("crypto: AES-256-CBC needs a 32-byte key and a 16-byte iv, got {} and {}", key.size(), iv.size());
        return {};
    }
    auto out = RunCipher(plaintext, key, iv, true);
    if (!out) {
        Log::Error("crypto: AES-256-CBC encryption failed");
        return {};
    }
    return std::move(*out);
}

std::optional<std::vector<std::uint8_t>> AesCbcDecrypt(std::span<const std::uint8_t> ciphertext,
                                                       std::span<const std::uint8_t> key,
                                                       std::span<const std::uint8_t> iv) {
    if (!SizesOk(key, iv) || ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) return std::nullopt;
    return RunCipher(ciphertext, key, iv, false);
}

std::string EncryptToBase64(std::string_view plaintext, std::span<const std::uint8_t> key,
                            std::span<const std::uint8_t> iv) {
    // A wrong key or iv size comes out as an empty string. A real result is never empty, since
    // even an empty plaintext gives 16 bytes, which is 24 characters of Base64.
    return Base64Encode(AesCbcEncrypt(Bytes(plaintext), key, iv));
}

std::optional<std::string> DecryptFromBase64(std::string_view base64, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv) {
    auto bytes = Base64Decode(base64);
    if (!bytes) return std::nullopt;
    auto plain = AesCbcDecrypt(*bytes, key, iv);
    if (!plain) return std::nullopt;
    // Building from the iterator range keeps zero bytes inside the text instead of stopping at the
    // first.
    return std::string(plain->begin(), plain->end());
}

std::optional<std::vector<std::uint8_t>> KeyFromText(std::string_view text, std::size_t n, char pad) {
    // Outside ASCII a character takes more than one UTF-8 byte, so the first n characters are exactly n bytes only
    // when the first n bytes (or all, if fewer) are ASCII.
    auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // Only the part that is used gets checked, so text beyond n may hold other characters. The pad
    // is checked even when the text is long enough not to need it.
    const std::string_view head = text.substr(0, n);
    if (!ascii(pad) || !std::all_of(head.begin(), head.end(), ascii)) return std::nullopt;
    // Filling with the pad first covers short text: "ab" with n 4 and pad '0' gives "ab00", while
    // "abcdef" gives "abcd".
    std::vector<std::uint8_t> bytes(n, static_cast<std::uint8_t>(pad));
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

std::optional<AesKeyIv> AesKeyIvFromText(std::string_view text, char pad) {
    auto key = KeyFromText(text, kAesKeySize, pad);
    if (!key) return std::nullopt;
    // The iv has to be copied before the key is moved out on the next line. Because it comes from
    // the same text, decryption needs only that text and the same pad.
    std::vector<std::uint8_t> iv(key->begin(), key->begin() + kAesBlockSize);
    return AesKeyIv{std::move(*key), std::move(iv)};
}

}  // namespace engine::crypto
