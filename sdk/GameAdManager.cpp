/*
 * Applies the game's advert rules between the callers and QuorbitAdMgr's plugins. Init comes
 * first: it reads the lasting ads-removed flag and, unless that is set, starts the plugins and
 * requests the first banner, interstitial and reward. The show calls then check the cached flag. A
 * successful interstitial or video resets the timer and raises the stored count, and a failed one
 * requests a replacement.
 */
#include "sdk/GameAdManager.h"

#include "data/XPlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "sdk/AndroidUtils.h"
#include "sdk/QuorbitAdMgr.h"
#include "sdk/QuorbitTrackerMgr.h"

namespace gg {

namespace {
constexpr const char* kAdRemoveKey = "qb_ad_remove";
constexpr const char* kAdCountKey = "adCount";
constexpr float kTimeWrap = 300;
}  // namespace

// Rereads the store and refreshes the cached copy; the isAdRemoved getter returns just that copy.
bool GameAdManager::IsAdRemoved() {
    isAdRemoved_ = XPlayerPrefs::GetInt(kAdRemoveKey, 0) == 1;
    return isAdRemoved_;
}

void GameAdManager::SetAdRemove(bool removed) {
    XPlayerPrefs::SetInt(kAdRemoveKey, removed ? 1 : 0);
    XPlayerPrefs::Save();
    isAdRemoved_ = removed;
}

void GameAdManager::Init() {
    isAdRemoved_ = XPlayerPrefs::GetInt(kAdRemoveKey, 0) == 1;
    engine::Log::Info("GameAdManager init");
    isInit_ = true;
    if (isAdRemoved_) return;
    QuorbitAdMgr::Instance()->Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!isInit_ || isAdRemoved_) return;
    engine::Log::Info("GameAdManager RequestAds");
    QuorbitAdMgr* mgr = QuorbitAdMgr::Instance();
    QuorbitAdTemplate* banner = mgr->GetBannerPlugin();
    banner->SetBannerLayout(BannerGravity::BOTTOM, 320, 50);
    banner->RequestBanner();
    mgr->GetInstPlugin()->RequestInterstitial();
    mgr->GetRewardPlugin()->RequestReward();
}

void GameAdManager::ShowBanner() {
    if (isAdRemoved_) return;
    engine::Log::Debug("[GameAdManager]Show Banner ad");
    QuorbitAdMgr::Instance()->GetBannerPlugin()->ShowBanner();
}

// Does not look at the flag, so a banner on screen can still be hidden after adverts were removed.
void GameAdManager::RemoveBanner() {
    engine::Log::Debug("[GameAdManager]Remove Banner ad");
    QuorbitAdMgr::Instance()->GetBannerPlugin()->HideBanner();
}

bool GameAdManager::IsInstAdAvaliable() {
    return QuorbitAdMgr::Instance()->GetInstPlugin()->IsInstAdAvaliable();
}

bool GameAdManager::IsVideoAdAvaliable() {
    return QuorbitAdMgr::Instance()->GetRewardPlugin()->IsVideoAdAvaliable();
}

void GameAdManager::ShowInterstitial() {
    if (!isInit_ || isAdRemoved_) return;
    engine::Log::Info("[GameAdManager]Show Interstitial ad");
    // The answer can arrive after this manager is destroyed, so the callback holds a reference it
    // can test instead of `this`.
    engine::Ref<GameAdManager> self(this);
    QuorbitAdMgr::Instance()->GetInstPlugin()->ShowInterstitial(
        [self] {
            if (GameAdManager* m = self.Get()) {
                m->m_time = 0;
                m->AdCount();
            }
        },
        [] {
            AndroidUtils::BroadcastCommand(AndroidUtils::kInterstitialFailed, "");
            QuorbitAdMgr::Instance()->GetInstPlugin()->RequestInterstitial();
        });
}

void GameAdManager::ShowVideo(AdAction successAction, AdAction failAction, engine::GameObject* owner) {
    // For the caller, removed adverts count as watched: success runs at once, with no counting and
    // no timer reset.
    if (isAdRemoved_) {
        engine::Log::Info("video ad is removed, pass");
        if (successAction) successAction();
        return;
    }
    engine::Log::Info("[GameAdManager]Show video ad");
    engine::Ref<GameAdManager> self(this);
    QuorbitAdMgr::Instance()->GetRewardPlugin()->ShowRewardAd(
        [self, successAction = std::move(successAction)] {
            if (GameAdManager* m = self.Get()) {
                m->m_time = 0;
                m->AdCount();
            }
            // Kept outside the check above, so the caller's success does not depend on the manager
            // still existing.
            if (successAction) successAction();
        },
        [failAction = std::move(failAction)] {
            QuorbitAdMgr::Instance()->GetRewardPlugin()->RequestReward();
            if (failAction) failAction();
        },
        owner);
}

void GameAdManager::AdCount() {
    const int n = XPlayerPrefs::GetInt(kAdCountKey, 0);
    const int next = n + 1;
    // `n` is the count before this advert: a stored 4 sends "adCount_5" and is saved as 5. Other
    // totals are saved without an event.
    if (n == 4 || n == 9 || n == 19)
        QuorbitTrackerMgr::Instance()->GetPlugin().OnRecordEvent("adCount_" + std::to_string(next));
    XPlayerPrefs::SetInt(kAdCountKey, next);
    XPlayerPrefs::Save();
}

void GameAdManager::FixedUpdate() {
    // Grows by the step's time and starts again from 0 on the step after it has reached 300.
    if (m_time >= kTimeWrap)
        m_time = 0;
    else
        m_time += engine::Time::deltaTime();
}

}  // namespace gg
