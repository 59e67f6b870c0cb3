#pragma once

#include <cstdint>

/// The running clock. It counts frames, so it is the same on every machine and under test.
namespace Engine::Time {

inline constexpr int FramesPerSecond = 60;
/// The length of every frame, in seconds.
inline constexpr float Delta = 1.0f / FramesPerSecond;

/// Seconds since the start; always above 0.
double Now();
int64_t Frame();
/// The whole frames that cover that many seconds, and at least one.
int64_t FramesFor(double seconds);

}  // namespace Engine::Time
