#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "painter/Geometry.h"

namespace Painter {

/// Where a piece goes: scaled, then turned clockwise by `angle` degrees, then moved to `origin`.
struct Placement {
    Point origin;
    double angle = 0;
    double scaleX = 1;
    double scaleY = scaleX;

    Point Apply(Point point) const;
    /// The value of an SVG `transform` attribute.
    std::string Transform() const;
};

/// Reads "x y [angle [scale [scaleY]]]; …". A lone negative scale mirrors left to right.
std::vector<Placement> ParsePlacements(std::string_view text);

}  // namespace Painter
