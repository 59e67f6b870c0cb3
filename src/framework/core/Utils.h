#pragma once

#include <cstdint>

#include "framework/core/DateTime.h"

/// The server clock, which is UTC plus 8 hours. A stamp counts its whole seconds from `TimeStampStart`.
namespace Zarn::Utils {

/// A stamp less this is Unix time.
inline constexpr int64_t ServerZoneSeconds = 8 * 3600;

/// 1970-01-01 00:00:00.
DateTime TimeStampStart();
/// Read from `Engine::WallClock`.
DateTime Now();
uint64_t ToTimestamp(DateTime time);
DateTime FromTimestamp(uint64_t stamp);
/// The stamp of `Now`.
uint64_t CurrentTimestamp();

}  // namespace Zarn::Utils
