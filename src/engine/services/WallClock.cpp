/*
 * Gives the system's time in seconds with their fraction, unless a replacement is set, which then
 * answers `Now` until it is emptied.
 */
#include "engine/services/WallClock.h"

#include <chrono>

namespace Engine::WallClock {
namespace {

std::function<double()> replacement;

}  // namespace

double Now() {
    if (replacement) {
        return replacement();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Replace(std::function<double()> source) {
    replacement = std::move(source);
}

}  // namespace Engine::WallClock
