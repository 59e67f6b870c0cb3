/*
 * Runs bitmap jobs on a few threads that share one queue, ordered by cost under one mutex. Add and
 * Limit wake the threads, and each worker sleeps until the cheapest job fits beside what is
 * running.
 */
#include "engine/desktop/Workers.h"

namespace Engine::Desktop {

Workers::Workers() {
    constexpr unsigned Fewest = 2;
    constexpr unsigned Most = 4;
    // Half of 16 threads is 8, cut to 4; an unknown count reads as 0 and still gives 2.
    while (threads.size() < std::clamp(std::thread::hardware_concurrency() / 2, Fewest, Most)) {
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

std::future<Bitmap> Workers::Add(float cost, std::function<Bitmap()> job) {
    const std::lock_guard lock(mutex);
    wake.notify_one();
    return jobs.emplace(cost, std::move(job))->second.get_future();
}

void Workers::Limit(float pixels) {
    const std::lock_guard lock(mutex);
    if (pixels > limit) {
        wake.notify_all();
    }
    limit = pixels;
}

void Workers::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // With nothing running, even a job dearer than the limit starts, or it would wait for ever.
    const auto fits = [this] { return !jobs.empty() && (running == 0 || running + jobs.begin()->first <= limit); };
    while (wake.wait(lock, stop, fits) && !stop.stop_requested()) {
        const auto job = jobs.extract(jobs.begin());
        running += job.key();
        // The job runs unlocked, so others can add and take jobs meanwhile.
        lock.unlock();
        job.mapped()();
        lock.lock();
        running -= job.key();
        wake.notify_all();
    }
}

}  // namespace Engine::Desktop
