#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// A point or a size in canvas units; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float Length() const { return std::hypot(x, y); }
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    /// The point at that fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& other) const;
    /// Zero for an empty rectangle.
    float Area() const { return Empty() ? 0 : Size().x * Size().y; }
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// An affine map: x' = a x + c y + origin.x, y' = b x + d y + origin.y.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform Of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

    bool operator==(const Transform&) const = default;
    Vec2 operator*(Vec2 point) const { return Vec2{a * point.x + c * point.y, b * point.x + d * point.y} + origin; }
    Transform operator*(const Transform& inner) const;
    /// A flattened map has no inverse: it gives one that sends every point to the origin.
    Transform Inverse() const;
    Vec2 Scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    Rect Bounds(const Rect& rect) const;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Yellow{1, 235 / 255.f, 4 / 255.f, 1};
}  // namespace Colors

inline constexpr Vec2 CanvasSize{1920, 1080};
inline constexpr Rect CanvasRect{{-960, -540}, {960, 540}};

/// Interpolation, with `t` clamped to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Color Lerp(Color from, Color to, float t);

/// One frame of a critically damped approach to `target` that takes about `seconds`.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float seconds);

}  // namespace Engine
