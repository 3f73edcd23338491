// Offline time as the map state computes it, the cases beyond those the map save runs itself: the stored seconds
// count, but a clock set back counts as no time away and a negative stored count as none.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/OfflineTime.h"

namespace gg {
namespace {

using engine::DateTime;

struct OfflineCase {
    std::string name;
    DateTime exit;
    DateTime now;
    int stored = 0;
    int seconds = 0;
    int hours = 0;
    bool sameDay = true;
};
void PrintTo(const OfflineCase& c, std::ostream* os) {
    *os << c.name;
}

class OfflineTimeTest : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineTimeTest, PaysTheTimeAwayUpToSixHours) {
    const OfflineCase& c = GetParam();
    const int seconds = OfflineTime::OfflineSeconds(c.stored, OfflineTime::SecondsAway(c.exit, c.now));
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(OfflineTime::OfflineHours(seconds), c.hours);
    EXPECT_EQ(OfflineTime::IsSameDay(c.exit, c.now), c.sameDay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineTimeTest,
    ::testing::Values(OfflineCase{"CappedWhateverWasStored", DateTime::FromCivil(2026, 3, 5, 10),
                                  DateTime::FromCivil(2026, 3, 5, 16), 5000, 21600, 6, true},
                      // A clock set back gave a negative difference that took offline money away.
                      OfflineCase{"ClockSetBackAddsNothing", DateTime::FromCivil(2026, 3, 5, 10),
                                  DateTime::FromCivil(2026, 3, 5, 8), 600, 600, 0, true},
                      OfflineCase{"ClockSetBackWithNothingStored", DateTime::FromCivil(2026, 3, 5, 10),
                                  DateTime::FromCivil(2026, 3, 4, 10), 0, 0, 0, false},
                      OfflineCase{"ANegativeStoredCountIsNone", DateTime::FromCivil(2026, 3, 5, 10),
                                  DateTime::FromCivil(2026, 3, 5, 11), -4000, 3600, 1, true},
                      // The day of the month alone called this the same day.
                      OfflineCase{"AYearLaterOnTheSameDate", DateTime::FromCivil(2026, 3, 5, 10),
                                  DateTime::FromCivil(2027, 3, 5, 9), 0, 21600, 6, false}),
    [](const ::testing::TestParamInfo<OfflineCase>& info) { return info.param.name; });

TEST(TreasureRemainderTest, AClockSetBackNeitherStretchesNorRunsOutTheTimer) {
    EXPECT_FLOAT_EQ(OfflineTime::TreasureRemainder(1000, 400), 600);
    EXPECT_LE(OfflineTime::TreasureRemainder(1000, 1000), 0);
    EXPECT_FLOAT_EQ(OfflineTime::TreasureRemainder(1000, -5000), 1000);
    EXPECT_FLOAT_EQ(OfflineTime::TreasureRemainder(1e9f, 0), OfflineTime::kMaxTreasureRemainder);
}

}  // namespace
}  // namespace gg
