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
    int BufferChecks() const override { return checks; }

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using ReadPixels = void (*)(int x, int y, int width, int height, unsigned format, unsigned type, void* pixels);
    using PixelStore = void (*)(unsigned name, int value);

    /// Whether the buffer drawn in has exactly `width` × `height` pixels. OpenGL learns of the window's size on its
    /// own, so after a resize it may hold a buffer older or newer than the size that the window's events have told, and
    /// the display refuses a copy that reaches past the buffer.
    bool BufferIs(int width, int height);

    /// OpenGL takes a new size for its buffer only with a whole frame shown, so the size is checked after each one,
    /// and whenever the window's size is told anew, until the buffer is found to have it; in between, the parts are
    /// copied without reading anything back.
    bool unsure = true;
    int checkedWidth = 0;
    int checkedHeight = 0;
    int checks = 0;

    SDL_Renderer* renderer;
    void* display = nullptr;
    unsigned long drawable = 0;
    CopyPart copyPart = nullptr;
    ReadPixels readPixels = nullptr;
    PixelStore pixelStore = nullptr;
    /// For putting pixels: null where the window's pixels are not laid out as 0xAARRGGBB.
    void* gc = nullptr;
    void* visual = nullptr;
    int depth = 0;
};

}  // namespace Engine::Desktop
