#pragma once
// The advert SDK of the Android side: QBADSDK is the one bridge object ("QBADOrvaneMgr") that calls the Java advert
// bridge and receives its callbacks as messages; QuorbitQBADSDKAndroid is the advert template that uses it. Java
// messages are dispatched through a fixed table of handlers; an unknown one is logged and ignored.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/QuorbitAdTemplate.h"

namespace gg {

/// The Java advert bridge object ("GetInstance" of the bridge class); a failing call throws engine::JavaException.
class AdvertJava {
public:
    virtual ~AdvertJava() = default;
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual bool CallBool(const std::string& method) = 0;

    /// The bridge in use: on the desktop one whose every call throws (there is no Java side).
    static AdvertJava& Current();
    static void Set(std::unique_ptr<AdvertJava> java);
};

struct AdBannerListener {
    std::function<void(const std::string&)> onBannerLoaded, onBannerShow, onBannerClose, onBannerError;
};

class QBADSDK : public engine::Behaviour {
public:
    static constexpr const char* MGR_CLASS_NAME = "com.vessik.quorbit_adsdk.qbadsdkorvanebridge.OrvaneBridge";
    static constexpr const char* kObjectName = "QBADOrvaneMgr";

    static QBADSDK* Instance();
    static bool Initialized();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Initialize();
    void EnableDebugOutput();
    void ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* map);
    void ShowInterstitialAd(AdAction success, AdAction fail, engine::GameObject* owner = nullptr);
    void ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail, engine::GameObject* owner = nullptr);
    bool IsVideoAdReady();
    bool IsInstAdReady();
    void ShowVideoAd(AdAction success, AdAction fail, engine::GameObject* owner = nullptr);
    void ShowTestPanel();
    void SetBannerLayoutGravity(QBADGravity gravity);
    void ShowBannerAd();
    void HideBannerAd();
    void SetBannerListener(AdBannerListener listener) { bannerListener = std::move(listener); }

    /// A message of the Java side: true when a handler took it.
    bool OnJavaMessage(const std::string& method, const std::string& arg);

    // The callbacks, by their Java names.
    void onShowSuccessCallback(const std::string&) {}
    void onShowFailedCallback(const std::string& arg);
    void onADCompleteCallback(const std::string& arg);
    void onADClickCallback(const std::string& arg);
    void onADCloseCallback(const std::string& arg);
    void onBannerLoadedCallback(const std::string&) {}
    void onBannerShowCallback(const std::string& arg);
    void onBannerCloseCallback(const std::string& arg);
    void onBannerErrorCallback(const std::string& arg);

    bool pending() const { return answer_.pending(); }

private:
    void Store(AdAction success, AdAction fail, engine::GameObject* owner);
    bool m_bInitialized = false;
    AdAnswer answer_;
    AdBannerListener bannerListener;
};

class QuorbitQBADSDKAndroid : public QuorbitAdTemplate {
public:
    void Init() override;
    void SetBannerListener(AdTemplateBannerListener*) override {}
    void SetBannerLayout(BannerGravity gravity, int width, int height) override;
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override;
    bool IsInstAdAvaliable() override;
    void ShowRewardAd(AdAction successCallback, AdAction failCallback, engine::GameObject* owner = nullptr) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(AdAction successCallback, AdAction failCallback,
                          engine::GameObject* owner = nullptr) override;
    void ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* map) override;

    // Sent by the Java side to the object "QuorbitAdMgr" around a full-screen advert.
    void SEND_GAME_PAUSE(const std::string& = "");
    void SEND_GAME_LIVE(const std::string& = "");
    bool OnJavaMessage(const std::string& method, const std::string& arg);

private:
    bool m_bInitialized = false;
};

}  // namespace gg
