#pragma once
// The SDK's utility calls on the platform's Java side (commands, sharing, alerts, app facts and assets), the game
// configuration file and the store and privacy links. On the desktop the Java side is engine::DesktopJavaBridge.
#include <string>

#include "engine/json/Json.h"

namespace gg {

struct GameConf {
    bool ShowSorvelAd = true;
    bool ShowExternalLinks = true;
    bool ShowContact = true;
    bool EnableFcm = false;
    bool IsCn = true;
    std::string AnalyticsChannelID = "AppStore";
};
GG_JSON_FIELDS(GameConf, ShowSorvelAd, ShowExternalLinks, ShowContact, EnableFcm, IsCn, AnalyticsChannelID);

class AndroidUtils {
public:
    static constexpr const char* JAVA_CLASS = "com.vessik.qbjniutils.qbcoreutils.QBCoreUtils";
    // Command codes of BroadcastCommand.
    static constexpr int kAchievementUnlocked = 1003;
    static constexpr int kShowAchievements = 1004;
    static constexpr int kInterstitialFailed = 1005;

    static bool isChineseUser();
    static void BroadcastCommand(int code, const std::string& command);
    static void UnlockAchievement(const std::string& achievementId);
    static void ShowAchievement();
    /// Opens the share dialog with "【title】\ndesc url" (or "desc url" without a title) and the picture.
    static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    static std::string ShareText(const std::string& title, const std::string& desc, const std::string& url);
    static std::string ReadTextFileFromAssets(const std::string& fileName);
    static std::string EncodeBase64(const std::string& value);
    static std::string DecodeBase64(const std::string& value);
    static std::string GetAppName();
    static std::string GetAppVersion();
    static bool IsDebugVersion();
    static bool JoinQQGroup();
    static void ShowAlertDialog(const std::string& title, const std::string& desc);
    static void ExecApplicationQuit();
    /// "GameConf.json" of the app's assets; the defaults when it is missing or unreadable.
    static GameConf GetGameConf();

    /// UTF-8 Base64 of texts, done here.
    struct Base64Text {
        static std::string Base64Encode(const std::string& source);
        /// The decoded text, or the input when it does not decode.
        static std::string Base64Decode(const std::string& result);
    };
};

struct GameUrls {
    static std::string BUNDLE_ID();
    static std::string GAME_INFO_URL();
    static std::string GAME_REVIEW_URL();
    static std::string GAME_PP_URL();
};

}  // namespace gg
