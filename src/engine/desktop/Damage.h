#pragma once

#include <vector>

#include "engine/drawing/DrawList.h"

namespace Engine::Desktop {

/// All that decides the pixels that one item leaves on the screen.
struct Footprint {
    Rect bounds;
    const DrawItem* item = nullptr;
    /// The raster that it was drawn from, and how.
    Vec2 rasterExtent;
    bool exact = false;
    float opacity = 1;
    size_t maskDepth = 0;
    /// Where an exact raster went, on whole pixels, and the pixels that it was clipped to.
    Transform snapped;
    Vec2 size;
    Rect clip;

    bool operator==(const Footprint& other) const;
};

/// A few rectangles, which may overlap, that hold every pixel in which two frames differ.
std::vector<Rect> FindDamage(const std::vector<Footprint>& before, const std::vector<Footprint>& after);

/// The same pixels in fewer rectangles, merged for as long as the pixels that merging adds cost less than `partCost`
/// each.
std::vector<Rect> Coalesced(const std::vector<Rect>& parts, float partCost);

}  // namespace Engine::Desktop
