#pragma once

#include <future>
#include <list>

#include "engine/desktop/Bitmap.h"
#include "engine/desktop/Compositor.h"

namespace Engine::Desktop {

/// A picture or a text at one size.
struct Raster {
    /// The pixels that the whole of it spans.
    Vec2 extent;
    /// The part of that which the surface holds; the rest is transparent.
    Rect box;
    /// The part within the borders of a sliced sprite; else the whole.
    Rect centre;
    Coverage centreCoverage = Coverage::Mixed;
    /// Around an opaque centre, as far as the pixels stay opaque; else empty.
    Rect opaque;
    std::unique_ptr<Surface> surface;
    /// Valid while it is being painted.
    std::future<Bitmap> pending;
    /// Asked for ahead and not shown yet: the first frame that shows it waits for it as for new art.
    bool unseen = false;
    int64_t lastUsed = 0;

    void Upload(Compositor& compositor, const Bitmap& bitmap);
    float Pixels() const { return surface ? box.Size().x * box.Size().y : 0; }
};

/// The rasters of one picture or text. What stands still gets one of exactly its size; what grows, shrinks or turns
/// makes do with any that is near, so that an animation does not rasterise in every frame.
class Artwork {
public:
    /// Notes that it is drawn at `extent` in `frame`, and tells whether it is new or was as large in the last one.
    bool Holds(Vec2 extent, int64_t frame);
    /// The raster that should serve for `extent`: one that exists, or a new and empty one of at most `maxPixels`.
    Raster& Choose(Vec2 extent, bool exact, float maxPixels);
    /// The finished raster nearest to `extent`, or none.
    Raster* Nearest(Vec2 extent);

    /// For the log.
    std::string name;
    std::list<Raster> rasters;
    /// Below 1 while art that came late fades in.
    float opacity = 1;

private:
    std::vector<Vec2> extents;
    std::vector<Vec2> lastExtents;
    int64_t lastFrame = -1;
};

/// Equal but for rounding errors.
bool SameExtent(Vec2 one, Vec2 other);

}  // namespace Engine::Desktop
