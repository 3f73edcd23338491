/*
 * Sends advert requests to the Java bridge by method name and turns the messages that come back
 * into the caller's success or fail action. A show call stores both actions first and then calls
 * Java; a later close or failed message settles them. Interstitial and video adverts share one
 * stored answer, while banner events go to a separate listener. The bridge object registers itself
 * when it wakes, and the Android template reaches it through Instance, which creates it on demand.
 */
#include "sdk/QBADSDK.h"

#include "engine/core/ObjectOps.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "sdk/GameRuntime.h"
#include "sdk/JsonHelper.h"

namespace gg {

namespace {

class NoAdvertJava : public AdvertJava {
public:
    void Call(const std::string& method, const std::vector<std::string>&) override { Fail(method); }
    bool CallBool(const std::string& method) override { Fail(method); }

private:
    // Marked noreturn because CallBool ends in this call and has no value to return.
    [[noreturn]] static void Fail(const std::string& method) {
        throw engine::JavaException("java.lang.ClassNotFoundException: " + std::string(QBADSDK::MGR_CLASS_NAME) + " (" +
                                    method + ")");
    }
};

// The slot starts with the throwing bridge and Set never leaves it null, so Current can
// dereference it without a check. Being a function-local static, it is built on first use.
std::unique_ptr<AdvertJava>& JavaSlot() {
    static std::unique_ptr<AdvertJava> java = std::make_unique<NoAdvertJava>();
    return java;
}

engine::Ref<QBADSDK>& Registered() {
    static engine::Ref<QBADSDK> instance;
    return instance;
}

}  // namespace

AdvertJava& AdvertJava::Current() {
    return *JavaSlot();
}

// Passing null puts the throwing bridge back, which also drops the bridge set before.
void AdvertJava::Set(std::unique_ptr<AdvertJava> java) {
    JavaSlot() = java ? std::move(java) : std::make_unique<NoAdvertJava>();
}

QBADSDK* QBADSDK::Instance() {
    // The new component fills the slot itself, in Awake or OnEnable, so one of them must have run
    // by the time AddComponent returns; the last line reads the slot again rather than the
    // component just added.
    if (!Registered()) {
        engine::GameObject* go = engine::GameObject::Create(kObjectName);
        go->AddComponent<QBADSDK>();
    }
    return Registered().Get();
}

// Unlike Instance, this only looks: asking does not create the object, and the answer is false
// again once the registered object is destroyed.
bool QBADSDK::Initialized() {
    QBADSDK* sdk = Registered().Get();
    return sdk && sdk->m_bInitialized;
}

void QBADSDK::Awake() {
    // A second copy destroys its whole game object and returns before it registers or sets
    // m_bInitialized, so the first one stays in charge.
    if (QBADSDK* other = Registered().Get(); other && other != this) {
        engine::Destroy(gameObject());
        return;
    }
    Registered() = this;
    engine::DontDestroyOnLoad(gameObject());
    m_bInitialized = true;
}

void QBADSDK::OnEnable() {
    // Fills an empty slot only, so enabling a copy cannot push out the registered object.
    if (!Registered()) Registered() = this;
}

void QBADSDK::OnDestroy() {
    // Only the registered object may empty the slot. A duplicate thrown away by Awake also comes
    // through here, and it must leave the first one registered.
    if (Registered().Get() == this) Registered().Reset();
    answer_.Drop();
}

void QBADSDK::Initialize() {
    AdvertJava::Current().Call("initialize", {});
}

void QBADSDK::EnableDebugOutput() {
    AdvertJava::Current().Call("enableDebugOutput", {});
}

void QBADSDK::ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* map) {
    // Java gets two arguments in either case: the map as compact JSON, or an empty string when the
    // pointer is null.
    AdvertJava::Current().Call("reportCustomEvent", {eventId, map ? JsonHelper::JsonSerialize(*map, false) : ""});
}

