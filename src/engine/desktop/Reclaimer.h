#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine::Desktop {

/// Gives the memory that freed pictures leave behind in the heap back to the system, on a thread of its own so that no
/// frame waits for it. Pictures of many sizes come and go, and the holes they leave would otherwise stay resident.
class Reclaimer {
public:
    Reclaimer();
    static Reclaimer& Shared();

    /// Asks for a round soon; asking again before it has begun asks for nothing more.
    void Ask();
    /// How many rounds have been done.
    int Rounds();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    bool asked = false;
    int rounds = 0;
    std::jthread thread;
};

}  // namespace Engine::Desktop
