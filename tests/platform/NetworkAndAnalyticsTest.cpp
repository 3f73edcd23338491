/*
 * Checks two process-wide services that each engine start resets: the reported network state and
 * the record of analytics events. The tests use the engine their fixture provides, and call
 * Shutdown and Boot to see what a fresh start brings back. Analytics calls are checked twice, in
 * the stored record and in the log.
 */
#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "platform/ScopedEnv.h"
#include "support/EngineFixture.h"

using engine::Analytics;
using engine::Application;
using engine::NetworkReachability;

namespace {

class NetworkTest : public testsupport::EngineTest {};

TEST_F(NetworkTest, ReachableByDefaultAndSettableByTests) {
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // A restart must discard the state set above, so one offline test cannot affect the next.
    Shutdown();
    Boot();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork)
        << "each engine start begins online";
}

TEST_F(NetworkTest, OfflineSettingInTheEnvironmentStartsUnreachable) {
    testsupport::ScopedEnv env;
    env.Set("GG_OFFLINE", "1");
    // The setting is changed before the restart because the test expects it to take effect at
    // engine start.
    Shutdown();
    Boot();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    // The value counts, not mere presence: "0" means online.
    env.Set("GG_OFFLINE", "0");
    Shutdown();
    Boot();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

class AnalyticsTest : public testsupport::EngineTest {};

TEST_F(AnalyticsTest, EventsAreRecordedInOrderWithTheirParametersAndLogged) {
    engine::LogCapture log;
    Analytics::TrackEvent("UnLock HamburgerScene");
    Analytics::TrackEvent("ad_watched", {{"count", "5"}, {"kind", "reward"}});
    Analytics::TrackEvent("ad_watched", {{"count", "10"}});
    ASSERT_EQ(Analytics::events().size(), 3u);
    EXPECT_EQ(Analytics::events()[0].name, "UnLock HamburgerScene");
    EXPECT_TRUE(Analytics::events()[0].parameters.empty());
    EXPECT_EQ(Analytics::events()[1].parameters.at("kind"), "reward");
    // Counts by name whatever the parameters, so two of the three events match.
    EXPECT_EQ(Analytics::Count("ad_watched"), 2);
    EXPECT_TRUE(log.Contains("Analytics event \"ad_watched\" {count=5, kind=reward}", engine::LogLevel::Info));
}

TEST_F(AnalyticsTest, AdRevenueIsRecordedAndNonNumbersCountAsZero) {
    Analytics::TrackAdRevenue("TradPlus", 2.5, "USD");
    // The capture begins after the valid amount, so the warning can only come from the NaN.
    // Storing 0 in its place keeps later sums from turning into NaN.
    engine::LogCapture log;
    Analytics::TrackAdRevenue("TradPlus", std::numeric_limits<double>::quiet_NaN(), "USD");
    ASSERT_EQ(Analytics::adRevenues().size(), 2u);
    EXPECT_DOUBLE_EQ(Analytics::adRevenues()[0].revenue, 2.5);
    EXPECT_EQ(Analytics::adRevenues()[0].currency, "USD");
    EXPECT_DOUBLE_EQ(Analytics::adRevenues()[1].revenue, 0.0);
    EXPECT_TRUE(log.Contains("recorded as 0", engine::LogLevel::Warn));
}

TEST_F(AnalyticsTest, NamelessEventIsRefusedAndTheRecordStartsEmptyWithEachEngine) {
    engine::LogCapture log;
    Analytics::TrackEvent("");
    EXPECT_TRUE(Analytics::events().empty());
    EXPECT_TRUE(log.Contains("without a name", engine::LogLevel::Warn));
    // Leaves one valid event behind, because the refused one recorded nothing and the restart
    // would have nothing to clear.
    Analytics::TrackEvent("tutorial_1");
    Shutdown();
    Boot();
    EXPECT_TRUE(Analytics::events().empty());
}

}  // namespace
