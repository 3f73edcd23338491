#pragma once
// The advert facade every feature calls: rewarded video, interstitial, the bottom banner, and event records. The
// rules are GameAdManager's; which advert SDK answers is QuorbitAdMgr's (on the desktop the stand-in, whose answer is
// set by `--adverts` or GG_ADVERTS).
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace engine {
class Button;
}

namespace gg {

class ADManager : public Singleton<ADManager> {
public:
    /// `onSuccess` once the video was watched, `onFail` when it was not; neither when the advert never answers, or
    /// when `btn`'s object is destroyed or the scene is left first. With adverts off (`AppConfig.isNeedAd` false, or
    /// no configuration) `onSuccess` runs at once.
    void ShowVideoAd(engine::Button* btn, std::function<void()> onSuccess, std::function<void()> onFail);
    void ShowInst();
    void ShowBanner();
    void RemoveBanner();
    /// Reports the named event to the tracker and writes the name to the log.
    void OnRecordEvent(const std::string& eventName);
};

}  // namespace gg
