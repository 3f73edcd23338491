#include "data/PlayerPrefsEncryptedStorage.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/crypto/Aes.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {

struct KeyState {
    bool read = false;
    std::filesystem::path root;  // the assets folder the key was read for
    std::optional<engine::crypto::AesKeyIv> params;
};

KeyState& State() {
    static KeyState state;
    return state;
}

std::optional<std::string> ReadKeyText() {
    if (const char* env = std::getenv("GG_ENCRYPTION_KEY"); env && *env) return std::string(env);
    const auto path = engine::Resources::Root() / "Settings" / "settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("encrypted preferences: no settings file at {}", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto settings = engine::ParseJson(text.str());
    if (!settings || !settings->is_object()) {
        engine::Log::Error("encrypted preferences: {} is not a JSON object", path.string());
        return std::nullopt;
    }
    auto it = settings->find("encryptionKey");
    if (it == settings->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        engine::Log::Error("encrypted preferences: {} has no \"encryptionKey\" text", path.string());
        return std::nullopt;
    }
    return it->get<std::string>();
}

// The parameters of the configured key, read on first use.
const engine::crypto::AesKeyIv* Params() {
    KeyState& s = State();
    // Another assets folder (a test's, say) may carry other settings.
    if (!s.read || s.root != engine::Resources::Root()) {
        s.read = true;
        s.root = engine::Resources::Root();
        s.params.reset();
        if (auto text = ReadKeyText()) {
            s.params = engine::crypto::AesKeyIvFromText(*text, ' ');
            if (!s.params) engine::Log::Error("encrypted preferences: the configured key is not plain ASCII");
        }
    }
    return s.params ? &*s.params : nullptr;
}

std::optional<int> ParseDecimal(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string PlayerPrefsEncryptedStorage::Encrypt(std::string_view plainText, std::string_view key) {
    auto params = engine::crypto::AesKeyIvFromText(key, ' ');
    if (!params) {
        engine::Log::Error("encrypted preferences: a key text must be plain ASCII");
        return {};
    }
    return engine::crypto::EncryptToBase64(plainText, params->key, params->iv);
}

std::optional<std::string> PlayerPrefsEncryptedStorage::Decrypt(std::string_view cipherText, std::string_view key) {
    auto params = engine::crypto::AesKeyIvFromText(key, ' ');
    if (!params) return std::nullopt;
    return engine::crypto::DecryptFromBase64(cipherText, params->key, params->iv);
}

bool PlayerPrefsEncryptedStorage::SetEncryptedString(std::string_view key, std::string_view value) {
    const auto* params = Params();
    if (!params) {
        engine::Log::Error("encrypted preferences: no encryption key configured; \"{}\" is not written", key);
        return false;
    }
    engine::PlayerPrefs::SetString(key, engine::crypto::EncryptToBase64(value, params->key, params->iv));
    return true;
}

bool PlayerPrefsEncryptedStorage::SetEncryptedInt(std::string_view key, int value) {
    return SetEncryptedString(key, std::to_string(value));
}

std::optional<std::string> PlayerPrefsEncryptedStorage::GetEncryptedString(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::Log::Error("encrypted preferences: \"{}\" does not exist", key);
        return std::nullopt;
    }
    const auto* params = Params();
    if (!params) {
        engine::Log::Error("encrypted preferences: no encryption key configured; \"{}\" cannot be read", key);
        return std::nullopt;
    }
    auto plain = engine::crypto::DecryptFromBase64(engine::PlayerPrefs::GetString(key), params->key, params->iv);
    if (!plain) engine::Log::Error("encrypted preferences: the stored value of \"{}\" does not decrypt", key);
    return plain;
}

std::optional<int> PlayerPrefsEncryptedStorage::GetEncryptedInt(std::string_view key) {
    auto text = GetEncryptedString(key);
    if (!text) return std::nullopt;
    auto value = ParseDecimal(*text);
    if (!value) engine::Log::Error("encrypted preferences: the stored value of \"{}\" is not an integer", key);
    return value;
}

bool PlayerPrefsEncryptedStorage::HasEncryptedKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}

void PlayerPrefsEncryptedStorage::ReloadEncryptionKey() {
    State() = KeyState{};
}

}  // namespace gg
