#pragma once

#include <SDL.h>

#include <vector>

#include "engine/desktop/PixelSink.h"

namespace Engine::Desktop {

/// Shows what has been drawn in the window: where the driver can copy parts of a frame, only the parts that changed.
class Presenter : public PixelSink {
public:
    Presenter(SDL_Window* window, SDL_Renderer* renderer);
    ~Presenter() override;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    void Show(const std::vector<Rect>& changed) override;
    bool PutsPixels() const override { return gc != nullptr; }
    void Put(const SDL_Rect& place, const uint32_t* pixels) override;
    void Flush() override;

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Renderer* renderer;
    void* display = nullptr;
    unsigned long drawable = 0;
    CopyPart copyPart = nullptr;
    /// For putting pixels: null where the window's pixels are not laid out as 0xAARRGGBB.
    void* gc = nullptr;
    void* visual = nullptr;
    int depth = 0;
};

}  // namespace Engine::Desktop
