/*
 * Checks that the tracker is set up once, passes events on to the analytics record, and turns ad
 * revenue texts into numbers. The analytics record is static, so a test that counts entries has to
 * clear it first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "sdk/GameRuntime.h"
#include "sdk/QuorbitTrackerMgr.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using TrackerTest = testsupport::EngineTest;

TEST_F(TrackerTest, StartUpInitialisesTheTrackerOnceAndEventsReachTheAnalyticsRecord) {
    GameRuntime::InitAllSystem();
    GameRuntime::InitAllSystem();
    QuorbitTrackerMgr* mgr = QuorbitTrackerMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->isInit());
    EXPECT_EQ(mgr->name(), "QuorbitTrackerMgr");
    EXPECT_EQ(mgr->GetPlugin().addons.size(), 1u);
    mgr->GetPlugin().OnRecordEvent("tutorial_1");
    EXPECT_EQ(engine::Analytics::Count("tutorial_1"), 1);
    EXPECT_EQ(mgr->GetChannelID(), "AppStore") << "no GameConf.json: the default";
}

TEST_F(TrackerTest, AnAddonTypeRegistersOnce) {
    TrackerBroadcast fanOut;
    fanOut.RegisterAddon<AttributionTrackerAddon>();
    fanOut.RegisterAddon<AttributionTrackerAddon>();
    // The second registration of the same type added nothing, so this other type brings the count
    // to 2.
    fanOut.RegisterAddon<TrackerAddon>();
    EXPECT_EQ(fanOut.addons.size(), 2u);
}

TEST_F(TrackerTest, EcpmTexts) {
    struct Case {
        const char* text;
        double revenue;
    };
    // The text is a price for a thousand impressions, so 2500 gives 2.5 for one. Commas and outer
    // spaces are tolerated; text that is no finite number counts as 0.
    for (const Case& c : {Case{"2500", 2.5}, Case{"2,500", 2.5}, Case{" 1e3 ", 1.0}, Case{"garbage", 0}, Case{"NaN", 0},
                          Case{"Infinity", 0}, Case{"-Infinity", 0}, Case{"", 0}}) {
        // Without this the record would still hold the case before, and front() would return that
        // one.
        engine::Analytics::Clear();
        AttributionTrackerAddon addon;
        addon.SubscribeImpressionFromAdInfo({{"ecpm", std::any(std::string(c.text))}});
        ASSERT_EQ(engine::Analytics::adRevenues().size(), 1u) << c.text;
        const auto& r = engine::Analytics::adRevenues().front();
        EXPECT_DOUBLE_EQ(r.revenue, c.revenue) << c.text;
        EXPECT_EQ(r.source, "TradPlus");
        EXPECT_EQ(r.currency, "USD");
    }
}

}  // namespace
}  // namespace gg
