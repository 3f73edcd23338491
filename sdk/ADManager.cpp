/*
 * Forwards advert requests to GameAdManager and event names to the tracker, and decides itself
 * only whether a video is needed before the success action runs.
 */
#include "sdk/ADManager.h"

#include "data/AppConfig.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "sdk/GameAdManager.h"
#include "sdk/QuorbitAdMgr.h"
#include "sdk/QuorbitAdTemplate.h"
#include "sdk/QuorbitTrackerMgr.h"

namespace gg {

void ADManager::ShowVideoAd(engine::Button* btn, std::function<void()> onSuccess, std::function<void()> onFail) {
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->isNeedAd) {
        if (onSuccess) onSuccess();
        return;
    }
    // The wrappers accept an empty callback and own the moved functions, because the answer can
    // arrive after this call has returned. A null button means the request has no owner object.
    GameAdManager::Instance()->ShowVideo(
        [onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess();
        },
        [onFail = std::move(onFail)] {
            if (onFail) onFail();
            QuorbitAdMgr::Instance()->GetRewardPlugin()->RequestReward();
        },
        btn ? btn->gameObject() : nullptr);
}

void ADManager::ShowInst() {
    GameAdManager::Instance()->ShowInterstitial();
}

void ADManager::ShowBanner() {
    GameAdManager::Instance()->ShowBanner();
}

void ADManager::RemoveBanner() {
    GameAdManager::Instance()->RemoveBanner();
}

void ADManager::OnRecordEvent(const std::string& eventName) {
    QuorbitTrackerMgr::Instance()->GetPlugin().OnRecordEvent(eventName);
    engine::Log::Info("{}", eventName);
}

}  // namespace gg
