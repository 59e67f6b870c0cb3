#pragma once

#include <SDL_events.h>

#include "engine/core/Geometry.h"

namespace Engine::Desktop {

/// Turns a window's events into the engine's input.
class Events {
public:
    explicit Events(SDL_Window* window);

    /// Returns whether the window has to be drawn afresh.
    bool Pump();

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
    bool paused = false;
    bool composing = false;
};

}  // namespace Engine::Desktop
