#pragma once

#include <functional>

#include "engine/desktop/HeadlessBackend.h"
#include "engine/desktop/Window.h"

namespace Engine::Desktop {

class Mixer;

/// The whole machine: a window, sound and the player's browser.
class WindowBackend final : public HeadlessBackend {
public:
    explicit WindowBackend(const Window::Options& options);
    ~WindowBackend() override;

    /// Calls `step` 60 times a second and shows the scene, until the world quits or SIGINT, SIGTERM or SIGHUP arrives.
    /// Ends the process, with a status of failure, if the display goes or refuses a request; and if, once asked to end,
    /// the game has not ended within seconds.
    void Run(const std::function<void()>& step);

    Vec2 ScreenSize() override { return window.CanvasPixels(); }
    void Prefetch(DrawList list) override { window.Prefetch(std::move(list)); }
    int PlaySound(const std::string& file, float volume, bool loop) override;
    void SetSoundVolume(int sound, float volume) override;
    void StopSound(int sound) override;
    bool OpenBrowser(const std::string& address) override;

private:
    /// Made first, so that it goes last: once the window is closed, nothing waits on the display any more, and the
    /// deadline that a signal to end the game sets is called off.
    struct Deadline {
        Deadline() = default;
        Deadline(const Deadline&) = delete;
        Deadline& operator=(const Deadline&) = delete;
        ~Deadline();
    } deadline;
    /// Made before the window, so that a request that the display refuses while the window is being made ends the game
    /// as one refused later does, and not in Xlib's own handler.
    struct DisplayWatch {
        DisplayWatch();
    } watch;
    Window window;
    /// Opened for the first sound, so that it does not hold up the first picture.
    std::unique_ptr<Mixer> mixer;
};

}  // namespace Engine::Desktop
