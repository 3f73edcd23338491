#pragma once
// The local wall clock. Game code asks Clock::Now(); tests install a FakeClock so dates are repeatable.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A local calendar date and time with second precision, counted as seconds since 0001-01-01 00:00:00.
struct DateTime {
    std::int64_t seconds = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((seconds / 3600) % 24); }
    int Minute() const { return static_cast<int>((seconds / 60) % 60); }
    int Second() const { return static_cast<int>(seconds % 60); }
    /// 0 = Sunday.
    int DayOfWeek() const;
    DateTime Date() const { return {seconds - seconds % 86400}; }
    DateTime AddSeconds(std::int64_t s) const { return {seconds + s}; }
    DateTime AddDays(int d) const { return {seconds + std::int64_t{d} * 86400}; }
    /// "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    /// Reads "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss" or a date alone; false on anything else.
    static bool TryParse(const std::string& text, DateTime& out);
    /// Seconds since 1970-01-01 00:00:00 of the same calendar reading.
    std::int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(std::int64_t s);

    auto operator<=>(const DateTime&) const = default;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
};

class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

class Clock {
public:
    static DateTime Now() { return Instance().Now(); }
    /// Installs a clock; null restores the system clock.
    static void Set(std::shared_ptr<IClock> clock);
    static IClock& Instance();

private:
    inline static std::shared_ptr<IClock> clock_;
};

}  // namespace engine
