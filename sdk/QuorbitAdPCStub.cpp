#include "sdk/QuorbitAdPCStub.h"

#include "engine/platform/AdvertStandIn.h"
#include "engine/platform/Log.h"
#include "sdk/GameRuntime.h"

namespace gg {

using engine::AdvertStandIn;

void QuorbitAdPCStub::ShowRewardAd(AdAction successCallback, AdAction failCallback, engine::GameObject* owner) {
    ++rewardShows;
    Show(std::move(successCallback), std::move(failCallback), owner);
}

void QuorbitAdPCStub::ShowInterstitial(AdAction successCallback, AdAction failCallback, engine::GameObject* owner) {
    ++interstitialShows;
    Show(std::move(successCallback), std::move(failCallback), owner);
}

void QuorbitAdPCStub::Show(AdAction success, AdAction fail, engine::GameObject* owner) {
    const AdvertStandIn::Setting setting = AdvertStandIn::Current();
    // A new advert replaces one still waiting; the freeze carries over to it.
    answer_ = AdAnswer(std::move(success), std::move(fail), owner);
    sceneAtShow_ = AdAnswer::ScenesLeft();
    switch (setting.mode) {
        case AdvertStandIn::Mode::Succeed:
            // Releases a freeze left by an earlier waiting advert. It runs before the action, so
            // an action that shows another advert does not have its new wait cleared afterwards.
            EndWait();
            answer_.Succeed();
            return;
        case AdvertStandIn::Mode::Fail:
            EndWait();
            engine::Log::Info("[QuorbitAdPCStub] the advert is not shown (adverts fail)");
            answer_.Fail();
            return;
        case AdvertStandIn::Mode::Never:
        case AdvertStandIn::Mode::Late:
            // -1 stands for no answer; Update leaves negative counts alone.
            framesLeft_ = setting.mode == AdvertStandIn::Mode::Late ? setting.frames : -1;
            engine::Log::Info("[QuorbitAdPCStub] the advert answers {}",
                              framesLeft_ < 0 ? std::string("never") : "in " + std::to_string(framesLeft_) + " frames");
            if (!frozen_) {
                frozen_ = true;
                GameRuntime::SetGamePauseActive(true);
            }
            return;
    }
}

void QuorbitAdPCStub::Update() {
    if (!answer_.pending()) return;
    // An answer for a scene that was left is dropped, and the game is not kept frozen for it.
    if (AdAnswer::ScenesLeft() != sceneAtShow_) {
        answer_.Drop();
        EndWait();
        return;
    }
    if (framesLeft_ < 0) return;
    // With 3 frames the count goes 2, 1, 0 and the third Update answers; a count of 0 or 1 answers
    // on the first.
    if (--framesLeft_ > 0) return;
    EndWait();
    answer_.Succeed();
}

void QuorbitAdPCStub::EndWait() {
    framesLeft_ = 0;
    if (!frozen_) return;
    frozen_ = false;
    GameRuntime::SetGamePauseActive(false);
}

// Ends the freeze too, since no further Update would come to release it.
void QuorbitAdPCStub::OnDestroy() {
    answer_.Drop();
    EndWait();
}

void QuorbitAdPCStub::ShowBanner() {
    bannerShown = true;
}

void QuorbitAdPCStub::HideBanner() {
    bannerShown = false;
}

}  // namespace gg
