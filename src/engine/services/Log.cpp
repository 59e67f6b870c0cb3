/*
 * Sends lines to standard error through one shared logger, copies them to a living `Capture`, and
 * keeps faults until `TakeFaults` collects them. One mutex guards all of that state.
 */
#include "engine/services/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

// Later faults are still logged but not kept, so the list stays bounded if nobody takes them.
constexpr size_t MaxKeptFaults = 100;

struct State {
    State() {
        const char* level = std::getenv("TESSK_LOG");
        logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::info);
        logger.set_pattern("%T %l: %v");
    }

    // This sink does no locking of its own and relies on the mutex below.
    spdlog::logger logger{"tessk", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::mutex mutex;  // The back end's workers log too.
    std::vector<std::string> faults;
    Capture* capture = nullptr;
};

State& Shared() {
    static State& state = *new State;  // Never destroyed: other statics log from their destructors.
    return state;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by `Level`, so the order must match that enum.
    static constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info,
                                                           spdlog::level::warn, spdlog::level::err};
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.logger.log(Levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
    if (state.capture) {
        state.capture->text.append(text).push_back('\n');
    }
}

void Fault(std::string text) {
    // Must come before the lock: `Write` takes the same mutex, which is not recursive, and would
    // deadlock.
    Write(Level::Error, text);
    const std::lock_guard lock(Shared().mutex);
    if (Shared().faults.size() < MaxKeptFaults) {
        Shared().faults.push_back(std::move(text));
    }
}

std::vector<std::string> TakeFaults() {
    const std::lock_guard lock(Shared().mutex);
    return std::exchange(Shared().faults, {});
}

Capture::Capture() {
    const std::lock_guard lock(Shared().mutex);
    Shared().capture = this;
}

Capture::~Capture() {
    const std::lock_guard lock(Shared().mutex);
    Shared().capture = nullptr;
}

}  // namespace Engine::Log
