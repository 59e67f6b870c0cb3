#pragma once

#include <cstdint>

/// The calendar of the rules, on server-time stamps.
namespace GameTime {

inline constexpr uint64_t Minute = 60;
inline constexpr uint64_t Hour = 60 * Minute;
inline constexpr uint64_t Day = 24 * Hour;
inline constexpr uint64_t Week = 7 * Day;

uint64_t Now();

/// The seconds from `from` to `to`; 0 when `from` is the later one.
constexpr uint64_t Elapsed(uint64_t from, uint64_t to) {
    return to > from ? to - from : 0;
}

/// Whether a whole period has passed since `stamp`. A stamp in the future is not due.
constexpr bool IsDue(uint64_t stamp, uint64_t period, uint64_t now) {
    return Elapsed(stamp, now) >= period;
}

constexpr uint64_t StartOfDay(uint64_t stamp) {
    return stamp - stamp % Day;
}

/// 02:00 of that date, when action points and tea parties come back.
constexpr uint64_t DailyReset(uint64_t stamp) {
    return StartOfDay(stamp) + 2 * Hour;
}

bool SameMonth(uint64_t first, uint64_t second);

}  // namespace GameTime
