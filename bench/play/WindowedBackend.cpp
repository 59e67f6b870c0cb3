#include "WindowedBackend.h"

#include "engine/drawing/Canvas.h"

WindowedBackend::WindowedBackend() : HeadlessBackend(), window(Engine::Desktop::Window::Options{.title = "bench"}) {}

bool WindowedBackend::Present() {
    window.PumpEventsUntil(std::chrono::steady_clock::now());
    return window.Present(Engine::Canvas::DrawScene());
}