void QBADSDK::Store(AdAction success, AdAction fail, engine::GameObject* owner) {
    // A later advert replaces the answer of an earlier one that has not answered.
    answer_ = AdAnswer(std::move(success), std::move(fail), owner);
}

void QBADSDK::ShowInterstitialAd(AdAction success, AdAction fail, engine::GameObject* owner) {
    // Stored before the Java call, so a message that arrives while the call is still running
    // already finds its actions. The other show methods keep the same order.
    Store(std::move(success), std::move(fail), owner);
    AdvertJava::Current().Call("showInterstitialAd", {});
}

void QBADSDK::ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail, engine::GameObject* owner) {
    Store(std::move(success), std::move(fail), owner);
    AdvertJava::Current().Call("showInterstitialAdWithTimeInterval", {});
}

bool QBADSDK::IsVideoAdReady() {
    return AdvertJava::Current().CallBool("isVideoAdReady");
}

bool QBADSDK::IsInstAdReady() {
    return AdvertJava::Current().CallBool("isInstAdReady");
}

void QBADSDK::ShowVideoAd(AdAction success, AdAction fail, engine::GameObject* owner) {
    Store(std::move(success), std::move(fail), owner);
    AdvertJava::Current().Call("showVideoAd", {});
}

void QBADSDK::ShowTestPanel() {
    AdvertJava::Current().Call("showTestPanel", {});
}

void QBADSDK::SetBannerLayoutGravity(QBADGravity gravity) {
    // The gravity crosses as the decimal text of its enum number, so renumbering QBADGravity would
    // change what Java receives.
    AdvertJava::Current().Call("setBannerLayoutGravity", {std::to_string(static_cast<int>(gravity))});
}

void QBADSDK::ShowBannerAd() {
    AdvertJava::Current().Call("showBannerAd", {});
}

void QBADSDK::HideBannerAd() {
    AdvertJava::Current().Call("hideBannerAd", {});
}

void QBADSDK::onShowFailedCallback(const std::string&) {
    engine::Log::Info("onShowFailedCallback");
    if (!answer_.pending()) {
        engine::Log::Info("onShowFailedCallback - failAction is null");
        return;
    }
    answer_.Fail();
}

// Only logged: completion does not settle the stored answer, the close message does.
void QBADSDK::onADCompleteCallback(const std::string&) {
    engine::Log::Info("onADCompleteCallback");
}

void QBADSDK::onADClickCallback(const std::string&) {
    engine::Log::Info("onADClickCallback");
}

// Settles the stored answer as a success for interstitial and video adverts alike, since both go
// through answer_.
void QBADSDK::onADCloseCallback(const std::string&) {
    engine::Log::Info("onADCloseCallback");
    answer_.Succeed();
}

// Banner messages bypass answer_. Each listener member may be unset, and calling an empty
// std::function throws, hence the test here and in the next two callbacks.
void QBADSDK::onBannerShowCallback(const std::string& arg) {
    if (bannerListener.onBannerShow) bannerListener.onBannerShow(arg);
}

void QBADSDK::onBannerCloseCallback(const std::string& arg) {
    if (bannerListener.onBannerClose) bannerListener.onBannerClose(arg);
}

void QBADSDK::onBannerErrorCallback(const std::string& arg) {
    if (bannerListener.onBannerError) bannerListener.onBannerError(arg);
}

