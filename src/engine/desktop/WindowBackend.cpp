#include "engine/desktop/WindowBackend.h"

#include <glib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/desktop/Mixer.h"
#include "engine/drawing/Canvas.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"

// Last: it defines macros that clash with the names above.
#include <X11/Xlib.h>

namespace Engine::Desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration FrameLength = Clock::duration(std::chrono::seconds(1)) / Time::FramesPerSecond;
/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr int MostStepsAtOnce = 6;

/// How long the game has to end once it is asked to, before it is ended where it stands.
constexpr unsigned SecondsToEnd = 5;

std::atomic<bool> interrupted = false;
std::atomic<bool> refused = false;

/// Ends the game at once, with the preferences written: everything else is already on disk. The window is left to the
/// display, since closing it would talk to a display that has gone or that no longer takes the game's requests, and
/// might wait for ever on its answer.
[[noreturn]] void EndNow() {
    Preferences::Save();
    std::_Exit(EXIT_FAILURE);
}

/// Xlib would call exit() after this, and the window's destructor would then wait for ever on the dead connection.
int OnDisplayLost(Display*) {
    Log::Warning("The display has gone; the game ends");
    EndNow();
}

/// Xlib's own handler would call exit() in the middle of its reading, and the window's destructor would then wait for
/// ever on the connection. This one only notes the request: the game ends after the frame.
int OnRequestRefused(Display* display, XErrorEvent* error) {
    interrupted = true;
    if (refused.exchange(true)) {
        return 0;
    }
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    Log::Warning("The display refused a request ({}; request {}.{}); the game ends", text.data(), error->request_code,
                 error->minor_code);
    return 0;
}

/// Asks the game to end; a second signal, or a game that has not ended in time, ends it where it stands.
void OnSignal(int) {
    if (interrupted.exchange(true)) {
        _exit(EXIT_FAILURE);
    }
    alarm(SecondsToEnd);
}

void CatchSignals() {
    // SIGHUP comes when the player's session ends.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, OnSignal);
    }
    std::signal(SIGALRM, [](int) { _exit(EXIT_FAILURE); });
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

WindowBackend::DisplayWatch::DisplayWatch() {
    XSetIOErrorHandler(OnDisplayLost);
    XSetErrorHandler(OnRequestRefused);
}

WindowBackend::WindowBackend(const Window::Options& options) : window(options) {
    // Drawing in a window made so would fail at every frame.
    if (refused) {
        throw std::runtime_error("the display refused a request while the window was made");
    }
}

WindowBackend::Deadline::~Deadline() {
    alarm(0);
}

WindowBackend::~WindowBackend() {
    if (refused) {
        EndNow();
    }
}

void WindowBackend::Run(const std::function<void()>& step) {
    CatchSignals();
    Clock::time_point due = Clock::now();
    while (!interrupted && !World::QuitRequested()) {
        window.PumpEventsUntil(due);
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - (MostStepsAtOnce - 1) * FrameLength);
        for (; due <= now && !World::QuitRequested(); due += FrameLength) {
            step();
        }
        if (mixer) {
            mixer->Update();
        }
        if (!window.Minimised()) {
            window.Present(Canvas::DrawScene(), Canvas::Held());
        }
    }
    if (refused) {
        EndNow();
    }
}

int WindowBackend::PlaySound(const std::string& file, float volume, bool loop) {
    if (!mixer) {
        mixer = std::make_unique<Mixer>();
    }
    return mixer->Play(file, SoundLength(file), volume, loop);
}

void WindowBackend::SetSoundVolume(int sound, float volume) {
    if (mixer) {
        mixer->SetVolume(sound, volume);
    }
}

void WindowBackend::StopSound(int sound) {
    if (mixer) {
        mixer->Stop(sound);
    }
}

bool WindowBackend::OpenBrowser(const std::string& address) {
    // Started directly, with no shell; GLib collects the child, so a browser that stays open does not hold the game up.
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    return g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace Engine::Desktop
