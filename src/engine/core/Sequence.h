#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// What a sequence waits for. Made by `NextFrame`, `EndOfFrame` and `Seconds`.
class Wait {
public:
    Wait(int64_t frame, bool endOfFrame) : frame(frame), endOfFrame(endOfFrame) {}

    int64_t frame;
    bool endOfFrame;
};

Wait NextFrame();
/// After this frame's layout; from there, the end of the next frame.
Wait EndOfFrame();
/// At least one frame.
Wait Seconds(double seconds);

/// A timed sequence: a coroutine that a behaviour runs with `Start`. It may await a `Wait` or another sequence.
/// Take parameters by value and never make a capturing lambda a coroutine: neither outlives the first wait.
/// g++ 12 destroys temporaries of a `co_await` expression twice, so name a sub-sequence before awaiting it.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Sequence& next) {
            inner = &next;
            return {};
        }

        Wait wait{0, false};
        Sequence* inner = nullptr;
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    /// Runs to the next wait and returns it; none when the sequence has ended. Throws what the sequence threw.
    const Wait* Resume();

private:
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started sequence; the default names none.
enum class SequenceId : uint64_t {};

}  // namespace Engine
