#include "framework/core/DateTime.h"

#include <chrono>
#include <stdexcept>

namespace Zarn {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr int64_t TicksPerDay = 24 * TicksPerHour;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t TickLimit = (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() * TicksPerDay;

void RequireWithin(int64_t value, int64_t min, int64_t max) {
    if (value < min || value > max) {
        throw std::out_of_range("the date or time is out of range");
    }
}

chrono::year_month_day CalendarOf(int64_t ticks) {
    return FirstDay + chrono::days(ticks / TicksPerDay);
}

}  // namespace

DateTime::DateTime(int64_t tickCount) : ticks(tickCount) {
    RequireWithin(ticks, 0, TickLimit - 1);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    RequireWithin(day, 1, DaysInMonth(year, month));
    RequireWithin(hour, 0, 23);
    RequireWithin(minute, 0, 59);
    RequireWithin(second, 0, 59);
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - FirstDay;
    ticks = days.count() * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    RequireWithin(year, 1, LastYear);
    RequireWithin(month, 1, MonthsPerYear);
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarOf(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarOf(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarOf(ticks).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(ticks % TicksPerDay / TicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks % TicksPerHour / TicksPerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    RequireWithin(seconds, -TickLimit / TicksPerSecond, TickLimit / TicksPerSecond);
    return DateTime(ticks + seconds * TicksPerSecond);
}

}  // namespace Zarn
