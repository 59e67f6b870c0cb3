/*
 * Draws the engine's scene into a real window and reports how many pixels the last drawing
 * changed.
 */
#include "WindowedBackend.h"

#include "engine/drawing/Canvas.h"

WindowedBackend::WindowedBackend() : HeadlessBackend(), window(Engine::Desktop::Window::Options{.title = "bench"}) {}

bool WindowedBackend::Present() {
    window.PumpEventsUntil(std::chrono::steady_clock::now());
    return window.Present(Engine::Canvas::DrawScene(), Engine::Canvas::Held());
}

float WindowedBackend::ChangedPixels() const {
    const auto area = [](const Engine::Rect& rect) { return rect.Size().x * rect.Size().y; };
    // An empty list counts as the whole canvas, not as no change. Otherwise the areas of the parts
    // are added up.
    if (window.Changed().empty()) {
        return area({{}, window.CanvasPixels()});
    }
    float pixels = 0;
    for (const Engine::Rect& part : window.Changed()) {
        pixels += area(part);
    }
    return pixels;
}
