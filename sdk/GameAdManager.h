#pragma once
// The advert rules: the lasting ads-removed flag, the first requests, what an advert's success and failure do, and the
// count of watched adverts behind the "adCount_5", "adCount_10" and "adCount_20" events. Kept in the save-file store
// ("qb_ad_remove", "adCount").
#include "core/SingletonMono.h"
#include "sdk/AdAnswer.h"

namespace gg {

class QuorbitAdTemplate;

class GameAdManager : public SingletonMono<GameAdManager> {
public:
    static constexpr int mDefaultInstCounter = 5;
    static constexpr int inst_interval = 180;
    static int InstCounter() { return mDefaultInstCounter; }

    bool IsAdRemoved();
    void SetAdRemove(bool removed);
    void Init();
    void RequestAds();
    void ShowBanner();
    void RemoveBanner();
    bool IsInstAdAvaliable();
    bool IsVideoAdAvaliable();
    void ShowInterstitial();
    /// `owner`: the object whose answer it is; its answer is dropped once it is destroyed.
    void ShowVideo(AdAction successAction, AdAction failAction, engine::GameObject* owner = nullptr);
    void AdCount();

    void FixedUpdate() override;

    bool isInit() const { return isInit_; }
    bool isAdRemoved() const { return isAdRemoved_; }
    float secondsSinceLastAdvert() const { return m_time; }

private:
    bool isInit_ = false;
    bool isAdRemoved_ = false;
    float m_time = 0;
};

}  // namespace gg
