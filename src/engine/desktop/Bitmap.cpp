/*
 * Paints into memory through Cairo and answers questions about the pixels. Paint makes a bitmap of
 * the full size, Trim cuts it down and records the cut in `left` and `top`, and CoverageOf,
 * OpaqueAround and Box then work in the coordinates of the whole picture, where what was cut off
 * counts as transparent.
 */
#include "engine/desktop/Bitmap.h"

#include "engine/desktop/Handle.h"

namespace Engine::Desktop {

Bitmap::Bitmap(Vec2 size)
    : width(std::max(1, static_cast<int>(std::ceil(size.x)))),
      height(std::max(1, static_cast<int>(std::ceil(size.y)))),
      pixels(static_cast<size_t>(width) * height) {}

Bitmap Bitmap::Paint(Vec2 size, const std::function<void(cairo_t*)>& paint) {
    Bitmap bitmap(size);
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * sizeof(uint32_t)));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    paint(cairo.get());
    // Cairo draws straight into the bitmap's own vector and may hold work back until it is
    // flushed, so this comes before anyone reads the pixels.
    cairo_surface_flush(surface.get());
    return bitmap;
}

// If no pixel is set, the bounds stay crossed, and the constructor turns their negative size into
// a single transparent pixel.
void Bitmap::Trim() {
    int minX = width;
    int maxX = 0;
    int minY = height;
    int maxY = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels.data() + y * width;
        int begin = 0;
        int end = width;
        while (begin < end && row[begin] == 0) {
            ++begin;
        }
        while (begin < end && row[end - 1] == 0) {
            --end;
        }
        if (begin < end) {
            // Pixels 4 to 6 of a row give `begin` 4 and `end` 7, so columns 3 to 7 are kept where
            // the bitmap is wide enough.
            minX = std::min(minX, std::max(0, begin - 1));
            maxX = std::max(maxX, std::min(width, end + 1));
            minY = std::min(minY, std::max(0, y - 1));
            // Rows come from top to bottom, so the latest one with a set pixel gives the lower
            // bound without a comparison.
            maxY = std::min(height, y + 2);
        }
    }
    if (maxX - minX == width && maxY - minY == height) {
        return;
    }
    Bitmap trimmed(Vec2(maxX - minX, maxY - minY));
    trimmed.left = minX;
    trimmed.top = minY;
    for (int y = minY; y < maxY; ++y) {
        std::copy_n(pixels.data() + y * width + minX, trimmed.width,
                    trimmed.pixels.data() + (y - minY) * trimmed.width);
    }
    *this = std::move(trimmed);
}

Coverage Bitmap::CoverageOf(const Rect& area) const {
    constexpr uint32_t FullAlpha = 0xFF000000;
    const Rect held = area.Intersection(Box());
    uint32_t any = 0;
    // An area that reaches beyond the box takes in transparent pixels and cannot be opaque, so
    // `all` then starts at zero.
    uint32_t all = held == area ? FullAlpha : 0;
    const int begin = static_cast<int>(held.min.x) - left;
    const int end = static_cast<int>(held.max.x) - left;
    for (int y = static_cast<int>(held.min.y); y < held.max.y; ++y) {
        const uint32_t* row = pixels.data() + (y - top) * width;
        for (int x = begin; x < end; ++x) {
            any |= row[x];
            all &= row[x];
        }
        if (any != 0 && all != FullAlpha) {
            return Coverage::Mixed;
        }
    }
    // Whatever is neither all clear nor all opaque has returned above. An area without any pixels
    // counts as clear.
    return any == 0 ? Coverage::Clear : Coverage::Opaque;
}

Rect Bitmap::OpaqueAround(Rect area) const {
    const auto opaque = [this](const Rect& strip) { return CoverageOf(strip) == Coverage::Opaque; };
    // CoverageOf does not call a strip beyond the box opaque, so the growth ends at the edge of
    // the pixels at the latest.
    for (bool grew = true; grew;) {
        grew = false;
        const Rect strips[] = {{{area.min.x - 1, area.min.y}, {area.min.x, area.max.y}},
                               {{area.max.x, area.min.y}, {area.max.x + 1, area.max.y}},
                               {{area.min.x, area.min.y - 1}, {area.max.x, area.min.y}},
                               {{area.min.x, area.max.y}, {area.max.x, area.max.y + 1}}};
        for (const Rect& strip : strips) {
            if (opaque(strip)) {
                area = area.Union(strip);
                grew = true;
            }
        }
    }
    return area;
}

Rect Bitmap::Box() const {
    return {Vec2(left, top), Vec2(left + width, top + height)};
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace Engine::Desktop
