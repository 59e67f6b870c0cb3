#pragma once

#include "engine/EngineTest.h"
#include "engine/desktop/Bitmap.h"
#include "engine/desktop/GlCompositor.h"
#include "engine/desktop/HeadlessBackend.h"
#include "engine/desktop/Window.h"
#include "engine/drawing/Canvas.h"

/// A scene on the real back end, drawn into a window that needs no display: one pixel to every two canvas units.
class DesktopTest : public EngineTest {
protected:
    static constexpr uint32_t Black = 0x000000;
    static constexpr uint32_t Red = 0xFF0000;
    static constexpr uint32_t Green = 0x00FF00;
    static constexpr uint32_t Blue = 0x0000FF;

    DesktopTest() { Engine::Backend::Install(std::make_unique<Engine::Desktop::HeadlessBackend>()); }
    ~DesktopTest() override {
        Engine::World::Reset();
        Engine::Backend::Install({});
    }

    /// A picture of 100 × 100 among the assets.
    void WriteSvg(const std::string& name, const std::string& attributes, const std::string& shapes) {
        WriteAsset(name + ".svg",
                   fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" {}>{}</svg>)",
                               attributes, shapes));
    }

    void Shoot() { shot = window.Capture(Engine::Canvas::DrawScene()); }

    /// The colour of the last shot just right of and below a point of the canvas.
    uint32_t At(int x, int y) const {
        return shot.pixels.at((shot.height / 2 - y / 2) * shot.width + shot.width / 2 + x / 2) & 0xFFFFFF;
    }

    int Count(uint32_t color) const {
        return static_cast<int>(
            std::ranges::count_if(shot.pixels, [color](uint32_t pixel) { return (pixel & 0xFFFFFF) == color; }));
    }

    Engine::Desktop::Window window{{.size = {960, 540}, .offscreen = true}};
    Engine::Desktop::Bitmap shot;
};

/// A compositor of its own, on a hidden window of `size` pixels, while a `DesktopTest`'s window keeps the video going.
struct HiddenCompositor {
    explicit HiddenCompositor(Engine::Vec2 size)
        : window(SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)),
          compositor(window.get(), false) {}

    Engine::Desktop::Handle<SDL_Window, SDL_DestroyWindow> window;
    Engine::Desktop::GlCompositor compositor;
};

MATCHER_P(IsNear, color, "") {
    *result_listener << fmt::format("is #{:06X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) <= 2;
    });
}
