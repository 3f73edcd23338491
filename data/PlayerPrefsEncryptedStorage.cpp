#include "data/PlayerPrefsEncryptedStorage.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
    // The unreadable stored text last reported for each key of the store `reportedFor`, so that repeated reads
    // say it once.
    std::filesystem::path reportedFor;
    std::map<std::string, std::string, std::less<>> reported;
    // The text last written for each key, and whether it holds an integer: a text known to read needs no check.
    std::map<std::string, std::pair<std::string, bool>, std::less<>> written;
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

// A stored text that does not read is copied to "<key>.unreadable-<n>" (the first free n) before anything can
// overwrite it, so it can still be recovered by hand. Returns the key holding the copy, or empty when none could.
std::string KeepUnreadable(std::string_view key, const std::string& stored) {
    constexpr int kMostCopies = 100;
    for (int n = 1; n <= kMostCopies; ++n) {
        std::string side = fmt::format("{}.unreadable-{}", key, n);
        if (!engine::PlayerPrefs::HasKey(side)) {
            engine::PlayerPrefs::SetString(side, stored);
            return side;
        }
        if (engine::PlayerPrefs::GetString(side) == stored) return side;
    }
    return {};
}

// Keeps a copy of the unreadable stored text of `key` and says so, once for each text.
void ReportUnreadable(std::string_view key, const std::string& stored, std::string_view why) {
    const std::string side = KeepUnreadable(key, stored);
    KeyState& s = State();
    if (s.reportedFor != engine::PlayerPrefs::FilePath()) {
        s.reportedFor = engine::PlayerPrefs::FilePath();
        s.reported.clear();
    }
    auto& reported = s.reported;
    auto it = reported.find(key);
    if (it != reported.end() && it->second == stored) return;
    reported.insert_or_assign(std::string(key), stored);
    if (side.empty())
        engine::Log::Error("encrypted preferences: the stored value of \"{}\" {}; too many copies are kept already",
                           key, why);
    else
        engine::Log::Error("encrypted preferences: the stored value of \"{}\" {}; a copy is kept under \"{}\"", key,
                           why, side);
}

// The stored text's plain text, or nullopt (reported) when it does not decrypt or, for `integer`, is no integer.
std::optional<std::string> ReadStored(std::string_view key, const std::string& stored,
                                      const engine::crypto::AesKeyIv& params, bool integer) {
    auto plain = engine::crypto::DecryptFromBase64(stored, params.key, params.iv);
    if (!plain) {
        ReportUnreadable(key, stored, "does not decrypt");
        return std::nullopt;
    }
    if (integer && !ParseDecimal(*plain)) {
        ReportUnreadable(key, stored, "is not an integer");
        return std::nullopt;
    }
    return plain;
}

bool Write(std::string_view key, std::string_view value, bool integer) {
    const auto* params = Params();
    if (!params) {
        engine::Log::Error("encrypted preferences: no encryption key configured; \"{}\" is not written", key);
        return false;
    }
    std::string text = engine::crypto::EncryptToBase64(value, params->key, params->iv);
    auto& written = State().written;
    auto known = written.find(key);
    if (engine::PlayerPrefs::HasKey(key)) {
        const std::string stored = engine::PlayerPrefs::GetString(key);
        if (stored == text) return true;
        const bool readable =
            known != written.end() && known->second.first == stored && (known->second.second || !integer);
        if (!readable) ReadStored(key, stored, *params, integer);  // an unreadable text is kept before it is replaced
    }
    engine::PlayerPrefs::SetString(key, text);
    if (known != written.end())
        known->second = {std::move(text), integer};
    else
        written.emplace(std::string(key), std::pair{std::move(text), integer});
    return true;
}

std::optional<std::string> Read(std::string_view key, bool integer) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::Log::Error("encrypted preferences: \"{}\" does not exist", key);
        return std::nullopt;
    }
    const auto* params = Params();
    if (!params) {
        engine::Log::Error("encrypted preferences: no encryption key configured; \"{}\" cannot be read", key);
        return std::nullopt;
    }
    return ReadStored(key, engine::PlayerPrefs::GetString(key), *params, integer);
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
    return Write(key, value, false);
}

bool PlayerPrefsEncryptedStorage::SetEncryptedInt(std::string_view key, int value) {
    return Write(key, std::to_string(value), true);
}

std::optional<std::string> PlayerPrefsEncryptedStorage::GetEncryptedString(std::string_view key) {
    return Read(key, false);
}

std::optional<int> PlayerPrefsEncryptedStorage::GetEncryptedInt(std::string_view key) {
    auto text = Read(key, true);
    if (!text) return std::nullopt;
    return ParseDecimal(*text);
}

bool PlayerPrefsEncryptedStorage::HasEncryptedKey(std::string_view key) {
    return engine::PlayerPrefs::HasKey(key);
}

void PlayerPrefsEncryptedStorage::ReloadEncryptionKey() {
    State() = KeyState{};
}

}  // namespace gg
