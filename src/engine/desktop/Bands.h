#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Desktop {

/// A few threads that each take a share of one piece of work, the caller taking the first.
class Bands {
public:
    explicit Bands(int count);
    ~Bands();
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;

    int Count() const { return count; }
    /// Runs `work(band)` for each band from 0 to Count() − 1, side by side, and returns once all are done.
    void Run(const std::function<void(int)>& work);

private:
    void Serve(int band);

    int count;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(int)>* job = nullptr;
    uint64_t round = 0;
    int unfinished = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace Engine::Desktop
