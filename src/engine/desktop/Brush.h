#pragma once

#include "engine/desktop/Artwork.h"

namespace Engine::Desktop {

/// A rectangle's place on the screen. Its own space is in pixels, right and down from its top left corner.
struct Placement {
    /// `toScreen` maps the space of `rect`, which has y up.
    static Placement Of(const Rect& rect, const Transform& toScreen);

    /// Not turned, though it may be mirrored.
    bool Upright() const;
    /// Moves the corners of an upright one to whole pixels.
    void SnapCorners();
    /// Gives it this size and, if it is upright, a corner on a whole pixel.
    void SnapTo(Vec2 extent);
    Rect Bounds() const { return toScreen.Bounds({{}, size}); }

    Transform toScreen;
    Vec2 size;
    /// Pixels to one unit of the rectangle.
    Vec2 scale;
};

/// Fills one placement with a colour or a raster.
class Brush {
public:
    /// Only `part` is painted: fractions from the lower left.
    Brush(Compositor& compositor, const Placement& place, Color tint, Blend blend, const Rect& part = {{0, 0}, {1, 1}});

    void Fill() const;
    /// Paints all around the placement instead.
    void FillOutside() const;
    /// `exact`: pixel for pixel, which needs no filtering.
    void Stretch(const Raster& raster, bool exact) const;
    /// `scale` takes the raster's borders to the screen.
    void Slice(const Raster& raster, Vec2 scale) const;
    void Tile(const Raster& raster, Vec2 tileSize) const;

private:
    /// A raster's pixels, as they are filtered.
    struct Source {
        const Surface* surface = nullptr;
        bool smooth = false;
    };

    void Patch(const Raster& raster, bool smooth, const Rect& from, const Rect& to, Coverage coverage) const;
    void Quad(Source source, const Rect& uv, const Rect& to, bool opaque) const;
    void Emit(Source source, const Rect& uv, const Rect& to, Color color, Blend mode) const;

    Compositor& compositor;
    Placement place;
    Color tint;
    Blend blend;
    Rect shown;
};

}  // namespace Engine::Desktop
