#include "sdk/ADManager.h"

#include <gtest/gtest.h>

#include "data/AppConfig.h"
#include "data/XPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "sdk/GameAdManager.h"
#include "sdk/GameRuntime.h"
#include "sdk/QBADSDK.h"
#include "sdk/QuorbitAdMgr.h"
#include "sdk/QuorbitAdPCStub.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using engine::AdvertStandIn;

// Fixture with an ADManager, an AppConfig that has adverts on, and a button that acts as the
// caller of a video. The two counters tell a success, a failure and a missing answer apart.
class ADManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Manager");
        ads = go->AddComponent<ADManager>();
        config = go->AddComponent<AppConfig>();
        config->isNeedAd = true;
        button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        StepFrame();
    }
    // Parse gives an empty result for text that is not a mode, and it is dereferenced unchecked
    // here, so pass only valid modes such as "fail" or "late:5".
    void Mode(const char* text) { AdvertStandIn::Set(*AdvertStandIn::Parse(text)); }
    void AskVideo() {
        ads->ShowVideoAd(
            button, [this] { ++successes; }, [this] { ++failures; });
    }
    static QuorbitAdPCStub* Stub() {
        return dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetRewardPlugin());
    }
    ADManager* ads = nullptr;
    AppConfig* config = nullptr;
    engine::Button* button = nullptr;
    int successes = 0;
    int failures = 0;
};

TEST_F(ADManagerTest, WithAdvertsOffAVideoSucceedsAtOnceAndShowsNothing) {
    config->isNeedAd = false;
    AskVideo();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Stub()->rewardShows, 0);
    // A null button and two empty callbacks are allowed: the immediate success must not call an
    // empty function.
    ads->ShowVideoAd(nullptr, nullptr, nullptr);  // nothing to run: nothing happens
}

// One advert mode and what it should lead to. frozenWhileWaiting is read only when framesBefore is
// above zero, because an answer given at once leaves no wait to look at.
struct ModeCase {
    const char* mode;
    int framesBefore;  // frames with no answer yet
    int successes, failures;
    bool frozenWhileWaiting;
};

class AdvertModeTest : public ADManagerTest, public ::testing::WithParamInterface<ModeCase> {};

// With "late:10" nine frames pass without an answer while the game is frozen, and the next 120
// include the tenth, which brings the success. The wait runs on although the time scale is zero,
// so it cannot depend on scaled time.
TEST_P(AdvertModeTest, TheStandInAnswersAsItsModeSaysAndFreezesTheGameWhileItWaits) {
    const ModeCase& c = GetParam();
    Mode(c.mode);
    AskVideo();
    StepFrames(c.framesBefore);
    const bool answeredAtOnce = c.framesBefore == 0;
    if (!answeredAtOnce) {
        EXPECT_EQ(successes + failures, 0);
        EXPECT_EQ(GameRuntime::IsGamePause(), c.frozenWhileWaiting);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    }
    StepFrames(120);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    // With "never" both expected counts are zero, so the comparison is true and the game must
    // still be frozen after 150 frames. In the other modes it must run again.
    EXPECT_EQ(GameRuntime::IsGamePause(), c.successes + c.failures == 0) << "frozen only while an answer is owed";
}

INSTANTIATE_TEST_SUITE_P(Modes, AdvertModeTest,
                         ::testing::Values(ModeCase{"succeed", 0, 1, 0, false}, ModeCase{"fail", 0, 0, 1, false},
                                           ModeCase{"never", 30, 0, 0, true}, ModeCase{"late:10", 9, 1, 0, true}),
                         [](const auto& info) {
                             std::string name = info.param.mode;
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so "late:10" becomes "late10".
                             std::erase(name, ':');
                             return name;
                         });

TEST_F(ADManagerTest, TheDefaultAnswerIsInsideTheCallAndGG_ADVERTSChoosesTheMode) {
    AskVideo();
    EXPECT_EQ(successes, 1) << "at once";
    ::setenv("GG_ADVERTS", "late:3", 1);
    // The variable was set after the first video, so Current() must follow the environment rather
    // than keep an earlier setting.
    EXPECT_EQ(AdvertStandIn::Current(), (AdvertStandIn::Setting{AdvertStandIn::Mode::Late, 3}));
    ::setenv("GG_ADVERTS", "late:0", 1);
    EXPECT_EQ(AdvertStandIn::Current(), AdvertStandIn::Setting{}) << "not a mode: the default";
    ::unsetenv("GG_ADVERTS");
    // The variable is removed before this line because it belongs to the process and would change
    // the mode for tests that run later.
    EXPECT_FALSE(AdvertStandIn::Parse("sometimes"));
}

