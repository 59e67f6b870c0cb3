#pragma once

#include <SDL_video.h>

#include <optional>

namespace Engine::Desktop {

/// Switches a window between full screen and its place on the desktop. Full screen is the window manager's to give;
/// where none runs, the window is laid over the whole screen instead, so that its size is always the one it really has.
class FullScreen {
public:
    explicit FullScreen(SDL_Window* window);

    bool On() const;
    void Set(bool on);

private:
    /// Whether a window manager places the windows on the window's display; one that SDL does not know of is taken to.
    bool Managed() const;
    /// Places the window over the whole of `screen`, minding where it was.
    void LayOver(const SDL_Rect& screen);

    SDL_Window* window;
    /// The display's connection, where the window is on one.
    void* display = nullptr;
    /// Where the window was before it was laid over the screen; empty while it is not.
    std::optional<SDL_Rect> windowed;
};

}  // namespace Engine::Desktop
