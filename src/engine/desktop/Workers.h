#pragma once

#include <condition_variable>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/desktop/Bitmap.h"

namespace Engine::Desktop {

/// The threads that rasterise, cheapest job first.
class Workers {
public:
    Workers();

    std::future<Bitmap> Add(float cost, std::function<Bitmap()> job);
    /// Past this many pixels being painted at once, the next job waits for one to finish; the largest goes alone.
    void Limit(float pixels);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::multimap<float, std::packaged_task<Bitmap()>> jobs;
    float limit = std::numeric_limits<float>::infinity();
    float running = 0;
    std::vector<std::jthread> threads;
};

}  // namespace Engine::Desktop
