#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/desktop/Bitmap.h"

namespace Engine::Desktop {

/// How a stroke's pixels, premultiplied, meet those that are there.
enum class Blend {
    /// Colour and alpha: the source plus what is there times one less the source's alpha.
    Over,
    /// Colour: the source plus what is there. Alpha: what is there, unchanged.
    Add,
    /// Keeps of what is there, colour and alpha, as much as the source's alpha says.
    Mask,
    /// The source, alpha and all.
    Replace,
};

/// Pixels that a compositor draws from, and into when it is made as a target: 0xAARRGGBB, premultiplied.
class Surface {
public:
    Surface(int width, int height) : width(width), height(height) {}
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
};

/// Puts triangles of colour or of a surface's pixels in the window or in a surface. Everything that draws a frame
/// goes through it, so that a frame can be drawn by OpenGL where there is a GPU and on the CPU where there is none.
/// What is drawn is kept, in the window too, until it is drawn over, unless `KeepsFrames` says otherwise.
class Compositor {
public:
    virtual ~Compositor() = default;

    /// Its pixels start transparent. `target`: it can be drawn in. Null where there is no room for it.
    virtual std::unique_ptr<Surface> Make(int width, int height, bool target) = 0;
    /// Replaces all its pixels; the bitmap is as large as the surface.
    virtual void Fill(Surface& surface, const Bitmap& bitmap) = 0;

    /// Draws the triangles that `indices` name, each vertex with its place in the target's pixels (as the viewport
    /// takes them), its colour (premultiplied, multiplying the surface's texel) and its place on the surface from 0 to
    /// 1. Without a surface the triangles are filled with their colour. `smooth`: the surface's texels are filtered
    /// linearly, else the nearest is taken. A pixel is filled whose centre the triangle takes in.
    virtual void Draw(const Surface* surface, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      Blend blend, bool smooth) = 0;
    /// Where drawing goes: the window, or a surface made as a target. `viewport`, in the target's pixels, is where
    /// the vertices' origin falls and, with the clip, bounds the drawing; null for the whole target. The clip is
    /// cleared.
    virtual void Target(Surface* surface, const SDL_Rect* viewport = nullptr) = 0;
    /// Bounds the drawing to this rectangle of the viewport; null for none.
    virtual void Clip(const SDL_Rect* clip) = 0;
    /// Makes all of the target opaque black, whatever the viewport and the clip.
    virtual void Clear() = 0;
    /// Reads pixels of the window back, as 0xAARRGGBB in rows from the upper left. False if they cannot be read.
    virtual bool Read(const SDL_Rect& part, uint32_t* pixels) = 0;

    /// The window's size in pixels.
    virtual Vec2 Pixels() const = 0;
    /// Whether the window still holds the last frame when the next is drawn, so that only what changed need be.
    virtual bool KeepsFrames() const = 0;
    /// The frame is drawn: what is queued may go.
    virtual void Finish() {}
};

}  // namespace Engine::Desktop
