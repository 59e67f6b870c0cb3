#pragma once

#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

namespace Painter {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Degree = Pi / 180;

/// A position or a step on the picture, y down.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The unit step at an angle in radians.
Point Heading(double angle);

/// A quantity, mostly a width, that varies as `t` runs from 0 to 1.
using Profile = std::function<double(double t)>;

/// The smooth profile through evenly spaced values; one value gives a constant.
Profile Through(const std::vector<double>& values);
Profile Scaled(Profile profile, double factor);

/// A line traced as `t` runs from 0 to 1, with the number of Bézier segments that draw it faithfully.
struct Curve {
    std::function<Point(double t)> trace;
    int segments = 3;

    Point operator()(double t) const { return trace(t); }
    /// The direction of travel, in radians.
    double Angle(double t) const;
    double Length() const;
    Curve Reversed() const { return Part(1, 0); }
    Curve Part(double from, double to) const;
    /// The parallel on the traveller's right; negative distances lie on the left.
    Curve Offset(Profile distance) const;
    Curve InSegments(int count) const { return {trace, count}; }
};

/// The natural spline through two or more guide points.
Curve Spline(const std::vector<Point>& points);

/// Reads "x,y x,y …".
std::vector<Point> ParsePoints(std::string_view text);

/// A sheet: `u` runs across it and `v` down it, both from 0 to 1.
struct Surface {
    std::function<Point(double u, double v)> trace;

    Point operator()(double u, double v) const { return trace(u, v); }
    Curve Across(double v, int segments = 3) const;
    Curve Down(double u, int segments = 6) const;
};

/// The sheet stretched over two guide curves (its edges) or three (edge, middle, edge).
Surface Loft(const std::vector<Curve>& guides);

}  // namespace Painter
