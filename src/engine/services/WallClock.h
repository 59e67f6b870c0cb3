#pragma once

#include <functional>

/// The time of day.
namespace Engine::WallClock {

/// Seconds since the Unix epoch.
double Now();
/// Makes `Now` answer from `source`; an empty one brings the system's clock back.
void Replace(std::function<double()> source);

}  // namespace Engine::WallClock
