#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The log, on standard error. TESSK_LOG=debug in the environment shows the debug lines too.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs something that should never happen but that the game survives: a caught exception, a missing asset.
void Fault(std::string text);
/// The faults since the last call. Tests fail on any.
std::vector<std::string> TakeFaults();

/// Collects every line written while it lives, whatever its level.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string text;
};

}  // namespace Engine::Log
