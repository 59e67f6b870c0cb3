/*
 * Writes curves as SVG path data by fitting cubic Bézier segments at even steps of `t`. Handles
 * come from the curve's measured slope, so any traced function can be drawn.
 */
#include "painter/Outline.h"

#include <algorithm>

#include "painter/Parsing.h"

namespace Painter {
namespace {

std::string Format(Point point) {
    return FormatNumber(point.x) + ' ' + FormatNumber(point.y);
}

/// The step from the point at `t` to its Bézier handle.
Point Handle(const Curve& curve, double t) {
    // Measures the slope over a short reach, one-sided at the ends so that `t` stays within 0 to
    // 1. A segment covers 1 / `segments` of `t`, and a Bézier handle is a third of the slope times
    // that.
    constexpr double Reach = 0.004;
    const double before = std::max(t - Reach, 0.0);
    const double after = std::min(t + Reach, 1.0);
    return (curve(after) - curve(before)) * (1 / (after - before) / curve.segments / 3);
}

std::string Trace(char approach, const Curve& curve) {
    std::string data = approach + Format(curve(0)) + 'C' + Format(curve(0) + Handle(curve, 0)) + ' ';
    for (int i = 1; i <= curve.segments; ++i) {
        const double t = static_cast<double>(i) / curve.segments;
        const Point end = curve(t);
        // "S" mirrors the previous handle, so later segments write just their end handle. A
        // straight curve from 0,0 to 90,0 in three segments gives "M0 0C10 0 20 0 30 0S50 0 60
        // 0S80 0 90 0".
        data += (i == 1 ? "" : "S") + Format(end - Handle(curve, t)) + ' ' + Format(end);
    }
    return data;
}

}  // namespace

std::string Line(const Curve& curve) {
    return Trace('M', curve);
}

std::string Outline(std::initializer_list<Curve> sides) {
    std::string data;
    for (const Curve& side : sides) {
        // The first side moves to its start; later ones are joined to the previous end by a
        // straight line.
        data += Trace(data.empty() ? 'M' : 'L', side);
    }
    return data + 'z';
}

std::string Band(const Curve& spine, const Profile& width, double from, double to) {
    // The second edge is reversed so that the outline goes out along one edge and back along the
    // other. A width of 10 with the defaults puts the edges at -5 and 5.
    return Outline({spine.Offset(Scaled(width, from)), spine.Offset(Scaled(width, to)).Reversed()});
}

}  // namespace Painter
