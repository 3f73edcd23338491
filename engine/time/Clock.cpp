/*
 * Converts between calendar fields and a single count of seconds, and supplies the current local
 * time through a replaceable clock. Both directions go through day counts relative to 1970-01-01,
 * shifted by kUnixEpochDays because DateTime counts from year 1. No time zone is stored.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 first makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969: era 4, year of era 369, day of year 306, day of era
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
// Inverse of DaysFromCivil; the final (m <= 2) gives January and February their calendar year
// back.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}
const std::int64_t kUnixEpochDays = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    return {days * 86400 + hour * 3600 + minute * 60 + second};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(seconds / 86400 - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(seconds / 86400 - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(seconds / 86400 - kUnixEpochDays, y, m, d);
    return d;
}
int DateTime::DayOfWeek() const {
    std::int64_t days = seconds / 86400 - kUnixEpochDays;  // 1970-01-01 was a Thursday
    // Day 0 gives 11 % 7 = 4, Thursday. Adding 7 keeps dates before 1970 from going negative: day
    // -1 gives 10 % 7 = 3, Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

bool DateTime::TryParse(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0;
    int n = std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d", &y, &sep1, &mo, &sep2, &d, &h, &mi, &s);
    // Five fields are a date alone and eight include the full time; a partly given time is
    // refused.
    if (n != 5 && n != 8) return false;
    if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return false;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return false;
    out = FromCivil(y, mo, d, h, mi, s);
    // 31 April rolls over to 1 May, so Day() returns 1 and not 31. By then `out` has been
    // overwritten even though the result is false.
    return out.Day() == d;  // rejects 31 April and the like
}

std::int64_t DateTime::ToUnixSeconds() const {
    // The reading is treated as if it were UTC, so for a local time the result differs from
    // std::time by the zone offset.
    return seconds - kUnixEpochDays * 86400;
}
DateTime DateTime::FromUnixSeconds(std::int64_t s) {
    return {s + kUnixEpochDays * 86400};
}

DateTime SystemClock::Now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}

void Clock::Set(std::shared_ptr<IClock> clock) {
    clock_ = std::move(clock);
}

// The reference to an installed clock may dangle once Set replaces it, so fetch it again instead
// of storing it.
IClock& Clock::Instance() {
    static SystemClock system;
    return clock_ ? *clock_ : system;
}

}  // namespace engine
