#include "engine/desktop/KeptLayer.h"

namespace Engine::Desktop {
namespace {

/// A new surface is made as large as the frame, to a whole number of these pixels.
constexpr float GrowthStep = 64;

/// The stretches from `begin` to `end` on either side of a whole multiple of `length`: at most two, as it is no longer.
std::vector<std::pair<float, float>> Wrapped(float begin, float end, float length) {
    const float turn = std::floor(begin / length) * length + length;
    if (end <= turn) {
        return {{begin, end}};
    }
    return {{begin, turn}, {turn, end}};
}

}  // namespace

bool KeptLayer::Fit(Compositor& compositor, Vec2 size) {
    // The pixels wrap around the surface however much larger than the frame it is: a frame that grows or shrinks, as a
    // window does that opens, makes a new one only now and then.
    if (raster.surface && raster.extent.x >= size.x && raster.extent.y >= size.y) {
        return true;
    }
    const auto roomy = [](float length) { return std::ceil(length / GrowthStep) * GrowthStep; };
    size = {roomy(size.x), roomy(size.y)};
    raster.extent = size;
    raster.box = raster.centre = {{}, size};
    raster.surface = compositor.Make(static_cast<int>(size.x), static_cast<int>(size.y), true);
    footprints.clear();
    held = {};
    return false;
}

std::vector<KeptLayer::Piece> KeptLayer::Pieces(const Rect& area) const {
    std::vector<Piece> pieces;
    if (area.Empty()) {
        return pieces;
    }
    const Vec2 size = raster.extent;
    for (const auto& [top, bottom] : Wrapped(area.min.y, area.max.y, size.y)) {
        for (const auto& [left, right] : Wrapped(area.min.x, area.max.x, size.x)) {
            const Vec2 corner{left, top};
            const Vec2 shift{-std::floor(left / size.x) * size.x, -std::floor(top / size.y) * size.y};
            pieces.push_back({{corner, {right, bottom}}, shift});
        }
    }
    return pieces;
}

std::vector<Rect> KeptLayer::Uncover(const Rect& seen) {
    const Rect kept = held.Intersection(seen);
    held = seen;
    if (kept.Empty()) {
        return {seen};
    }
    std::vector<Rect> bare;
    for (const Rect& band : {Rect{seen.min, {seen.max.x, kept.min.y}}, Rect{{seen.min.x, kept.max.y}, seen.max},
                             Rect{{seen.min.x, kept.min.y}, {kept.min.x, kept.max.y}},
                             Rect{{kept.max.x, kept.min.y}, {seen.max.x, kept.max.y}}}) {
        if (!band.Empty()) {
            bare.push_back(band);
        }
    }
    return bare;
}

}  // namespace Engine::Desktop
