#include "engine/desktop/FullScreen.h"

#include <SDL_syswm.h>

namespace Engine::Desktop {

FullScreen::FullScreen(SDL_Window* window) : window(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        display = info.info.x11.display;
    }
}

bool FullScreen::On() const {
    return windowed || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullScreen::Set(bool on) {
    if (on == On()) {
        return;
    }
    if (windowed) {
        SDL_SetWindowSize(window, windowed->w, windowed->h);
        SDL_SetWindowPosition(window, windowed->x, windowed->y);
        windowed.reset();
        return;
    }
    // Without a window manager, SDL would take the window for as large as the screen while it stays as it was.
    if (SDL_Rect screen; on && !Managed() && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        LayOver(screen);
        return;
    }
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void FullScreen::LayOver(const SDL_Rect& screen) {
    SDL_Rect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    windowed = place;
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
    SDL_RaiseWindow(window);
}

bool FullScreen::Managed() const {
    // The window manager is the one client that may redirect what the root window's children ask for.
    auto* const x11 = static_cast<Display*>(display);
    XWindowAttributes root;
    return !x11 || !XGetWindowAttributes(x11, DefaultRootWindow(x11), &root) ||
           (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace Engine::Desktop
