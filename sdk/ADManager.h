#pragma once
// The advert facade every feature calls: banner, interstitial, rewarded video and event records.
//
// STAND-IN for the advert layer: this build has no advert network behind it, so adverts are answered here: a rewarded
// video succeeds at once unless a test scripts another answer (fail, never, or after some frames). Every answer arrives
// once, on the main thread, inside the frame loop (never inside the asking call, except the immediate default). Every
// call is recorded in `records` and written to the log, so tests and scripted runs can see what the game asked for.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class Button;
}

namespace gg {

class ADManager : public Singleton<ADManager> {
public:
    /// How the next rewarded videos are answered while adverts are switched on.
    enum class VideoAnswer { Success, Fail, Never };

    /// Calls `onSuccess` once the video was watched, `onFail` when it was not; with adverts switched off
    /// (`AppConfig.isNeedAd` false, or no configuration) `onSuccess` runs at once. `btn` is the button that asked.
    void ShowVideoAd(engine::Button* btn, std::function<void()> onSuccess, std::function<void()> onFail);
    void ShowInst();
    void ShowBanner();
    void RemoveBanner();
    /// Reports the named event to the tracker and writes the name to the log.
    void OnRecordEvent(const std::string& eventName);

    // What the game asked for, in order: "ShowBanner", "RemoveBanner", "ShowInst", "ShowVideoAd" and
    // "Event:<name>" for recorded events.
    std::vector<std::string> records;
    /// True between a ShowBanner and the next RemoveBanner.
    bool bannerShown = false;

    // Test controls for rewarded videos while adverts are on.
    VideoAnswer videoAnswer = VideoAnswer::Success;
    /// Frames between the request and the answer (0: answered in the next timers phase).
    int videoAnswerDelayFrames = 0;

    /// How many of `records` equal `what`.
    int Count(const std::string& what) const;
    /// The names passed to OnRecordEvent, in order.
    std::vector<std::string> RecordedEvents() const;
};

}  // namespace gg
