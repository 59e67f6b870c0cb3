#pragma once

#include "engine/desktop/HeadlessBackend.h"
#include "engine/desktop/Window.h"

/// The driver's machine with a real window beside it, so that frames are drawn as the game draws them.
class WindowedBackend final : public Engine::Desktop::HeadlessBackend {
public:
    WindowedBackend();

    Engine::Vec2 ScreenSize() override { return window.CanvasPixels(); }
    void Prefetch(Engine::DrawList list) override { window.Prefetch(std::move(list)); }

    /// Takes the window's input, then shows the scene as it stands. Returns whether anything was drawn.
    bool Present();
    /// Of the last drawing: the pixels that it changed, and those that it painted, once for each item that reached
    /// them.
    float ChangedPixels() const;
    float PaintedPixels() const { return window.PaintedPixels(); }

private:
    Engine::Desktop::Window window;
};
