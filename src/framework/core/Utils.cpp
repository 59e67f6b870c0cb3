#include "framework/core/Utils.h"

#include <cmath>

#include "engine/services/WallClock.h"

namespace Zarn::Utils {

DateTime TimeStampStart() {
    static const DateTime start(1970, 1, 1);
    return start;
}

DateTime Now() {
    const double now = Engine::WallClock::Now();
    const double seconds = std::floor(now);
    const DateTime whole = TimeStampStart().AddSeconds(static_cast<int64_t>(seconds) + ServerZoneSeconds);
    return DateTime(whole.Ticks() + static_cast<int64_t>((now - seconds) * DateTime::TicksPerSecond));
}

uint64_t ToTimestamp(DateTime time) {
    return static_cast<uint64_t>((time.Ticks() - TimeStampStart().Ticks()) / DateTime::TicksPerSecond);
}

DateTime FromTimestamp(uint64_t stamp) {
    return TimeStampStart().AddSeconds(static_cast<int64_t>(stamp));
}

uint64_t CurrentTimestamp() {
    return ToTimestamp(Now());
}

}  // namespace Zarn::Utils
