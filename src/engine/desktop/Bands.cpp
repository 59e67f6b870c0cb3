/*
 * Splits one piece of work among threads that live as long as the object. Run publishes the job
 * under the mutex and raises `round`, each thread in Serve runs its own band once for that round,
 * and Run returns when `unfinished` has come down to zero.
 */
#include "engine/desktop/Bands.h"

#include <algorithm>

namespace Engine::Desktop {

Bands::Bands(int count) : count(std::max(1, count)) {
    for (int band = 1; band < this->count; ++band) {
        threads.emplace_back([this, band] { Serve(band); });
    }
}

Bands::~Bands() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void Bands::Run(const std::function<void(int)>& work) {
    {
        const std::lock_guard lock(mutex);
        // A pointer is enough, since the wait below holds the caller until the other bands are
        // through with `work`.
        job = &work;
        unfinished = count - 1;
        ++round;
    }
    wake.notify_all();
    work(0);
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return unfinished == 0; });
    job = nullptr;
}

void Bands::Serve(int band) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex);
    while (true) {
        // `seen` keeps a thread from running one round twice, and lets a thread that starts late
        // still find a round already begun.
        wake.wait(lock, [&] { return stopping || round != seen; });
        if (stopping) {
            return;
        }
        seen = round;
        const std::function<void(int)>* work = job;
        lock.unlock();
        (*work)(band);
        lock.lock();
        if (--unfinished == 0) {
            done.notify_one();
        }
    }
}

}  // namespace Engine::Desktop
