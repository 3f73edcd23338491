/*
 * Checks that freezes nest and that time scale and events change in a fixed order. The fixture
 * listens for PAUSE_GAME and LIVE_GAME and notes the time scale at the moment each arrives, so one
 * list shows both order and value. Each SetGamePauseActive(true) needs its own false before the
 * game runs again.
 */
#include "sdk/GameRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

class GameRuntimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventBus::Instance().CleanUpAll();
        // Each event notes the time scale it found, so the order of event and scale change shows.
        for (EventId id : {EventId::PAUSE_GAME, EventId::LIVE_GAME})
            EventBus::Instance().Subscribe(
                id, EventBus::NewToken(),
                [this, id](int, const EventParams&) {
                    seen.push_back(EventKeyName(id) + "@" + std::to_string(engine::Time::timeScale()));
                },
                EventLayer::AUDIO_EVT);
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are removed before it is destroyed.
        EventBus::Instance().CleanUpAll();
        EngineTest::TearDown();
    }
    std::vector<std::string> seen;
};

TEST_F(GameRuntimeTest, AFreezeStopsTimeAfterItsEventAndAResumeRestartsItBeforeItsEvent) {
    GameRuntime::SetGamePauseActive(true);
    EXPECT_TRUE(GameRuntime::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GameRuntime::SetGamePauseActive(false);
    EXPECT_FALSE(GameRuntime::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The pause event still sees 1 because time stops after it, and the live event sees 1 because
    // time is already running again.
    EXPECT_EQ(seen, (std::vector<std::string>{"PAUSE_GAME@1.000000", "LIVE_GAME@1.000000"}));
}

TEST_F(GameRuntimeTest, ASecondFreezeKeepsTheScaleFromBeforeTheFirstAndTheLastResumeRestoresIt) {
    engine::Time::SetTimeScale(2);
    GameRuntime::SetGamePauseActive(true);
    // The depth goes 1, 2, 1, 0. If this second freeze stored the current scale, it would store 0,
    // and the last resume would leave the game stopped instead of at 2.
    GameRuntime::SetGamePauseActive(true);
    GameRuntime::SetGamePauseActive(false);
    EXPECT_TRUE(GameRuntime::IsGamePause()) << "one freeze is still waiting";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GameRuntime::SetGamePauseActive(false);
    EXPECT_FALSE(GameRuntime::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(seen.back(), "LIVE_GAME@2.000000");
}

TEST_F(GameRuntimeTest, AResumeWithoutAFreezeGivesScaleOneAndLiveGame) {
    GameRuntime::SetGamePauseActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"LIVE_GAME@1.000000"}));
}

TEST_F(GameRuntimeTest, ARelaunchStartsUnfrozen) {
    // Left open on purpose: the depth must not carry over into the next start.
    GameRuntime::SetGamePauseActive(true);
    Shutdown();
    Boot();
    EXPECT_FALSE(GameRuntime::IsGamePause());
    EXPECT_EQ(GameRuntime::PauseDepth(), 0);
}

}  // namespace
}  // namespace gg
