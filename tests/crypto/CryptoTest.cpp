/*
 * Checks the checksum, text encoding and encryption helpers against published answers, round trips
 * and malformed input. Small hex and text helpers turn literals into byte vectors, and
 * parameterized suites run one check over many inputs. The encryption tests build on each other's
 * layers: raw blocks first, then padding, then keys derived from text, and last the stored form,
 * which is Base64 around ciphertext. Failure is part of the contract under test: decoding and
 * decrypting answer with an empty optional, while encrypting answers with an empty vector.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Crc32.h"
#include "engine/platform/Log.h"
#include "support/CaseName.h"

namespace crypto = engine::crypto;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes two digits per byte, so "603d" gives 0x60 and 0x3d. A lone last digit is dropped by the
// loop condition, and a pair that std::stoi cannot read throws.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Copies the bytes as they are, without a terminator. A character outside ASCII yields several
// bytes.
Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// --- CRC-32 -----------------------------------------------------------------------------------------------------

TEST(Crc32, KnownAnswers) {
    // This is the customary check value for the common reflected CRC-32; the text and byte
    // overloads must agree on it.
    EXPECT_EQ(crypto::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crypto::Crc32(BytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crypto::Crc32(""), 0u);
    EXPECT_EQ(crypto::Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Crc32, ContinuesOverPieces) {
    // The second argument is the finished result for the preceding data, so a long input can be
    // fed in pieces without keeping any other state.
    EXPECT_EQ(crypto::Crc32("56789", crypto::Crc32("1234")), 0xCBF43926u);
}

// --- Base64 -----------------------------------------------------------------------------------------------------

struct B64Case {
    const char* plain;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// B64Case.
void PrintTo(const B64Case& c, std::ostream* os) {
    *os << "plain " << c.plain;
}

class Base64KnownTest : public ::testing::TestWithParam<B64Case> {};

TEST_P(Base64KnownTest, EncodesAndDecodes) {
    const Bytes plain = BytesOf(GetParam().plain);
    EXPECT_EQ(crypto::Base64Encode(plain), GetParam().text);
    // Decoding returns an optional; comparing it with a plain vector also fails when the text was
    // refused.
    EXPECT_EQ(crypto::Base64Decode(GetParam().text), plain);
}

// RFC 4648 section 10.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64KnownTest,
                         ::testing::Values(B64Case{"", ""}, B64Case{"f", "Zg=="}, B64Case{"fo", "Zm8="},
                                           B64Case{"foo", "Zm9v"}, B64Case{"foob", "Zm9vYg=="},
                                           B64Case{"fooba", "Zm9vYmE="}, B64Case{"foobar", "Zm9vYmFy"}),
                         testsupport::CaseName());

TEST(Base64, EveryByteValueRoundTrips) {
    Bytes all(256);
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string text = crypto::Base64Encode(all);
    // 256 bytes are 85 groups of three plus one byte, so 86 groups of four characters: 344. The
    // alphabet check also rules out line breaks in long output.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(crypto::Base64Decode(text), all);
}

// The parameter is std::string rather than a C string so that a case can hold a zero byte.
class Base64BadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64BadTest, IsRefused) {
    EXPECT_EQ(crypto::Base64Decode(GetParam()), std::nullopt);
}

// The cases cover lengths that are not a multiple of four, blanks and line ends anywhere,
// misplaced or surplus padding, data after padding, and the URL-style characters - and _. The
// explicit length 4 keeps the embedded zero from ending the string early.
INSTANTIATE_TEST_SUITE_P(Base64, Base64BadTest,
                         ::testing::Values("Zm9", "Z", "Zm9v!!!!", " Zm9v", "Zm9v ", "Zm9v\n", "Zm 9v", "Zm9v\r\n",
                                           "\tZm9v", "Zg=", "Z===", "====", "Zg=A",
                                           "=Zg=", "Zm9v====", "Zg==Zg==", "Zm9v-_ab", std::string("Zm\0v", 4)),
                         testsupport::CaseName());

// --- AES-256-CBC ------------------------------------------------------------------------------------------------

// SP 800-38A F.2.5 (CBC-AES256.Encrypt).
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
// Four blocks, so the chaining from one block into the next is covered as well as the first block,
// which depends on the iv alone.
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes, NistVectorsWithAPaddingBlockAfterThem) {
    const Bytes first = crypto::AesCbcEncrypt(std::span(kNistPlain).first(16), kNistKey, kNistIv);
    // A full 16-byte input still gains a padding block, hence 32. The size is asserted fatally
    // because the iterator arithmetic below needs at least 16 bytes.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));

    const Bytes all = crypto::AesCbcEncrypt(kNistPlain, kNistKey, kNistIv);
    ASSERT_EQ(all.size(), 80u);
    // The published vector has no padding, so only the first 64 of the 80 bytes can be compared
    // with it.
    EXPECT_EQ(Bytes(all.begin(), all.begin() + 64), kNistCipher);
    EXPECT_EQ(crypto::AesCbcDecrypt(all, kNistKey, kNistIv), kNistPlain);
}

TEST(Aes, LengthsAreWholeBlocksWithPkcs7) {
    const Bytes key(32, 7), iv(16, 9);
    for (std::size_t n : {0u, 1u, 5u, 15u, 16u, 17u, 24u, 32u, 1000u}) {
        const Bytes plain(n, 0xAB);
        const Bytes cipher = crypto::AesCbcEncrypt(plain, key, iv);
        // Padding adds 1 to 16 bytes, never 0: 15 gives 16, 16 gives 32, and 1000 gives 63 * 16 =
        // 1008.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(crypto::AesCbcDecrypt(cipher, key, iv), plain) << n;
    }
}

// The stored-currency scheme: the key text padded with blanks to 32 characters is the key, its first 16 the iv.
TEST(Aes, TextKeyKnownAnswer) {
    const auto params = crypto::AesKeyIvFromText("Kiwi_hidden_pin", ' ');
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(params);
    EXPECT_EQ(params->key, BytesOf("Kiwi_hidden_pin                 "));
    // The key text has 15 characters, so the 16-byte iv already includes one blank of the padding,
    // and the choice of pad character affects both key and iv.
    EXPECT_EQ(params->iv, BytesOf("Kiwi_hidden_pin "));
    // Three bytes fill one padded block of 16, which Base64 writes as 24 characters.
    EXPECT_EQ(crypto::EncryptToBase64("200", params->key, params->iv), "PJElAsxWmcB1Z8AVEzNSSw==");
    EXPECT_EQ(crypto::DecryptFromBase64("PJElAsxWmcB1Z8AVEzNSSw==", params->key, params->iv), "200");

    // Zero bytes instead of blanks give other parameters, and so another text.
    const auto zeros = crypto::AesKeyIvFromText("Kiwi_hidden_pin", '\0');
    ASSERT_TRUE(zeros);
    EXPECT_NE(crypto::EncryptToBase64("200", zeros->key, zeros->iv), "PJElAsxWmcB1Z8AVEzNSSw==");
}

class TextRoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TextRoundTripTest, DecryptsToTheSameBytes) {
    const auto p = crypto::AesKeyIvFromText("some key", ' ');
    ASSERT_TRUE(p);
    const std::string stored = crypto::EncryptToBase64(GetParam(), p->key, p->iv);
    // The size counts bytes, not characters: the case with the umlaut, euro sign and emoji has 9
    // characters but 15 bytes, and still fits one block.
    EXPECT_EQ(crypto::Base64Decode(stored)->size(), (GetParam().size() / 16 + 1) * 16);
    EXPECT_EQ(crypto::EncryptToBase64(GetParam(), p->key, p->iv), stored);  // a fixed iv: equal values, equal texts
    EXPECT_EQ(crypto::DecryptFromBase64(stored, p->key, p->iv), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Aes, TextRoundTripTest,
                         ::testing::Values("", "0", "123456789012345", "1234567890123456", "Küche € 🍔",
                                           std::string("a\0b", 3), std::string(300, 'z')),
                         testsupport::CaseName());

TEST(Aes, KeyFromTextPadsTruncatesAndRefusesNonAscii) {
    // The expected bytes are listed one by one because a literal passed through string_view would
    // stop at the first zero.
    EXPECT_EQ(crypto::KeyFromText("ab", 4, '\0'), (Bytes{'a', 'b', 0, 0}));
    EXPECT_EQ(crypto::KeyFromText("ab", 4, '*'), BytesOf("ab**"));
    EXPECT_EQ(crypto::KeyFromText("abcdef", 4, ' '), BytesOf("abcd"));
    EXPECT_EQ(crypto::KeyFromText("", 3, ' '), BytesOf("   "));
    EXPECT_EQ(crypto::KeyFromText("abcdé", 4, ' '), BytesOf("abcd"));  // only the first n characters count
    // Here the non-ASCII character falls within the first four, so the whole key is refused,
    // whereas in the case above it lies beyond the cut.
    EXPECT_EQ(crypto::KeyFromText("abé", 4, ' '), std::nullopt);
    // The pad character has to be ASCII too, and 0xC3 is above 0x7F.
    EXPECT_EQ(crypto::KeyFromText("ab", 4, '\xC3'), std::nullopt);
    EXPECT_EQ(crypto::AesKeyIvFromText("schlüssel", ' '), std::nullopt);
}

TEST(Aes, WrongKeyOrIvSizeIsAnError) {
    const Bytes plain = BytesOf("x");
    const Bytes key(32, 1), iv(16, 2), cipher = crypto::AesCbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 16u);
    // 16 bytes is a valid AES key length in general but is refused here, as only 256-bit keys are
    // taken.
    for (std::size_t k : {0u, 16u, 31u, 33u}) {
        engine::LogCapture log;
        // An empty vector is unambiguous as a failure, since successful encryption yields at least
        // one block. Decryption needs the optional because an empty plaintext is a valid result.
        EXPECT_TRUE(crypto::AesCbcEncrypt(plain, Bytes(k, 1), iv).empty()) << k;
        EXPECT_TRUE(log.Contains("32-byte key", engine::LogLevel::Error));
        EXPECT_EQ(crypto::AesCbcDecrypt(cipher, Bytes(k, 1), iv), std::nullopt) << k;
    }
    for (std::size_t v : {0u, 15u, 17u, 32u}) {
        EXPECT_TRUE(crypto::AesCbcEncrypt(plain, key, Bytes(v, 2)).empty()) << v;
        EXPECT_EQ(crypto::AesCbcDecrypt(cipher, key, Bytes(v, 2)), std::nullopt) << v;
    }
}

TEST(Aes, CiphertextThatIsNotWholeBlocksIsAnError) {
    const Bytes key(32, 1), iv(16, 2);
    const Bytes cipher = crypto::AesCbcEncrypt(BytesOf("sixteen bytes!!!"), key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    // 16 is left out because it is a whole block and so would not test the length check. Zero is
    // refused as well: real ciphertext holds at least the padding block.
    for (std::size_t n : {0u, 1u, 15u, 17u, 31u}) {
        EXPECT_EQ(crypto::AesCbcDecrypt(std::span(cipher).first(n), key, iv), std::nullopt) << n;
    }
}

class BadPaddingTest : public ::testing::TestWithParam<Bytes> {};

// The encryption of one whole block, without its padding block, decrypts to that block: with these endings it is
// never valid PKCS#7.
TEST_P(BadPaddingTest, IsAnError) {
    const Bytes key(32, 3), iv(16, 4);
    Bytes block(16, 'q');
    // Overwrites the tail of the block, so the parameter's last byte is the one read as the
    // padding count.
    std::copy(GetParam().begin(), GetParam().end(), block.end() - static_cast<std::ptrdiff_t>(GetParam().size()));
    const Bytes cipher = crypto::AesCbcEncrypt(block, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    // CBC decrypts the first block from the iv and that block alone, so cutting off the second one
    // leaves the chosen ending in the padding's place.
    EXPECT_EQ(crypto::AesCbcDecrypt(std::span(cipher).first(16), key, iv), std::nullopt);
    EXPECT_EQ(crypto::DecryptFromBase64(crypto::Base64Encode(std::span(cipher).first(16)), key, iv), std::nullopt);
}

// A count of 0 is invalid, and 0x11 (17) and 0xFF exceed the block size. In the others the count
// is possible but the bytes disagree: 03 02 needs two 02 bytes, and three 04 bytes lack a fourth,
// where a 'q' stands.
INSTANTIATE_TEST_SUITE_P(Aes, BadPaddingTest,
                         ::testing::Values(Bytes{0x00}, Bytes{0x11}, Bytes{0xFF}, Bytes{0x03, 0x02}, Bytes{0x01, 0x02},
                                           Bytes{0x04, 0x04, 0x04}),
                         testsupport::CaseName());

class BadStoredTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BadStoredTextTest, DecryptsToNothing) {
    const auto p = crypto::AesKeyIvFromText("Kiwi_hidden_pin", ' ');
    ASSERT_TRUE(p);
    EXPECT_EQ(crypto::DecryptFromBase64(GetParam(), p->key, p->iv), std::nullopt);
}

// The cases fail at different layers: some are not strict Base64, while others decode but not to
// whole blocks. "Zm9v" gives 3 bytes, and the valid text cut to 20 characters gives 15.
INSTANTIATE_TEST_SUITE_P(Aes, BadStoredTextTest,
                         ::testing::Values("", "Zm9", "Zm9v!!!!", "Zm9v",
                                           " PJElAsxWmcB1Z8AVEzNSSw==", "PJElAsxWmcB1Z8AVEzNSSw==\n",
                                           "PJElAsxWmcB1Z8AVEzNS Sw==", "PJElAsxWmcB1Z8AVEzNSSw",
                                           "PJElAsxWmcB1Z8AVEzNS", "AAAAAAAAAAAAAAAAAAAA"),
                         testsupport::CaseName());

}  // namespace
