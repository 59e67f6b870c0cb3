#pragma once

#include <SDL_events.h>

#include <chrono>

#include "engine/core/Geometry.h"

namespace Engine::Desktop {

class FullScreen;

/// Turns a window's events into the engine's input.
class Events {
public:
    /// F11 switches `fullScreen`.
    Events(SDL_Window* window, FullScreen& fullScreen);

    /// Returns whether the window has to be drawn afresh.
    bool Pump();
    /// Sleeps until the window has an event to hand over, or for `longest` at most.
    void Wait(std::chrono::milliseconds longest);

private:
    void Dispatch(const SDL_Event& event);
    /// The input method's unfinished text, with its caret after `caret` characters of it.
    void Compose(const char* text, Sint32 caret);
    void OnWindowEvent(Uint8 kind);
    void OnKey(const SDL_KeyboardEvent& event);
    void SetPaused(bool value);
    /// Has the input method on, and beside the field, only while a field has the focus.
    void FollowFocus();
    Transform CanvasToWindow() const;
    Vec2 OnCanvas(int x, int y) const;

    SDL_Window* window;
    FullScreen& fullScreen;
    /// The display's connection, where the window is on one: its socket is watched directly.
    void* display = nullptr;
    bool paused = false;
    bool composing = false;
};

}  // namespace Engine::Desktop
