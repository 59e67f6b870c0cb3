/*
 * Runs the game frame by frame and times each one, with scripted input in place of a player.
 * Frames, Seconds, RunUntil and the input methods all advance through Frame, which steps the
 * driver, draws if it is the frame's turn, records, and then waits if the pace is real time.
 * Record decides where lengths go, so the same calls serve for getting somewhere and for
 * measuring.
 */
#include "Session.h"

#include <thread>

#include "WindowedBackend.h"
#include "driver/Survey.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/FadeMask.h"

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration FrameLength = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);
constexpr int PatienceSeconds = 60;
/// Monday 2024-01-15 10:00:00, server time: every run meets the same day.
constexpr uint64_t StartStamp = 1'705'312'800;
/// Where the pointer rests, so that nothing is left lit by it.
constexpr Vec2 OffCanvas = CanvasSize;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

Session::Session(Pace pace) : driver(Driver::Options{.seed = 1, .clock = StartStamp, .scene = ""}), pace(pace) {
    if (pace.drawEvery > 0) {
        auto backend = std::make_unique<WindowedBackend>();
        // The raw pointer is taken before ownership moves to Backend::Install; the session only
        // borrows the window.
        window = backend.get();
        Backend::Install(std::move(backend));
    }
    due = Clock::now();
}

Session::Session() : Session(Pace{}) {}

Session::~Session() = default;

void Session::Record(FrameTimes* all, FrameTimes* clear) {
    times = all;
    outsideFades = clear;
    painting = {};
}

void Session::Frame() {
    const Clock::time_point start = Clock::now();
    driver.Frames(1);
    ++frames;
    // `window` is tested first: it is null when drawEvery is 0, which keeps the remainder from
    // dividing by zero.
    const bool drawn = window && frames % pace.drawEvery == 0 && window->Present();
    if (drawn && times) {
        ++painting.frames;
        painting.changedPixels += window->ChangedPixels();
        painting.paintedPixels += window->PaintedPixels();
    }
    // Taken before the log is written and before the sleep, so neither counts towards the frame.
    const double length = MillisecondsSince(start);
    if (times) {
        times->Add(length);
    }
    if (times && frameLog) {
        *frameLog << fmt::format("{} {:.3f} {:.0f} {:.0f}\n", frames, length, drawn ? window->ChangedPixels() : 0,
                                 drawn ? window->PaintedPixels() : 0);
    }
    if (outsideFades && !InFade()) {
        outsideFades->Add(length);
    }
    if (!pace.realTime) {
        return;
    }
    // Like the game's loop, a late frame does not make the next ones hurry.
    due = std::max(due + FrameLength, Clock::now() - FrameLength);
    // A frame 50 ms late leaves `due` one frame length behind now, so the sleep returns at once
    // and the rest of the delay is forgotten.
    std::this_thread::sleep_until(due);
}

void Session::Frames(int count) {
    for (int i = 0; i < count && !World::QuitRequested(); ++i) {
        Frame();
    }
}

void Session::Seconds(double seconds) {
    Frames(static_cast<int>(Time::FramesFor(seconds)));
}

void Session::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int frame = 0; !condition(); ++frame) {
        // Patience is counted in frames, so a run that does not wait for real time gives up sooner
        // by the clock.
        if (frame == PatienceSeconds * Time::FramesPerSecond || World::QuitRequested()) {
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        }
        Frame();
    }
}

void Session::Tap(Vec2 position) {
    Input::Press(Survey::ToCanvas(position));
    // The press gets a frame of its own, so the game sees the button down before it is released.
    Frame();
    Input::Release(Survey::ToCanvas(position));
    Frame();
    Input::MovePointer(OffCanvas);
}

void Session::Tap(std::string_view path) {
    RunUntil([path] { return !Survey::Controls(path).empty(); }, fmt::format("the control {}", path));
    Tap(Survey::Controls(path).front().position);
}

void Session::Drag(Vec2 from, Vec2 to, int steps) {
    Input::Press(Survey::ToCanvas(from));
    // Starts at 1 so that the last step lands on `to`: with 20 steps the pointer goes from 1/20 of
    // the way to the whole of it.
    for (int step = 1; step <= steps; ++step) {
        Input::MovePointer(Survey::ToCanvas(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))));
        Frame();
    }
    Input::Release(Survey::ToCanvas(to));
    Frame();
    Input::MovePointer(OffCanvas);
}

void Session::Wheel(Vec2 position, float notches) {
    Input::MovePointer(Survey::ToCanvas(position));
    Input::Wheel(notches);
    Frame();
    Input::MovePointer(OffCanvas);
}

bool Session::IsShown(std::string_view path) {
    const Ref<Object> object = Survey::Find(path);
    return object && object->ActiveInScene();
}

bool Session::InFade() {
    // This mask belongs to the main UI; the search below finds other fades, which count only while
    // shown and not fully transparent.
    if (MainUI() && MainUI()->At("FadeMask")->ActiveSelf()) {
        return true;
    }
    return std::ranges::any_of(World::Root()->GetAllBelow<FadeMask>(), [](const Ref<FadeMask>& fade) {
        return fade->fadeMask && fade->fadeMask->object->ActiveInScene() && fade->fadeMask->color.a > 0;
    });
}
