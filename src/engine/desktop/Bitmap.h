#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace Engine::Desktop {

enum class Coverage { Clear, Mixed, Opaque };

/// Premultiplied ARGB pixels. Here and in the rest of the back end, rectangles of pixels have y down.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent, and large enough for `size`.
    explicit Bitmap(Vec2 size);
    static Bitmap Paint(Vec2 size, const std::function<void(cairo_t*)>& paint);

    /// Drops the transparent margins, all but one pixel, which keeps filtered edges smooth.
    void Trim();
    Coverage CoverageOf(const Rect& area) const;
    /// `area`, which is opaque, grown a pixel at a time on each side for as long as it stays so.
    Rect OpaqueAround(Rect area) const;
    /// The part of the whole picture that the pixels hold.
    Rect Box() const;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// A surface of this back end's making, which the renderer can draw.
class PaintedSurface {
public:
    virtual ~PaintedSurface() = default;
    virtual Bitmap Paint(Vec2 size) = 0;
};

void SetSource(cairo_t* cairo, Color color);

}  // namespace Engine::Desktop
