/*
 * Checks how the engine turns frame time into fixed steps, and how its random numbers, calendar
 * dates and clock behave. The TimeTest cases run on a freshly booted engine with a fake clock, and
 * a counting component on a game object shows how many fixed steps the stepped frames caused. Time
 * scale is changed through static calls, so each case sets the scale it needs before it steps. The
 * random and date cases use no engine and call the static functions directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FixedCounter : public Behaviour {
public:
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Read inside the step, because between frames deltaTime() answers the scaled frame time
        // instead.
        seenDelta = Time::deltaTime();
    }
};

using TimeTest = testsupport::EngineTest;

TEST_F(TimeTest, FixedStepsAccumulateFromScaledTimeAndStopAtScaleZero) {
    auto* c = GameObject::Create("f")->AddComponent<FixedCounter>();
    StepFrame();  // Start
    // Drops any step taken in the frame that started the component, so that the count covers
    // exactly the next second: 1 / 0.02 = 50 steps, and 25 at half scale.
    c->steps = 0;
    StepSeconds(1.0f);
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f) << "deltaTime answers the fixed step inside FixedUpdate";
    Time::SetTimeScale(0.5f);
    c->steps = 0;
    StepSeconds(1.0f);
    EXPECT_EQ(c->steps, 25);
    Time::SetTimeScale(0);
    c->steps = 0;
    StepSeconds(1.0f);
    EXPECT_EQ(c->steps, 0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(TimeTest, AFrameStepsAtMostAThirdOfASecondOfScaledTime) {
    struct Case {
        float frame;
        float scale;
        int steps;  // fixed steps of the second such frame, give or take one for the rounding of the leftover
    };
    auto* c = GameObject::Create("f")->AddComponent<FixedCounter>();
    StepFrame();
    // A third of a second holds 16.67 steps of 0.02 s, hence 16 or 17. At scale 4 a frame of 0.05
    // s stays under the cap with 0.2 s, or 10 steps. The last case shows that the frame is cut
    // before scaling: a third of a second at half scale is 8.33 steps, while cutting the scaled 1
    // s would give 16.
    for (Case k : {Case{2.0f, 1, 16}, Case{2.0f, 4, 16}, Case{0.2f, 4, 16}, Case{0.05f, 4, 10}, Case{2.0f, 0.5f, 8}}) {
        Time::SetTimeScale(k.scale);
        eng->Frame(k.frame);  // drains what the frames before left over
        c->steps = 0;
        eng->Frame(k.frame);
        EXPECT_GE(c->steps, k.steps) << k.frame << " s at time scale " << k.scale;
        EXPECT_LE(c->steps, k.steps + 1) << k.frame << " s at time scale " << k.scale;
    }
    Time::SetTimeScale(4);
    eng->Frame(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.8f) << "deltaTime itself is capped before the scale, so fast play stays fast";
}

TEST(RandomTest, RangesAndSeedsBehaveAsDocumented) {
    Random::InitState(7);
    std::set<int> seen;
    bool floatLow = false, floatHigh = false;
    // The draws lie below 1.001 about 20 times in 20000, and as often above 1.999, so both ends
    // are reached; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        floatLow |= f < 1.001f;
        floatHigh |= f > 1.999f;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty integer range answers its lower bound. The upper bound is otherwise left out, so -3
    // is the sole result of the next range.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(ClockTest, CivilDatesRoundTripAndBadTextIsRefused) {
    DateTime t = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(t.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(t.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 00:00:00");
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParse("2026/12/30 06:00:00", parsed));
    EXPECT_EQ(parsed.ToString(), "2026-12-30 06:00:00");
    // Impossible dates are refused, not rolled over: 30 February does not become a day in March.
    // The last text mixes the two separators within one date.
    for (const char* bad : {"", "garbage", "2026-02-30 00:00:00", "2026-13-01", "2026-01-01 25:00:00", "2026-01/01"})
        EXPECT_FALSE(DateTime::TryParse(bad, parsed)) << bad;
}

TEST_F(TimeTest, TheFakeClockDrivesNow) {
    // The fixture gave this same object to Clock::Set, so changing it here changes what
    // Clock::Now() answers.
    clock->Set(DateTime::FromCivil(2030, 5, 6, 7, 8, 9));
    EXPECT_EQ(Clock::Now().ToString(), "2030-05-06 07:08:09");
    clock->Advance(3600);
    EXPECT_EQ(Clock::Now().Hour(), 8);
}

}  // namespace
