/*
 * Computes rectangles, affine maps and eased values in y-up coordinates. A product of maps applies
 * the right-hand one first, which lets nested objects chain theirs from the root down. Results are
 * returned by value; only `SmoothDamp` carries state, in a velocity that the caller keeps and
 * passes in again on the next frame.
 */
#include "engine/core/Geometry.h"

#include <numbers>

#include "engine/core/Time.h"

namespace Engine {

bool Rect::Contains(Vec2 point) const {
    // Half-open, so a point on the edge shared by two adjacent rectangles belongs to just one.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not overlap give `max` below `min`, which `Empty` reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            *this * inner.origin};
}

Transform Transform::Inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return {0, 0, 0, 0, {}};
    }
    Transform inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // `inverse.origin` is still zero here, so the product applies only the linear part.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 centre = *this * rect.Centre();
    const Vec2 half = rect.Size() / 2;
    // Absolute values add up the furthest reach of any corner: a 4 by 2 rectangle turned by 90
    // degrees has half (2, 1) and reach (1, 2), so its bounds are 2 by 4.
    const Vec2 reach{std::abs(a * half.x) + std::abs(c * half.y), std::abs(b * half.x) + std::abs(d * half.y)};
    return {centre - reach, centre + reach};
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float seconds) {
    // The exact solution of x'' = -2 w x' - w^2 x over one frame.
    const float w = 2 / std::max(seconds, Time::Delta / 10);
    // The step uses the exponential itself, so a long frame approaches the target without the
    // instability of a plain Euler step.
    const float decay = std::exp(-w * Time::Delta);
    const Vec2 offset = current - target;
    const Vec2 slope = velocity + offset * w;
    velocity = (velocity - slope * (w * Time::Delta)) * decay;
    return target + (offset + slope * Time::Delta) * decay;
}

}  // namespace Engine
