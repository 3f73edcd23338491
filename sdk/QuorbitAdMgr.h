#pragma once
// Chooses the advert template of each kind (banner, interstitial, rewarded video): the Android bridge on Android when
// the configuration names it, the desktop stand-in everywhere else. The templates live on this object,
// "QuorbitAdMgr", to which the Java side sends its pause messages.
#include <map>
#include <memory>
#include <string>

#include "core/SingletonMono.h"
#include "engine/json/Json.h"
#include "sdk/QuorbitAdTemplate.h"

namespace gg {

enum class AdSdkPlatform { NONE = 0, QBADSDK = 1 };
enum class IOSAdSdkPlatform { NONE = 0, TradPlus = 2 };

/// The advert configuration: the text resource "QBAdConfigData" (JSON of these members), with the advert ids of
/// "AndroidConfig/QBADLocalData".
struct ScriptableQBADConfig {
    static constexpr const char* BANNER_SUFFIX = ".banner";
    static constexpr const char* APPID_SUFFIX = ".appid";
    static constexpr const char* APPKEY_SUFFIX = ".appkey";
    static constexpr const char* INST_SUFFIX = ".inst";
    static constexpr const char* VIDEO_SUFFIX = ".video";
    static constexpr const char* VERSION_SUFFIX = ".version";
    static constexpr const char* CHANNEL_SUFFIX = ".channel";
    static constexpr const char* TAG_TradePlus = "tradplus";
    static constexpr const char* TAG_TAPDB = "tapdb";
    static constexpr const char* TAG_TALKINGDATA = "td";
    static constexpr const char* TAG_QBAD = "qbad";

    int AndroidBannerPlatform = static_cast<int>(AdSdkPlatform::QBADSDK);
    int AndroidInstPlatform = static_cast<int>(AdSdkPlatform::QBADSDK);
    int AndroidVideoPlatform = static_cast<int>(AdSdkPlatform::QBADSDK);
    int IOSBannerPlatform = static_cast<int>(IOSAdSdkPlatform::TradPlus);
    int IOSInstPlatform = static_cast<int>(IOSAdSdkPlatform::TradPlus);
    int IOSVideoAdPlatform = static_cast<int>(IOSAdSdkPlatform::TradPlus);
    std::map<std::string, std::string> AdConfigureIDs;

    void LoadConfigureJson();
    /// The value of the first key equal to `key` ignoring case, or nullopt.
    std::optional<std::string> GetAdConfigureID(const std::string& key) const;
};
GG_JSON_FIELDS(ScriptableQBADConfig, AndroidBannerPlatform, AndroidInstPlatform, AndroidVideoPlatform,
               IOSBannerPlatform, IOSInstPlatform, IOSVideoAdPlatform);

class QuorbitAdMgr : public SingletonMono<QuorbitAdMgr> {
public:
    /// The configuration, loaded once; null when the resource is missing.
    static const ScriptableQBADConfig* GetConfig();
    /// Forgets the loaded configuration (tests change the resources).
    static void ForgetConfig();

    QuorbitAdTemplate* GetBannerPlugin();
    QuorbitAdTemplate* GetInstPlugin();
    QuorbitAdTemplate* GetRewardPlugin();
    /// Once: names the object and initialises each template.
    void Init();
    bool isInit() const { return isInit_; }

    /// A Java message to this object ("SEND_GAME_PAUSE", "SEND_GAME_LIVE").
    bool OnJavaMessage(const std::string& method, const std::string& arg);

private:
    QuorbitAdTemplate* Pick(int androidPlatform, engine::Ref<QuorbitAdTemplate>& slot);
    template <class T>
    T* GetAdComponent();

    engine::Ref<QuorbitAdTemplate> bannerAdTemplateTemplate;
    engine::Ref<QuorbitAdTemplate> instAdTemplateTemplate;
    engine::Ref<QuorbitAdTemplate> rewardAdTemplate;
    bool isInit_ = false;
};

}  // namespace gg
