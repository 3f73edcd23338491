#pragma once
// Selected preferences kept unreadable in storage: the value's UTF-8 text, AES-256-CBC encrypted (PKCS#7), as
// standard Base64 under the plain key name. The key text is padded with blanks to 32 characters for the key; its
// first 16 characters are the iv, so equal values always give equal stored texts.
//
// This keeps casual eyes and edits off the currencies; it is not secrecy: the key ships with the game. The key text
// comes from the GG_ENCRYPTION_KEY environment variable, else "encryptionKey" in assets/Settings/settings.json. It is
// read in this one place and is never logged, nor are decrypted values.
//
// Nothing here flushes the preferences; the save manager does.
#include <optional>
#include <string>
#include <string_view>

namespace gg {

class PlayerPrefsEncryptedStorage {
public:
    /// Base64 of `plainText` encrypted with the parameters derived from `key`; empty (logged) when `key` cannot be
    /// one (its first 32 characters must be ASCII).
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    /// The decrypted text; nullopt when `cipherText` is not Base64 of a whole, correctly padded ciphertext.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view key);

    /// False (logged) when no encryption key is configured; nothing is written then. A stored text that does not
    /// read (as an integer, for SetEncryptedInt) is first copied to a side key, as a read does.
    static bool SetEncryptedString(std::string_view key, std::string_view value);
    static bool SetEncryptedInt(std::string_view key, int value);
    /// Nullopt (logged, naming only the key) when the key is missing or its stored text does not decrypt. An
    /// unreadable stored text is copied, as it is, to "<key>.unreadable-<n>" (the first free n, unless one holds it
    /// already), so that no later write loses it; each unreadable text is logged once.
    static std::optional<std::string> GetEncryptedString(std::string_view key);
    /// Nullopt (logged) as above, or when the decrypted text is not a decimal integer (kept aside as above).
    static std::optional<int> GetEncryptedInt(std::string_view key);
    static bool HasEncryptedKey(std::string_view key);

    /// Forgets the key text read so far; the next call reads the environment and the settings again.
    static void ReloadEncryptionKey();
};

}  // namespace gg
