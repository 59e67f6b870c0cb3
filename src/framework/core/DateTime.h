#pragma once

#include <compare>
#include <cstdint>

namespace Zarn {

/// A civil date and time without a zone, from 0001-01-01 to the end of 9999. Anything outside that is an error.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    /// Ticks are units of 100 nanoseconds since 0001-01-01 00:00:00.
    explicit DateTime(int64_t tickCount);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(int64_t seconds) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace Zarn
