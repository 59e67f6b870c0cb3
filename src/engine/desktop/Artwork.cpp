/*
 * Picks the raster that serves a picture or text at a wanted size, and moves painted pixels into a
 * surface. Holds compares the sizes of this frame with those of the last, Choose finds or adds a
 * raster, which may still be empty, Upload fills it, and Nearest looks only among those that have
 * a surface.
 */
#include "engine/desktop/Artwork.h"

namespace Engine::Desktop {
namespace {

constexpr float MaxSide = 8192;
constexpr float MaxStretch = 1.15f;
constexpr float MaxShrink = 2;
/// More sizes than this on one screen are a swarm, such as particles, in which none needs to be exact.
constexpr size_t MaxExactSizes = 8;

/// The next power of the square root of 2.
float NextRung(float length) {
    // A length of 100 gives 128: twice its log2 is 13.3, which goes up to 14, and 2 to the 7th is
    // 128.
    return std::ceil(std::exp2(std::ceil(2 * std::log2(std::max(length, 1.f))) / 2));
}

Vec2 Limited(Vec2 extent, float maxPixels) {
    const float factor =
        std::min({std::sqrt(maxPixels / (extent.x * extent.y)), MaxSide / extent.x, MaxSide / extent.y});
    return factor >= 1 ? extent : Vec2{std::ceil(extent.x * factor), std::ceil(extent.y * factor)};
}

bool Serves(Vec2 raster, Vec2 extent) {
    // A raster 100 pixels wide serves widths up to 115. It is too large only when both of its
    // sides are more than twice what is wanted.
    return extent.x <= raster.x * MaxStretch && extent.y <= raster.y * MaxStretch &&
           (raster.x <= extent.x * MaxShrink || raster.y <= extent.y * MaxShrink);
}

float Distance(Vec2 one, Vec2 other) {
    return std::abs(std::log(one.x / other.x)) + std::abs(std::log(one.y / other.y));
}

bool Lists(const std::vector<Vec2>& extents, Vec2 extent) {
    return std::ranges::any_of(extents, [extent](Vec2 listed) { return SameExtent(listed, extent); });
}

}  // namespace

bool SameExtent(Vec2 one, Vec2 other) {
    constexpr float Tolerance = 0.002f;
    return std::abs(one.x - other.x) < Tolerance && std::abs(one.y - other.y) < Tolerance;
}

void Raster::Upload(Compositor& compositor, const Bitmap& bitmap) {
    // This must compare before `box` is overwritten below: the surface is kept only while the new
    // bitmap covers the same box.
    if (!surface || box != bitmap.Box()) {
        surface = compositor.Make(bitmap.width, bitmap.height, false);
    }
    if (surface) {
        compositor.Fill(*surface, bitmap);
    }
    box = bitmap.Box();
    centreCoverage = bitmap.CoverageOf(centre);
    opaque = centreCoverage == Coverage::Opaque ? bitmap.OpaqueAround(centre) : Rect{};
}

bool Artwork::Holds(Vec2 extent, int64_t frame) {
    if (frame != lastFrame) {
        // After a skipped frame the older sizes say nothing about movement, so the art counts as
        // new.
        lastExtents = frame == lastFrame + 1 ? std::move(extents) : std::vector<Vec2>();
        extents.clear();
        lastFrame = frame;
    }
    if (extents.size() < MaxExactSizes && !Lists(extents, extent)) {
        extents.push_back(extent);
    }
    return lastExtents.empty() ? Lists(extents, extent) : Lists(lastExtents, extent);
}

Raster& Artwork::Choose(Vec2 extent, bool exact, float maxPixels) {
    const Vec2 needed = Limited(extent, maxPixels);
    const Vec2 made = exact ? needed : Limited({NextRung(extent.x), NextRung(extent.y)}, maxPixels);
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        // Matching `made` finds tiny art again: 0.3 by 0.3 is made as 1 by 1, which Serves turns
        // down as too large.
        const bool fits = SameExtent(raster.extent, made) || (!exact && Serves(raster.extent, needed));
        if (fits && (!best || Distance(raster.extent, needed) < Distance(best->extent, needed))) {
            best = &raster;
        }
    }
    return best ? *best : rasters.emplace_back(Raster{.extent = made, .centre = {{}, made}});
}

Raster* Artwork::Nearest(Vec2 extent) {
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        if (raster.surface && (!best || Distance(raster.extent, extent) < Distance(best->extent, extent))) {
            best = &raster;
        }
    }
    return best;
}

}  // namespace Engine::Desktop
