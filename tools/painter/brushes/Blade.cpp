/*
 * Paints a blade in layers, later ones over earlier: a wide faint stroke round the whole outline,
 * the two faces, then the temper line. All of them are built from one family of side curves, so
 * the faces meet exactly along the ridge.
 */
#include <algorithm>
#include <cmath>

#include "painter/Brushes.h"
#include "painter/Outline.h"

namespace Painter {
namespace {

/// A ridged blade that hangs from the origin: a bright face, a dark face, a temper line and a glow.
std::string PaintBlade(const Element& element) {
    const double length = element.Number("length", 700);
    const double shoulder = length - element.Number("point", 70);
    const std::vector<double> halfWidths = element.Numbers("widths");
    const std::vector<double> bends = element.Has("bends") ? element.Numbers("bends") : std::vector{0.0};
    const Profile halfWidth = Through(halfWidths);
    const Profile bend = Through(bends);
    const int segments = static_cast<int>(std::max(halfWidths.size(), bends.size()));

    // A sign of -1 or 1 gives an edge and 0 the ridge, and fractions lie between them: the temper
    // line sways from 0.70 to 0.82 of the half width.
    const auto side = [&](double sign) {
        return Curve{[=](double t) { return Point{bend(t) + sign * halfWidth(t), t * shoulder}; }, segments};
    };
    // The tip lies beyond the shoulder, so bend is asked for a place past 1: with the defaults,
    // 700 / 630 or about 1.11.
    const Point tip{bend(length / shoulder), length};
    const auto point = [&](double sign) {
        const Point corner = side(sign)(1);
        return Spline({corner, (corner + tip) * 0.5 + Point{sign * halfWidth(1) * 0.14, 0}, tip}).InSegments(2);
    };
    const auto face = [&](double sign) { return Outline({side(sign), point(sign), side(0).Reversed()}); };
    const Curve temper{[&](double t) { return side(0.76 + 0.06 * std::sin(t * 44))(t * 0.95); }, 16};

    return element.Path(Outline({side(-1), point(-1), point(1).Reversed(), side(1).Reversed()}),
                        {.stroke = "edge 12 .22"}) +
           element.Path(face(-1), {"@steel", "bladeRim 1.4"}) +
           element.Path(face(1), {"@steelShade", "light(edge,.7) 1.2"}) +
           element.Path(Line(temper), {.stroke = "#ffffff 1.4 .7"});
}

}  // namespace

BrushSet BladeBrushes() {
    return {{"blade", PaintBlade}};
}

}  // namespace Painter
