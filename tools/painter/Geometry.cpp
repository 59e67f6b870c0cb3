/*
 * Builds curves, width profiles and sheets as functions that are evaluated on demand. Guide values
 * or points become natural cubic splines, and the other operations wrap an existing function in a
 * new one. The wrappers capture copies, so a result stays valid after the curve it came from is
 * gone. The cost of a call grows with the depth of wrapping, and an offset traces its base three
 * times per point.
 */
#include "painter/Geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "painter/Parsing.h"

namespace Painter {
namespace {

/// A natural cubic spline of one variable.
class Cubic {
public:
    // Solves for the second derivative at each knot, held in `bends`; it stays zero at both ends,
    // which makes the spline natural. The first loop eliminates forwards and the second
    // substitutes backwards. Needs at least two knots, strictly increasing, since the spans are
    // divisors. Values 0, 1, 0 at knots 0, 0.5, 1 give a middle bend of -12.
    Cubic(std::vector<double> knotList, std::vector<double> valueList)
        : knots(std::move(knotList)), values(std::move(valueList)), bends(knots.size()) {
        std::vector<double> carry(knots.size());
        for (size_t i = 1; i + 1 < knots.size(); ++i) {
            const double before = knots[i] - knots[i - 1];
            const double after = knots[i + 1] - knots[i];
            const double pivot = 2 * (before + after) - before * carry[i - 1];
            const double turn = (values[i + 1] - values[i]) / after - (values[i] - values[i - 1]) / before;
            carry[i] = after / pivot;
            bends[i] = (6 * turn - before * bends[i - 1]) / pivot;
        }
        for (size_t i = knots.size() - 2; i > 0; --i) {
            bends[i] -= carry[i] * bends[i + 1];
        }
    }

    double operator()(double t) const {
        // Searching the inner knots alone keeps `i` on a real span even when `t` lies outside the
        // knots, where the end cubic simply continues. `Curve::Angle` depends on this, as it looks
        // slightly beyond 0 and 1.
        const size_t i = std::upper_bound(knots.begin() + 1, knots.end() - 1, t) - knots.begin() - 1;
        const double span = knots[i + 1] - knots[i];
        const double a = (knots[i + 1] - t) / span;
        const double b = 1 - a;
        // A straight blend of the two values plus a correction that vanishes at both knots. For
        // values 0, 1, 0 at knots 0, 0.5, 1, `t` = 0.25 gives 0.5 + 0.1875 = 0.6875.
        return a * values[i] + b * values[i + 1] +
               ((a * a * a - a) * bends[i] + (b * b * b - b) * bends[i + 1]) * span * span / 6;
    }

private:
    std::vector<double> knots;
    std::vector<double> values;
    std::vector<double> bends;
};

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Point Heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

Profile Through(const std::vector<double>& values) {
    if (values.size() < 2) {
        // An empty list throws here, from `at`.
        return [value = values.at(0)](double) { return value; };
    }
    std::vector<double> knots;
    for (size_t i = 0; i < values.size(); ++i) {
        knots.push_back(static_cast<double>(i) / static_cast<double>(values.size() - 1));
    }
    // Copies of the profile share one solved spline, so passing it about by value stays cheap.
    return [cubic = std::make_shared<Cubic>(knots, values)](double t) { return (*cubic)(t); };
}

Profile Scaled(Profile profile, double factor) {
    return [profile = std::move(profile), factor](double t) { return profile(t) * factor; };
}

double Curve::Angle(double t) const {
    constexpr double Reach = 0.002;
    // Takes the direction from a short chord centred on `t`, so it needs no derivative from the
    // traced function.
    const Point step = trace(t + Reach) - trace(t - Reach);
    return std::atan2(step.y, step.x);
}

double Curve::Length() const {
    // The sum of 40 chords, so a bent curve comes out slightly short. `Steps` is a double to keep
    // `i / Steps` from being an integer division.
    constexpr double Steps = 40;
    double length = 0;
    for (int i = 0; i < Steps; ++i) {
        length += Distance(trace(i / Steps), trace((i + 1) / Steps));
    }
    return length;
}

Curve Curve::Part(double from, double to) const {
    // Running from 1 to 0 reverses the curve. The segment count is kept, however short the part.
    return {[whole = trace, from, to](double t) { return whole(from + (to - from) * t); }, segments};
}

Curve Curve::Offset(Profile distance) const {
    return {[base = *this, distance = std::move(distance)](double t) {
                // With y down, a quarter turn added to the heading points to the right: travelling
                // along +x, it gives (0, 1), which is down the picture.
                return base(t) + Heading(base.Angle(t) + Pi / 2) * distance(t);
            },
            segments};
}

Curve Spline(const std::vector<Point>& points) {
    if (points.size() < 2) {
        throw std::runtime_error("a curve needs two points");
    }
    // Knots spaced a little less than in proportion to distance keep tight turns from overshooting.
    constexpr double Spacing = 0.8;
    constexpr double LeastSpan = 1e-6;
    std::vector<double> knots;
    std::vector<double> xs;
    std::vector<double> ys;
    for (size_t i = 0; i < points.size(); ++i) {
        // The small extra span keeps knots increasing when two guide points coincide; without it
        // the spline would divide by zero.
        knots.push_back(i == 0 ? 0 : knots.back() + std::pow(Distance(points[i - 1], points[i]), Spacing) + LeastSpan);
        xs.push_back(points[i].x);
        ys.push_back(points[i].y);
    }
    const double total = knots.back();
    for (double& knot : knots) {
        knot /= total;
    }
    const auto axes = std::make_shared<std::pair<Cubic, Cubic>>(Cubic(knots, xs), Cubic(knots, ys));
    // Both axes share the same knots, so one `t` gives matching x and y. Two points yield three
    // segments.
    return {[axes](double t) { return Point{axes->first(t), axes->second(t)}; }, static_cast<int>(points.size()) + 1};
}

std::vector<Point> ParsePoints(std::string_view text) {
    // Commas and spaces part numbers alike, so "1,2 3,4" and "1 2 3 4" give the same two points.
    const std::vector<double> numbers = ParseNumbers(text);
    if (numbers.size() % 2 != 0) {
        throw std::runtime_error("a point lacks its y");
    }
    std::vector<Point> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    return points;
}

Curve Surface::Across(double v, int segments) const {
    return {[sheet = trace, v](double t) { return sheet(t, v); }, segments};
}

Curve Surface::Down(double u, int segments) const {
    return {[sheet = trace, u](double t) { return sheet(u, t); }, segments};
}

Surface Loft(const std::vector<Curve>& guides) {
    if (guides.size() == 2) {
        // Guides are matched at equal `v`, so they should all run the same way down the sheet.
        return {[guides](double u, double v) { return guides[0](v) * (1 - u) + guides[1](v) * u; }};
    }
    if (guides.size() != 3) {
        throw std::runtime_error("a sheet needs two or three guides");
    }
    return {[guides](double u, double v) {
        // Quadratic weights that make the sheet pass through the guides at `u` = 0, 0.5 and 1.
        // They add up to 1: at `u` = 0.25 they are 0.375, 0.75 and -0.125.
        return guides[0](v) * (2 * (u - 0.5) * (u - 1)) + guides[1](v) * (-4 * u * (u - 1)) +
               guides[2](v) * (2 * u * (u - 0.5));
    }};
}

}  // namespace Painter
