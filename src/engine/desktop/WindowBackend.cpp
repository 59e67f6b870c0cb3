#include "engine/desktop/WindowBackend.h"

#include <glib.h>

#include <atomic>
#include <chrono>
#include <csignal>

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

std::atomic<bool> interrupted = false;

/// Xlib would call exit() after this, and the window's destructor would then wait for ever on the dead connection.
/// Everything but the preferences is already on disk, so they are written and the game ends at once.
int OnDisplayLost(Display*) {
    Log::Warning("The display has gone; the game ends");
    Preferences::Save();
    std::_Exit(EXIT_FAILURE);
}

void CatchSignals() {
    // SIGHUP comes when the player's session ends.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { interrupted = true; });
    }
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(OnDisplayLost);
}

}  // namespace

WindowBackend::WindowBackend(const Window::Options& options) : window(options) {}

WindowBackend::~WindowBackend() = default;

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
