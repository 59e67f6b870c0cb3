#pragma once

#include <optional>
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
    /// Where it went, an exact raster on whole pixels, and the pixels that it was clipped to.
    Transform toScreen;
    Vec2 size;
    Rect clip;
    /// One copy of a tiled or sliced sprite; none for the rest.
    Vec2 extent;
    /// The parts of `bounds` that nothing opaque drawn after it hides, if that is less, in a few rectangles (none when
    /// all of it is hidden): only there are its changes seen.
    std::optional<std::vector<Rect>> visible;

    /// Whether the two leave the same pixels.
    bool operator==(const Footprint& other) const;
    /// Whether the same art was turned, moved or grown so little that no corner of it has gone half a pixel: it
    /// looks the same where it was drawn before.
    bool Holds(const Footprint& other) const;
};

/// A few rectangles, which may overlap, that hold every pixel in which two frames differ; what is hidden adds none. An
/// item of `after` that `before` holds is not drawn again, and takes its place from `before`, so that wherever it is
/// painted it meets what the window shows of it; but where the rectangles repaint all of it anyway, it keeps its own.
std::vector<Rect> FindDamage(const std::vector<Footprint>& before, std::vector<Footprint>& after);

/// The same pixels in fewer rectangles, merged for as long as the pixels that merging adds cost less than `partCost`
/// each.
std::vector<Rect> Coalesced(const std::vector<Rect>& parts, float partCost);

}  // namespace Engine::Desktop
