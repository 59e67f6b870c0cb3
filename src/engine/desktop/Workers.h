#pragma once

#include <condition_variable>
#include <future>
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

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::multimap<float, std::packaged_task<Bitmap()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace Engine::Desktop
