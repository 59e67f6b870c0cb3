#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "FrameTimes.h"
#include "driver/Driver.h"

class WindowedBackend;

/// The game under the driver, with each frame drawn in a real window as the game's own loop would draw it, and timed.
class Session {
public:
    /// What the drawn frames among those recorded painted.
    struct Painting {
        int frames = 0;
        double changedPixels = 0;
        double paintedPixels = 0;
    };

    struct Pace {
        /// Waits for each frame's turn at 60 a second, as the game does; otherwise runs flat out.
        bool realTime = true;
        /// Draws only every so many frames; 0 draws none.
        int drawEvery = 1;
    };

    Session();
    explicit Session(Pace pace);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Driver& Drive() { return driver; }
    /// Frames are timed into `times`, if it is given, and said to be in a fade or not; what they paint is counted anew.
    void Record(FrameTimes* times, FrameTimes* outsideFades = nullptr);
    /// Writes a line for each recorded frame: its number, milliseconds, and the pixels changed and painted (none when
    /// nothing was drawn).
    void LogFrames(std::ostream* log) { frameLog = log; }

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// A minute at most.
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    /// These take their frames one at a time, as a player would.
    void Tap(Engine::Vec2 position);
    void Tap(std::string_view path);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames);
    void Wheel(Engine::Vec2 position, float notches);

    static bool IsShown(std::string_view path);
    /// Whether a fade to black is under way, which hides whatever a frame costs.
    static bool InFade();
    const Painting& Painted() const { return painting; }
    /// Frames run so far.
    int64_t FrameCount() const { return frames; }

private:
    void Frame();

    Driver driver;
    WindowedBackend* window = nullptr;
    Pace pace;
    FrameTimes* times = nullptr;
    FrameTimes* outsideFades = nullptr;
    std::ostream* frameLog = nullptr;
    int64_t frames = 0;
    Painting painting;
    std::chrono::steady_clock::time_point due;
};
