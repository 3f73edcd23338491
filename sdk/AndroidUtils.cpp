/*
 * Wraps the platform's Java bridge in static calls and builds the share text, the game
 * configuration and the links. Bridge calls that return a value, and the alert dialog, catch
 * exceptions and fall back; commands, sharing and quitting let them through to the caller. The
 * configuration is read as asset text and then parsed as JSON, and on Android it decides the
 * privacy link. Nothing is cached here, so each call asks again.
 */
#include "sdk/AndroidUtils.h"

#include <fmt/format.h>

#include "engine/crypto/Base64.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "sdk/JsonHelper.h"

namespace gg {

namespace {
constexpr const char* kPublisherSite = "https://www.sorvelia.example";
constexpr const char* kPublisherPrivacy = "https://www.sorvelia.example/privacy";
constexpr const char* kDeveloperPrivacy = "https://www.grillguard.example/privacy";
constexpr const char* kIPhonePrivacy = "https://www.grillguard.example/privacy-ios";
// GAME_REVIEW_URL appends a query to this, so it must not carry one of its own.
constexpr const char* kAppStorePage = "https://apps.apple.com/app/id0000000000";

engine::JavaBridge& Java() {
    return engine::JavaBridge::Current();
}
bool IsAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}
bool IsIPhone() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
}
}  // namespace

// Tests the system language, not the region; any other setting, Traditional Chinese included,
// gives false.
bool AndroidUtils::isChineseUser() {
    return engine::Application::systemLanguage() == engine::SystemLanguage::ChineseSimplified;
}

void AndroidUtils::BroadcastCommand(int code, const std::string& command) {
    Java().BroadcastCommand(code, command);
}

void AndroidUtils::UnlockAchievement(const std::string& achievementId) {
    engine::Log::Info("UnlockAchievement: {}", achievementId);
    BroadcastCommand(kAchievementUnlocked, achievementId);
}

void AndroidUtils::ShowAchievement() {
    BroadcastCommand(kShowAchievements, "");
}

// An empty description still leaves its separating space in front of the link.
std::string AndroidUtils::ShareText(const std::string& title, const std::string& desc, const std::string& url) {
    if (title.empty()) return fmt::format("{} {}", desc, url);
    return fmt::format("【{}】\n{} {}", title, desc, url);
}

void AndroidUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath) {
    Java().OpenShareDialog(ShareText(title, desc, url), imagePath);
}

std::string AndroidUtils::ReadTextFileFromAssets(const std::string& fileName) {
    try {
        return Java().ReadTextFileFromAssets(fileName);
    } catch (const std::exception&) {
        // A failed read looks the same as an empty file, and GetGameConf treats both as missing.
        return "";
    }
}

std::string AndroidUtils::EncodeBase64(const std::string& value) {
    try {
        return Java().EncodeBase64(value);
    } catch (const std::exception&) {
        return "";
    }
}

std::string AndroidUtils::DecodeBase64(const std::string& value) {
    try {
        return Java().DecodeBase64(value);
    } catch (const std::exception&) {
        return "";
    }
}

std::string AndroidUtils::GetAppName() {
    try {
        return Java().GetAppName();
    } catch (const std::exception&) {
        // The fallback is a word, so a caller cannot detect failure by testing for an empty
        // string.
        return "unknown";
    }
}

std::string AndroidUtils::GetAppVersion() {
    try {
        return Java().GetAppVersion();
    } catch (const std::exception&) {
        return "unknown";
    }
}

bool AndroidUtils::IsDebugVersion() {
    try {
        return Java().IsDebugVersion();
    } catch (const std::exception&) {
        // When the build type cannot be learnt, the app counts as a release build.
        return false;
    }
}

bool AndroidUtils::JoinQQGroup() {
    try {
        return Java().JoinQQGroup();
    } catch (const std::exception&) {
        return false;
    }
}

void AndroidUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
    // The dialog is optional: a failure ends here and the caller carries on.
    try {
        Java().ShowAlertDialog(title, desc);
    } catch (const std::exception&) {
    }
}

void AndroidUtils::ExecApplicationQuit() {
    Java().ExecApplicationQuit();
}

GameConf AndroidUtils::GetGameConf() {
    const std::string text = ReadTextFileFromAssets("GameConf.json");
    if (text.empty()) return {};
    // Text that does not parse gives an empty optional, which becomes the defaults, with `IsCn`
    // true.
    return JsonHelper::JsonDeserialize<GameConf>(text).value_or(GameConf{});
}

std::string AndroidUtils::Base64Text::Base64Encode(const std::string& source) {
    return engine::crypto::Base64Encode({reinterpret_cast<const std::uint8_t*>(source.data()), source.size()});
}

std::string AndroidUtils::Base64Text::Base64Decode(const std::string& result) {
    auto bytes = engine::crypto::Base64Decode(result);
    // Text that was never encoded usually passes through unchanged, but text that happens to be
    // valid Base64, such as "abcd", is decoded to other bytes.
    if (!bytes) return result;
    return std::string(bytes->begin(), bytes->end());
}

std::string GameUrls::BUNDLE_ID() {
    return engine::Application::identifier();
}

std::string GameUrls::GAME_INFO_URL() {
    if (IsAndroid()) return "market://details?id=" + BUNDLE_ID();
    if (IsIPhone()) return kAppStorePage;
    return kPublisherSite;
}

std::string GameUrls::GAME_REVIEW_URL() {
    if (IsAndroid()) return "market://details?id=" + BUNDLE_ID();
    // The constant is a char pointer, so it has to become a string before the query can be added.
    if (IsIPhone()) return std::string(kAppStorePage) + "?action=write-review";
    return kPublisherSite;
}

std::string GameUrls::GAME_PP_URL() {
    // Reads and parses the configuration file on every call. Without a readable file `IsCn` is
    // true, so the publisher's page is chosen.
    if (IsAndroid()) return AndroidUtils::GetGameConf().IsCn ? kPublisherPrivacy : kDeveloperPrivacy;
    if (IsIPhone()) return kIPhonePrivacy;
    return kPublisherSite;
}

}  // namespace gg
