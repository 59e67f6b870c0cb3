/*
 * Turns waits into frame numbers and drives nested coroutines, innermost first, until one reports
 * a wait or the outermost ends.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Stage.h"

namespace Engine {

Wait NextFrame() {
    return {Time::Frame() + 1, false};
}

Wait EndOfFrame() {
    return {Time::Frame() + (Stage::Get().EndingFrame() ? 1 : 0), true};
}

Wait Seconds(double seconds) {
    return {Time::Frame() + Time::FramesFor(seconds), false};
}

Sequence::~Sequence() {
    if (handle) {
        handle.destroy();
    }
}

const Wait* Sequence::Resume() {
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) {
                return wait;
            }
            promise.inner = nullptr;
        }
        handle.resume();
        // Suspended without an inner sequence means a plain wait; otherwise the loop goes round
        // and runs the awaited sequence at once, in the same frame.
        if (!handle.done() && !promise.inner) {
            return &promise.wait;
        }
    }
    if (promise.error) {
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    }
    return nullptr;
}

}  // namespace Engine
