#include "sdk/ADManager.h"

#include <gtest/gtest.h>

#include "data/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

class ADManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Manager");
        ads = go->AddComponent<ADManager>();
        config = go->AddComponent<AppConfig>();
        StepFrame();
    }
    /// Asks for a video; the answers are counted.
    void AskVideo() {
        ads->ShowVideoAd(
            nullptr, [this] { ++successes; }, [this] { ++failures; });
    }
    ADManager* ads = nullptr;
    AppConfig* config = nullptr;
    int successes = 0;
    int failures = 0;
};

TEST_F(ADManagerTest, WithAdvertsOffAVideoSucceedsAtOnce) {
    config->isNeedAd = false;
    AskVideo();
    EXPECT_EQ(successes, 1);
    StepFrames(5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(ADManagerTest, WithAdvertsOnTheAnswerComesLaterOnTheFrameLoopAndOnce) {
    config->isNeedAd = true;
    AskVideo();
    EXPECT_EQ(successes, 0) << "not inside the asking call";
    StepFrames(3);
    EXPECT_EQ(successes, 1);
    StepFrames(10);
    EXPECT_EQ(successes, 1);
}

TEST_F(ADManagerTest, AScriptedFailureCallsTheFailActionOnce) {
    config->isNeedAd = true;
    ads->videoAnswer = ADManager::VideoAnswer::Fail;
    AskVideo();
    StepFrames(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(ADManagerTest, AnUnansweredVideoCallsNothing) {
    config->isNeedAd = true;
    ads->videoAnswer = ADManager::VideoAnswer::Never;
    AskVideo();
    StepFrames(120);
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(ADManagerTest, AnAnswerAfterSomeFramesWaitsForThem) {
    config->isNeedAd = true;
    ads->videoAnswerDelayFrames = 10;
    AskVideo();
    StepFrames(9);
    EXPECT_EQ(successes, 0);
    StepFrames(3);
    EXPECT_EQ(successes, 1);
}

TEST_F(ADManagerTest, AnAnswerForADestroyedManagerIsDropped) {
    config->isNeedAd = true;
    ads->videoAnswerDelayFrames = 5;
    AskVideo();
    engine::Destroy(ads);
    StepFrames(10);
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(ADManagerTest, CallsAndEventsAreRecordedInOrder) {
    engine::LogCapture log;
    ads->ShowBanner();
    EXPECT_TRUE(ads->bannerShown);
    ads->OnRecordEvent("HospitalScene BattleIsClearance");
    ads->RemoveBanner();
    ads->ShowInst();
    EXPECT_FALSE(ads->bannerShown);
    EXPECT_EQ(ads->records, (std::vector<std::string>{"ShowBanner", "Event:HospitalScene BattleIsClearance",
                                                      "RemoveBanner", "ShowInst"}));
    EXPECT_EQ(ads->RecordedEvents(), std::vector<std::string>{"HospitalScene BattleIsClearance"});
    EXPECT_TRUE(log.Contains("HospitalScene BattleIsClearance"));
}

}  // namespace
}  // namespace gg