TEST_F(ADManagerTest, AnAnswerForADestroyedCallerOrALeftSceneIsDroppedAndTheGameGoesOn) {
    Mode("late:5");
    AskVideo();
    // The button dies while its answer is still five frames away. Neither callback may run then,
    // yet the freeze must end, or the game would stay stopped for good.
    engine::Destroy(button->gameObject());
    StepFrames(10);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_FALSE(GameRuntime::IsGamePause());

    // No caller is given this time, so a destroyed button cannot be the reason for the dropped
    // answer; only the scene unload can.
    ads->ShowVideoAd(nullptr, [this] { ++successes; }, {});
    eng->NotifySceneUnloading(engine::SceneManager::GetActiveScene());  // what a scene load tells the systems
    StepFrames(10);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(GameRuntime::IsGamePause());
}

TEST_F(ADManagerTest, TheFifthTenthAndTwentiethWatchedAdvertEachRecordOneEvent) {
    // One video more than the last milestone, which shows that nothing is recorded at 21 and that
    // the counter goes on past 20.
    for (int i = 0; i < 21; ++i) AskVideo();
    EXPECT_EQ(successes, 21);
    for (const char* name : {"adCount_5", "adCount_10", "adCount_20"}) EXPECT_EQ(engine::Analytics::Count(name), 1);
    // Three events in total, together with one of each name above, rules out both repeats and
    // events for other counts.
    EXPECT_EQ(engine::Analytics::events().size(), 3u) << "no other count is recorded";
    EXPECT_EQ(XPlayerPrefs::GetInt("adCount"), 21);
    Shutdown();
    Boot();
    EXPECT_EQ(XPlayerPrefs::GetInt("adCount"), 21) << "kept in the save file";
}

TEST_F(ADManagerTest, RemovedAdvertsInitialiseNoSdkAndVideosPassAtOnce) {
    // The flag is stored before Init(), which then leaves the advert manager uninitialised.
    XPlayerPrefs::SetInt("qb_ad_remove", 1);
    GameAdManager* game = GameAdManager::Instance();
    game->Init();
    EXPECT_TRUE(game->isAdRemoved());
    EXPECT_FALSE(QuorbitAdMgr::Instance()->isInit());
    // Set by hand so that RemoveBanner has a banner to hide.
    Stub()->bannerShown = true;
    ads->ShowInst();
    ads->ShowBanner();
    EXPECT_EQ(Stub()->interstitialShows, 0);
    ads->RemoveBanner();
    EXPECT_FALSE(Stub()->bannerShown) << "hiding still works";
    Mode("never");
    AskVideo();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Stub()->rewardShows, 0);
}

TEST_F(ADManagerTest, InterstitialsWaitForInitAndAFailedOneIsBroadcast) {
    ads->ShowInst();
    EXPECT_EQ(Stub()->interstitialShows, 0) << "refused before Init";
    GameAdManager::Instance()->Init();
    EXPECT_TRUE(QuorbitAdMgr::Instance()->isInit());
    EXPECT_EQ(Stub()->bannerGravity, 80);
    ads->ShowInst();
    EXPECT_EQ(Stub()->interstitialShows, 1);
    // The refused request before Init is not counted and the one shown is. Interstitials raise the
    // same "adCount" as videos.
    EXPECT_EQ(XPlayerPrefs::GetInt("adCount"), 1);
    Mode("fail");
    ads->ShowInst();
    auto& desktop = dynamic_cast<engine::DesktopJavaBridge&>(engine::JavaBridge::Current());
    // Stops before the index below if nothing was sent. A single command also shows that the
    // successful interstitial sent none.
    ASSERT_EQ(desktop.commands().size(), 1u);
    EXPECT_EQ(desktop.commands()[0].code, 1005);
}

TEST_F(ADManagerTest, RecordedEventsReachTheTrackerAndTheLog) {
    engine::LogCapture log;
    ads->OnRecordEvent("HospitalScene BattleIsClearance");
    EXPECT_EQ(engine::Analytics::Count("HospitalScene BattleIsClearance"), 1);
    EXPECT_TRUE(log.Contains("HospitalScene BattleIsClearance"));
}

TEST_F(ADManagerTest, EveryPlatformButAndroidTakesTheStandIn) {
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer,
                          engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxEditor}) {
        engine::Application::SetPlatform(platform);
        EXPECT_NE(dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetBannerPlugin()), nullptr);
        EXPECT_NE(dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetInstPlugin()), nullptr);
        EXPECT_NE(dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetRewardPlugin()), nullptr);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    QuorbitAdMgr::ForgetConfig();
    engine::LogCapture log;
    EXPECT_NE(dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetRewardPlugin()), nullptr);
    EXPECT_TRUE(log.Contains("Ad config ScriptableQBADConfig not found"));
    // The platform is set through a static call, so it is put back rather than left on Android.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

