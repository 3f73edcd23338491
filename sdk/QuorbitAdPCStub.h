#pragma once
// The advert template of every platform but Android: no advert is shown. It answers as engine::AdvertStandIn says:
// at once with success (the default), at once with a failure, never, or with success some frames later. An answer
// that does not come at once is modal: the game is frozen from the show to the answer (or to its drop), so nothing
// on screen can be taken twice meanwhile. Banner calls are only counted.
#include <string>
#include <vector>

#include "sdk/QuorbitAdTemplate.h"

namespace gg {

class QuorbitAdPCStub : public QuorbitAdTemplate {
public:
    void Init() override {}
    void SetBannerListener(AdTemplateBannerListener*) override {}
    void SetBannerLayout(BannerGravity gravity, int, int) override { bannerGravity = static_cast<int>(gravity); }
    void RequestBanner() override { ++requests; }
    void RequestInterstitial() override { ++requests; }
    void RequestReward() override { ++requests; }
    bool IsVideoAdAvaliable() override { return true; }
    bool IsInstAdAvaliable() override { return true; }
    void ShowRewardAd(AdAction successCallback, AdAction failCallback, engine::GameObject* owner = nullptr) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(AdAction successCallback, AdAction failCallback,
                          engine::GameObject* owner = nullptr) override;

    void Update() override;
    void OnDestroy() override;

    bool pending() const { return answer_.pending(); }

    // What was asked, for tests and scripted runs.
    bool bannerShown = false;
    int bannerGravity = 0;
    int requests = 0;
    int rewardShows = 0;
    int interstitialShows = 0;

private:
    void Show(AdAction success, AdAction fail, engine::GameObject* owner);
    /// Ends a pending answer's freeze.
    void EndWait();
    AdAnswer answer_;
    int framesLeft_ = 0;
    int sceneAtShow_ = 0;
    bool frozen_ = false;
};

}  // namespace gg
