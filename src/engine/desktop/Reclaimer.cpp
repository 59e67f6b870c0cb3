/*
 * One thread sleeps until asked, trims the heap under glibc and counts the round, sharing its
 * state with callers under one mutex.
 */
#include "engine/desktop/Reclaimer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Desktop {

Reclaimer::Reclaimer() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

Reclaimer& Reclaimer::Shared() {
    static Reclaimer reclaimer;
    return reclaimer;
}

void Reclaimer::Ask() {
    const std::lock_guard lock(mutex);
    asked = true;
    wake.notify_one();
}

int Reclaimer::Rounds() {
    const std::lock_guard lock(mutex);
    return rounds;
}

void Reclaimer::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop ends the loop even with an ask pending.
    while (wake.wait(lock, stop, [this] { return asked; }) && !stop.stop_requested()) {
        // Cleared before the unlocked trim, so that an ask made meanwhile brings another round.
        asked = false;
        lock.unlock();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        lock.lock();
        ++rounds;
    }
}

}  // namespace Engine::Desktop