// ---- the Android bridge, with a recording Java side

class RecordingJava : public AdvertJava {
public:
    // The list is borrowed, not owned, and must outlive this object. The fixture ensures that by
    // removing the object in TearDown, while its own list still exists.
    explicit RecordingJava(std::vector<std::string>* calls) : calls_(calls) {}
    void Call(const std::string& method, const std::vector<std::string>& args) override {
        // Notes the bare method name, or the name with its first argument only, as in
        // "setBannerLayoutGravity(48)".
        calls_->push_back(method + (args.empty() ? "" : "(" + args[0] + ")"));
    }
    bool CallBool(const std::string& method) override {
        calls_->push_back(method);
        // Any yes-or-no question to Java is answered with yes.
        return true;
    }

private:
    std::vector<std::string>* calls_;
};

// Fixture for the bridge: calls collects what goes out to Java, and answers collects which of the
// game's callbacks came back.
class QBADSDKTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdvertJava::Set(std::make_unique<RecordingJava>(&calls));
    }
    void TearDown() override {
        AdvertJava::Set(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::string> calls;
    std::vector<std::string> answers;
};

TEST_F(QBADSDKTest, StoredCallbacksAreOneShotAndALaterShowReplacesThem) {
    QBADSDK* sdk = QBADSDK::Instance();
    sdk->ShowVideoAd([this] { answers.push_back("first ok"); }, [this] { answers.push_back("first fail"); });
    // Takes the place of the first pair before any message arrives, so neither "first" callback
    // can run. The call still goes out to Java, which is why "showVideoAd" is recorded twice.
    sdk->ShowVideoAd([this] { answers.push_back("second ok"); }, [this] { answers.push_back("second fail"); });
    EXPECT_TRUE(sdk->OnJavaMessage("onADCompleteCallback", ""));
    sdk->OnJavaMessage("onADCloseCallback", "");
    sdk->OnJavaMessage("onADCloseCallback", "");  // a late duplicate
    EXPECT_EQ(answers, std::vector<std::string>{"second ok"});

    sdk->ShowInterstitialAd([this] { answers.push_back("inst ok"); }, [this] { answers.push_back("inst fail"); });
    // The failure uses up the whole pair, so the close that follows cannot add an "inst ok".
    sdk->OnJavaMessage("onShowFailedCallback", "");
    sdk->OnJavaMessage("onADCloseCallback", "");  // closed after failing: nothing more
    EXPECT_EQ(answers, (std::vector<std::string>{"second ok", "inst fail"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"showVideoAd", "showVideoAd", "showInterstitialAd"}));
}

TEST_F(QBADSDKTest, UnknownMessagesAreIgnoredAndTheBannerGravityIsTopOrBottom) {
    engine::LogCapture log;
    QBADSDK* sdk = QBADSDK::Instance();
    EXPECT_FALSE(sdk->OnJavaMessage("Destroy", ""));
    EXPECT_TRUE(log.Contains("unknown message Destroy"));
    QuorbitQBADSDKAndroid* android = engine::GameObject::Create("QuorbitAdMgr")->AddComponent<QuorbitQBADSDKAndroid>();
    android->SetBannerLayout(BannerGravity::TOP, 320, 50);
    // An arbitrary number is not passed on as it is: 17 goes out as 80, and only TOP goes out as
    // 48.
    android->SetBannerLayout(static_cast<BannerGravity>(17), 320, 50);
    EXPECT_EQ(calls, (std::vector<std::string>{"setBannerLayoutGravity(48)", "setBannerLayoutGravity(80)"}));
    // The pause and live messages act on the shared GameRuntime state and must come in pairs; the
    // second one ends the freeze of the first.
    EXPECT_TRUE(android->OnJavaMessage("SEND_GAME_PAUSE", ""));
    EXPECT_TRUE(GameRuntime::IsGamePause());
    EXPECT_TRUE(android->OnJavaMessage("SEND_GAME_LIVE", ""));
    EXPECT_FALSE(GameRuntime::IsGamePause());
}

TEST_F(QBADSDKTest, ASecondBridgeObjectDestroysItself) {
    QBADSDK* first = QBADSDK::Instance();
    engine::GameObject* other = engine::GameObject::Create("QBADOrvaneMgr");
    // The pointer is not kept, since the component is gone after the next frame. Its end must not
    // clear the registration of the first.
    other->AddComponent<QBADSDK>();
    StepFrame();
    EXPECT_EQ(QBADSDK::Instance(), first);
    EXPECT_TRUE(QBADSDK::Initialized());
}

}  // namespace
}  // namespace gg
