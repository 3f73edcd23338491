#pragma once
// One advert template: the component that shows banners, interstitials and rewarded videos for one kind of advert
// SDK (the Android bridge, or the desktop stand-in). `owner` is the object whose answer it is (may be null).
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "sdk/AdAnswer.h"

namespace gg {

enum class BannerGravity { TOP = 48, BOTTOM = 80 };
using QBADGravity = BannerGravity;

class AdTemplateBannerListener {
public:
    virtual ~AdTemplateBannerListener() = default;
    virtual void OnBannerLoaded(const std::string&) {}
    virtual void OnBannerFailed(const std::string&) {}
    virtual void OnBannerClicked(const std::string&) {}
    virtual void OnBannerClosed(const std::string&) {}
};

class QuorbitAdTemplate : public engine::Behaviour {
public:
    virtual void Init() = 0;
    virtual void SetBannerListener(AdTemplateBannerListener* listener) = 0;
    virtual void SetBannerLayout(BannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() = 0;
    virtual bool IsInstAdAvaliable() = 0;
    virtual void ShowRewardAd(AdAction successCallback, AdAction failCallback, engine::GameObject* owner = nullptr) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(AdAction successCallback, AdAction failCallback,
                                  engine::GameObject* owner = nullptr) = 0;
    virtual void ReportCustomEvent(const std::string& /*eventId*/, const std::map<std::string, std::string>* /*map*/) {}

    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

private:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

}  // namespace gg