bool QBADSDK::OnJavaMessage(const std::string& method, const std::string& arg) {
    using Handler = void (QBADSDK::*)(const std::string&);
    // Built once, on the first message, and matched by exact name including case. A new callback
    // needs an entry here to be reached. The two handlers with empty bodies are listed as well, so
    // their messages count as taken instead of being logged as unknown.
    static const std::map<std::string, Handler, std::less<>> kHandlers = {
        {"onShowSuccessCallback", &QBADSDK::onShowSuccessCallback},
        {"onShowFailedCallback", &QBADSDK::onShowFailedCallback},
        {"onADCompleteCallback", &QBADSDK::onADCompleteCallback},
        {"onADClickCallback", &QBADSDK::onADClickCallback},
        {"onADCloseCallback", &QBADSDK::onADCloseCallback},
        {"onBannerLoadedCallback", &QBADSDK::onBannerLoadedCallback},
        {"onBannerShowCallback", &QBADSDK::onBannerShowCallback},
        {"onBannerCloseCallback", &QBADSDK::onBannerCloseCallback},
        {"onBannerErrorCallback", &QBADSDK::onBannerErrorCallback},
    };
    auto it = kHandlers.find(method);
    if (it == kHandlers.end()) {
        engine::Log::Warn("[QBADSDK] unknown message {} ignored", method);
        return false;
    }
    (this->*(it->second))(arg);
    return true;
}

// ---- the Android template

void QuorbitQBADSDKAndroid::Init() {
    // QuorbitAdMgr::Init can call this up to three times on the same component, once for each
    // advert kind; the flag lets just the first call send "initialize". It is separate from the
    // flag of the same name in QBADSDK, which Awake sets.
    if (m_bInitialized) return;
    m_bInitialized = true;
    QBADSDK::Instance()->Initialize();
}

// Anything other than TOP is sent as BOTTOM, and the width and height are not passed on.
void QuorbitQBADSDKAndroid::SetBannerLayout(BannerGravity gravity, int, int) {
    QBADSDK::Instance()->SetBannerLayoutGravity(gravity == BannerGravity::TOP ? QBADGravity::TOP : QBADGravity::BOTTOM);
}

bool QuorbitQBADSDKAndroid::IsVideoAdAvaliable() {
    return QBADSDK::Instance()->IsVideoAdReady();
}

bool QuorbitQBADSDKAndroid::IsInstAdAvaliable() {
    return QBADSDK::Instance()->IsInstAdReady();
}

void QuorbitQBADSDKAndroid::ShowRewardAd(AdAction successCallback, AdAction failCallback, engine::GameObject* owner) {
    QBADSDK::Instance()->ShowVideoAd(std::move(successCallback), std::move(failCallback), owner);
}

void QuorbitQBADSDKAndroid::ShowInterstitial(AdAction successCallback, AdAction failCallback,
                                             engine::GameObject* owner) {
    QBADSDK::Instance()->ShowInterstitialAd(std::move(successCallback), std::move(failCallback), owner);
}

void QuorbitQBADSDKAndroid::ShowBanner() {
    QBADSDK::Instance()->ShowBannerAd();
}

void QuorbitQBADSDKAndroid::HideBanner() {
    QBADSDK::Instance()->HideBannerAd();
}

void QuorbitQBADSDKAndroid::ReportCustomEvent(const std::string& eventId,
                                              const std::map<std::string, std::string>* map) {
    QBADSDK::Instance()->ReportCustomEvent(eventId, map);
}

// Freezes the game until SEND_GAME_LIVE arrives; the two messages work as a pair, and the text
// argument is ignored.
void QuorbitQBADSDKAndroid::SEND_GAME_PAUSE(const std::string&) {
    GameRuntime::SetGamePauseActive(true);
}

void QuorbitQBADSDKAndroid::SEND_GAME_LIVE(const std::string&) {
    GameRuntime::SetGamePauseActive(false);
}

// Handles the messages sent to the "QuorbitAdMgr" object, which forwards them here. The advert
// callbacks take the other route, through QBADSDK::OnJavaMessage.
bool QuorbitQBADSDKAndroid::OnJavaMessage(const std::string& method, const std::string& arg) {
    if (method == "SEND_GAME_PAUSE") {
        SEND_GAME_PAUSE(arg);
        return true;
    }
    if (method == "SEND_GAME_LIVE") {
        SEND_GAME_LIVE(arg);
        return true;
    }
    engine::Log::Warn("[QuorbitAdMgr] unknown message {} ignored", method);
    return false;
}

}  // namespace gg
