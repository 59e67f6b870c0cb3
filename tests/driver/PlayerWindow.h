#pragma once

#include <string_view>

#include "engine/desktop/Window.h"

/// A real window on the display, which shows each frame and receives the driver's pointer and keys as the events that a
/// player's would make, so that they take the window's own road into the game. Positions are in canvas units.
class PlayerWindow {
public:
    explicit PlayerWindow(Engine::Vec2 size);

    /// Hands the window's events to the game, and draws the scene if it has changed.
    void Show();
    void Press(Engine::Vec2 position);
    void MovePointer(Engine::Vec2 position);
    void Release(Engine::Vec2 position);
    void Wheel(float notches);
    void Type(std::string_view text);
    /// The input method's unfinished text, with its caret after that many characters.
    void Compose(const std::string& text, int caret);

    Engine::Desktop::Window& Window() { return window; }

private:
    void Button(bool pressed, Engine::Vec2 position);
    void Text(const std::string& text);
    /// Where the window's events place that point.
    std::pair<int, int> ToWindow(Engine::Vec2 position) const;

    Engine::Desktop::Window window;
};
