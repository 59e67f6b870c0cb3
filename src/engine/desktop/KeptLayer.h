#pragma once

#include "engine/desktop/Artwork.h"
#include "engine/desktop/Damage.h"

namespace Engine::Desktop {

/// The pixels of a layer, kept from frame to frame in a surface as large as the part of the window that shows the
/// layer. The layer's own pixels wrap around the surface both ways: when the layer moves, all that stays in view stays
/// where it is on the surface, and only what comes into view is painted, over what went out of it.
class KeptLayer {
public:
    /// A part of the layer's pixels that lies on the surface in one piece, which `shift` takes it to.
    struct Piece {
        Rect area;
        Vec2 shift;
    };

    /// Readies a surface of at least that many pixels. False when it is new, and holds nothing yet.
    bool Fit(Compositor& compositor, Vec2 size);
    /// Where the parts of an area of the layer, no larger than the surface, lie on it.
    std::vector<Piece> Pieces(const Rect& area) const;
    /// The parts of `seen` that the surface does not hold yet. It holds all of `seen` once they are painted.
    std::vector<Rect> Uncover(const Rect& seen);
    /// Forgets what the surface holds.
    void Forget() { held = {}; }
    Raster& Pixels() { return raster; }

    /// All that decides the pixels that the surface holds.
    std::vector<Footprint> footprints;

private:
    Raster raster;
    Rect held;
};

}  // namespace Engine::Desktop
