#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/desktop/Bitmap.h"

namespace Engine::Desktop {

/// Where the frames that a window draws are shown.
class PixelSink {
public:
    virtual ~PixelSink() = default;

    /// Shows the drawing. `changed` is in the window's pixels, from its upper left; empty for the whole window.
    virtual void Show(const std::vector<Rect>& changed) = 0;
    /// Whether it can put pixels in the window past the drawing.
    virtual bool PutsPixels() const = 0;
    /// Puts pixels of 0xAARRGGBB, in rows from the upper left, in that place of the window; the alpha is not used.
    virtual void Put(const SDL_Rect& place, const uint32_t* pixels) = 0;
    /// Sends what was put.
    virtual void Flush() = 0;
    /// The drawing holds all that the window shows again.
    virtual void Forget() {}
    /// Lays what was put since the drawing was last shown over pixels read back from the drawing.
    virtual void Cover(Bitmap& /*drawn*/) const {}
    /// How many times it has read back the size of the buffer drawn in, before showing parts of it.
    virtual int BufferChecks() const { return 0; }
};

/// A window without a display: what is put is kept, to be laid over the drawing when its pixels are read.
class OffscreenSink : public PixelSink {
public:
    explicit OffscreenSink(SDL_Renderer* renderer) : renderer(renderer) {}

    void Show(const std::vector<Rect>& changed) override;
    bool PutsPixels() const override { return true; }
    void Put(const SDL_Rect& place, const uint32_t* pixels) override;
    void Flush() override {}
    void Forget() override { shownOver.clear(); }
    void Cover(Bitmap& drawn) const override;

private:
    SDL_Renderer* renderer;
    std::vector<std::pair<SDL_Rect, std::vector<uint32_t>>> shownOver;
};

}  // namespace Engine::Desktop
