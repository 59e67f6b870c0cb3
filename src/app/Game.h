#pragma once

#include <string>

/// The game as a whole, the same in its window and under the driver.
namespace Game {

inline constexpr const char* Title = "匣中鸣";
inline constexpr const char* FirstScene = "Login";

/// Loads the content, or throws, and asks for `scene` unless that is empty. The folders and the back end are set by
/// now.
void Start(const std::string& scene);
/// One frame. Web requests in flight get up to `networkMilliseconds`.
void Step(int networkMilliseconds = 0);
/// Tears everything down, so that the next `Start` is like that of a new process.
void Stop();

}  // namespace Game
