#pragma once

#include <SDL.h>
#include <pixman.h>

#include <memory>
#include <vector>

#include "engine/desktop/PixelSink.h"

namespace Engine::Desktop {

/// The pixels of a window that is drawn on the CPU, and their showing. In a window on an X display they lie in memory
/// shared with the display, and the parts that changed are copied to the window from there (or sent, where the display
/// shares no memory); elsewhere, as for a window that needs no display, they are only kept, to be read back.
class SoftPresenter : public PixelSink {
public:
    /// `shown`: the window is on a display, which must show its pixels. Throws where it is not on an X display, or its
    /// pixels there are not laid out as 0xAARRGGBB.
    explicit SoftPresenter(SDL_Window* window, bool shown = true);
    ~SoftPresenter() override;
    SoftPresenter(const SoftPresenter&) = delete;
    SoftPresenter& operator=(const SoftPresenter&) = delete;

    /// The window's size in pixels, as its events have told it.
    Vec2 WindowPixels() const;
    /// The pixels drawn in, at the window's size: when that has changed, they are made anew at the new size, keeping
    /// what they held where the two sizes meet and black elsewhere. Null only if there is no memory for them.
    pixman_image_t* Image();
    /// Whether the pixels lie in memory that the display shares.
    bool Shared() const;

    void Show(const std::vector<Rect>& changed) override;
    bool PutsPixels() const override { return true; }
    /// Laid in the drawing too, which then holds what the window shows.
    void Put(const SDL_Rect& place, const uint32_t* pixels) override;
    void Flush() override;

private:
    struct Connection;
    struct Pixels;

    /// Copies that part of the pixels to the window; it lies within them.
    void Send(const SDL_Rect& part);
    /// Waits until the display has taken the pixels sent, so that they can be drawn over.
    void Wait();

    SDL_Window* window;
    std::unique_ptr<Connection> display;
    std::unique_ptr<Pixels> pixels;
};

}  // namespace Engine::Desktop
