#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Geometry.h"

namespace Engine::Desktop {

/// Shows what has been drawn in the window: where the driver can copy parts of a frame, only the parts that changed.
class Presenter {
public:
    Presenter(SDL_Window* window, SDL_Renderer* renderer);

    /// `changed` is in the window's pixels, from its upper left; empty for the whole window.
    void Show(const std::vector<Rect>& changed);

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SDL_Renderer* renderer;
    void* display = nullptr;
    unsigned long drawable = 0;
    CopyPart copyPart = nullptr;
};

}  // namespace Engine::Desktop
