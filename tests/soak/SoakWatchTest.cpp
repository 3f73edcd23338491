// The soak's watch: its test of growth tells a leak from a level, a spike or a scene change, and on the real game it
// reports each kind of fault it is there for, from the real counts.
#include "soak/SoakWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/HospitalWorld.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {
namespace {

struct GrowthCase {
    const char* what;
    std::vector<double> samples;
    bool growth;
};

// `f` is a plain function pointer, so the lambdas handed in cannot capture anything and must work
// out each sample from its index.
std::vector<double> Series(int n, double (*f)(int)) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(f(i));
    return v;
}

TEST(SoakGrowthTest, AFloorClimbingInEveryWindowIsGrowthALevelASpikeOrAStepIsNot) {
    const std::vector<GrowthCase> cases = {
        {"a level", Series(600, [](int) { return 500.0; }), false},
        {"a level with spikes", Series(600, [](int i) { return i % 37 == 0 ? 900.0 : 500.0; }), false},
        {"customers coming and going", Series(600, [](int i) { return 500.0 + (i * 7 % 60); }), false},
        {"filling up, then a level", Series(600, [](int i) { return i < 100 ? 300.0 + 2 * i : 500.0; }), false},
        {"one step up (a scene change)", Series(600, [](int i) { return i < 350 ? 500.0 : 700.0; }), false},
        {"one object a minute", Series(600, [](int i) { return 500.0 + i / 60 + (i * 7 % 60); }), false},
        {"one object every two seconds", Series(600, [](int i) { return 500.0 + i / 2 + (i * 7 % 60); }), true},
        {"a sawtooth whose floor climbs", Series(600, [](int i) { return 400.0 + i / 2.0 - (i % 50) * 3; }), true},
    };
    // Leaving out 0.2 of 600 samples drops the first 120, and the other 480 make four windows of
    // 120. The filling up ends at 100, inside the dropped part. One object a minute gives floors
    // of 502, 504, 506 and 508, which climb in every window but by 6 in all, under the slack of
    // 60; one every two seconds gives 560, 620, 680 and 740. The step at 350 leaves the first two
    // floors at 500, so not every window climbs.
    for (const GrowthCase& c : cases) {
        const std::vector<double> floors = soak::WindowFloors(c.samples, 4, 0.2);
        EXPECT_EQ(soak::SteadyGrowth(floors, 60), c.growth) << c.what;
    }
    EXPECT_FALSE(soak::SteadyGrowth({1, 2}, 0)) << "two points are no trend";
    EXPECT_TRUE(soak::SteadyGrowth({10, 11, 12}, 1));
    // The overall rise of 20 is well over the slack of 1, so it is the repeated 11 that decides.
    EXPECT_FALSE(soak::SteadyGrowth({10, 11, 11, 30}, 1)) << "a window that does not climb";
}

class SoakWatchTest : public testworld::HospitalWorldTest {
protected:
    void RunChecked(soak::SoakWatch& watch, int seconds) {
        for (int s = 0; s < seconds; ++s) {
            StepFrames(60);
            watch.Check(s);
        }
    }
    // Searches for a part of the text, since a fault also carries the game time it was first seen.
    static bool Reported(const soak::SoakWatch& watch, const std::string& needle) {
        for (const std::string& f : watch.faults())
            if (f.find(needle) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SoakWatchTest, ItReportsEachFaultOfTheRealGameAndNothingOnAQuietOne) {
    ASSERT_TRUE(StartGame(1));
    soak::SoakWatch watch;
    watch.BeginStretch("hospital");
    RunChecked(watch, 5);
    // gtest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(watch.faults().empty()) << watch.faults().front();
    const soak::Counts counts = soak::SoakWatch::Sample();
    EXPECT_GT(counts.value[0], 100) << "the live objects of the hospital are counted";
    EXPECT_GT(counts.value[5], 0) << "the game's listeners are counted";

    DailyResourceManager* carried = DailyResourceManager::Instance();
    ASSERT_NE(carried, nullptr);
    carried->currentResourceCount = 3;
    // SetMoney adds to the balance: from 100 this adds -105 and leaves -5, and the SetMoney(5)
    // further down brings it back to 0.
    Global()->SetMoney(-Money() - 5);
    engine::Log::Error("a fault on purpose");
    // The three faults are planted first because the watch finds them during a check, not at the
    // moment they arise.
    RunChecked(watch, 1);
    EXPECT_TRUE(Reported(watch, "the player counts 3 carried on a stack of 0"));
    EXPECT_TRUE(Reported(watch, "money is -5"));
    EXPECT_TRUE(Reported(watch, "error logged: a fault on purpose"));
    carried->currentResourceCount = 0;
    Global()->SetMoney(5);

    // An object left behind every second, over a stretch long enough to tell.
    watch.BeginStretch("leaky");
    for (int s = 0; s < 400; ++s) {
        engine::GameObject::Create("left behind");
        StepFrames(60);
        watch.Check(s);
    }
    // Growth needs the whole stretch, so it joins the faults here and not during the checks above.
    watch.FinishGrowthChecks();
    EXPECT_TRUE(Reported(watch, "live objects grow steadily in 'leaky'"));
    EXPECT_FALSE(Reported(watch, "in 'hospital'")) << "five seconds tell nothing";
}

}  // namespace
}  // namespace gg
