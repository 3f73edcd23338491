#include "sdk/ADManager.h"

#include <algorithm>

#include "data/AppConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/platform/Log.h"

namespace gg {

namespace {
constexpr std::string_view kEventPrefix = "Event:";
}

void ADManager::ShowVideoAd(engine::Button* /*btn*/, std::function<void()> onSuccess, std::function<void()> onFail) {
    records.emplace_back("ShowVideoAd");
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->isNeedAd) {
        if (onSuccess) onSuccess();
        return;
    }
    if (videoAnswer == VideoAnswer::Never) {
        engine::Log::Info("[ADManager] rewarded video requested; it will not be answered");
        return;
    }
    const bool success = videoAnswer == VideoAnswer::Success;
    // Bound to this manager: an answer for a game that is gone is never delivered.
    engine::ActionKit::DelayFrame(std::max(0, videoAnswerDelayFrames) + 1, [success, onSuccess = std::move(onSuccess),
                                                                            onFail = std::move(onFail)] {
        if (success) {
            if (onSuccess) onSuccess();
        } else {
            engine::Log::Info("[ADManager] rewarded video not watched");
            if (onFail) onFail();
        }
    }).Start(this);
}

void ADManager::ShowInst() {
    records.emplace_back("ShowInst");
    engine::Log::Info("[ADManager] Show interstitial ad");
}

void ADManager::ShowBanner() {
    records.emplace_back("ShowBanner");
    bannerShown = true;
    engine::Log::Debug("[ADManager] Show Banner ad");
}

void ADManager::RemoveBanner() {
    records.emplace_back("RemoveBanner");
    bannerShown = false;
    engine::Log::Debug("[ADManager] Remove Banner ad");
}

void ADManager::OnRecordEvent(const std::string& eventName) {
    records.push_back(std::string(kEventPrefix) + eventName);
    engine::Log::Info("{}", eventName);
}

int ADManager::Count(const std::string& what) const {
    return static_cast<int>(std::count(records.begin(), records.end(), what));
}

std::vector<std::string> ADManager::RecordedEvents() const {
    std::vector<std::string> out;
    for (const std::string& r : records)
        if (r.rfind(kEventPrefix, 0) == 0) out.push_back(r.substr(kEventPrefix.size()));
    return out;
}

}  // namespace gg
