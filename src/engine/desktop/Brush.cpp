/*
 * Turns a rectangle on the screen, with a colour or a raster to fill it, into triangles for the
 * compositor. A Placement carries the position and size in pixels; it must be snapped before a
 * Brush is made from it, because the brush keeps a copy and works out `shown` from its size.
 * Stretch, Slice and Tile pass their pieces to Patch, which cuts them to what is visible; Quad
 * then picks the blending and Emit draws. Fill and FillOutside go to Quad directly.
 */
#include "engine/desktop/Brush.h"

#include <array>
#include <cmath>

namespace Engine::Desktop {
namespace {

Vec2 Rounded(Vec2 point) {
    // Halves go up below zero too: −2.5 becomes −2, where std::round would give −3. Moving things
    // by whole pixels thus does not change how they round.
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

/// Where `area` falls when `from` is mapped onto `to`.
Rect Mapped(const Rect& area, const Rect& from, const Rect& to) {
    const Vec2 scale{to.Size().x / from.Size().x, to.Size().y / from.Size().y};
    // Each corner is measured from its own counterpart, so an edge of `area` that lies on an edge
    // of `from` lands exactly on that of `to`, with no rounding error between neighbours. `from`
    // must not be empty, as its size is a divisor.
    return {to.min + (area.min - from.min) * scale, to.max + (area.max - from.max) * scale};
}

SDL_Color Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto byte = [alpha](float value) {
        // Half transparent red, 1, 0, 0, 0.5, becomes 128, 0, 0, 128. What a colour has above 1 is
        // cut off here and left to the second pass in Quad.
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// The edges of the three bands along one axis.
std::array<float, 4> Bands(float length, float before, float after) {
    // A length of 100 with borders of 20 and 30 gives 0, 20, 70, 100. At a length of 40 it gives
    // 0, 20, 20, 40: the middle is empty and the last band is squeezed.
    return {0, before, std::max(before, length - after), length};
}

}  // namespace

Placement Placement::Of(const Rect& rect, const Transform& toScreen) {
    const Vec2 scale = toScreen.Scale();
    // The axes are brought to unit length, with the scale moved into the size. The second one is
    // negated and the origin put at the rectangle's upper left, since `rect` has y up and the
    // placement's own space has y down.
    const Transform axes{toScreen.a / scale.x, toScreen.b / scale.x, -toScreen.c / scale.y, -toScreen.d / scale.y,
                         toScreen * Vec2{rect.min.x, rect.max.y}};
    return {axes, rect.Size() * scale, scale};
}

bool Placement::Upright() const {
    constexpr float Tolerance = 1e-5f;
    return std::abs(toScreen.b) < Tolerance && std::abs(toScreen.c) < Tolerance;
}

void Placement::SnapCorners() {
    if (Upright()) {
        // Both corners are rounded, not the size, so that neighbours with a common edge still
        // meet. From 10.4 to 15.7 becomes 10 to 16, which is 6 pixels, though the width of 5.3
        // alone would round to 5.
        const Vec2 span = Rounded(toScreen * size) - Rounded(toScreen.origin);
        SnapTo({std::max(1.f, std::abs(span.x)), std::max(1.f, std::abs(span.y))});
    }
}

void Placement::SnapTo(Vec2 extent) {
    size = extent;
    if (Upright()) {
        // The axes of an upright placement are 1 or −1 but for rounding errors, so rounding them
        // keeps a mirrored one mirrored.
        toScreen = {std::round(toScreen.a), 0, 0, std::round(toScreen.d), Rounded(toScreen.origin)};
    }
}

// `part` counts from the bottom and `shown` from the top: the lowest quarter of a placement 100
// pixels high is shown from 75 to 100.
Brush::Brush(Compositor& compositor, const Placement& place, Color tint, Blend blend, const Rect& part)
    : compositor(compositor),
      place(place),
      tint(tint),
      blend(blend),
      shown{place.size * Vec2{part.min.x, 1 - part.max.y}, place.size * Vec2{part.max.x, 1 - part.min.y}} {}

void Brush::Fill() const {
    Quad({}, {}, shown, true);
}

void Brush::FillOutside() const {
    const auto [width, height] = place.size;
    const float reach = width + height + 4;
    // The strips above and below take in the corners and those at the sides do not, so a
    // translucent tint is not laid twice anywhere.
    for (const Rect& side :
         {Rect{{-reach, -reach}, {width + reach, 0}}, Rect{{-reach, height}, {width + reach, height + reach}},
          Rect{{-reach, 0}, {0, height}}, Rect{{width, 0}, {width + reach, height}}}) {
        Quad({}, {}, side, true);
    }
}

void Brush::Stretch(const Raster& raster, bool exact) const {
    Patch(raster, !exact, {{}, raster.extent}, {{}, place.size}, raster.centreCoverage);
}

void Brush::Slice(const Raster& raster, Vec2 scale) const {
    const Vec2 before = raster.centre.min;
    const Vec2 after = raster.extent - raster.centre.max;
    const auto fromX = Bands(raster.extent.x, before.x, after.x);
    const auto fromY = Bands(raster.extent.y, before.y, after.y);
    // With borders of 20 and 30, a scale of 2 and a width of 300, the edges fall at 0, 40, 240 and
    // 300: only the middle band stretches to fit.
    const auto toX = Bands(place.size.x, before.x * scale.x, after.x * scale.x);
    const auto toY = Bands(place.size.y, before.y * scale.y, after.y * scale.y);
    // An opaque centre is blended like the borders, to the same pixels: one way of blending for all nine patches spares
    // the drawing two changes of state.
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            Patch(raster, true, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
                  {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}},
                  x == 1 && y == 1 && raster.centreCoverage == Coverage::Clear ? Coverage::Clear : Coverage::Mixed);
        }
    }
}

void Brush::Tile(const Raster& raster, Vec2 tileSize) const {
    // Both sides of `tileSize` must be above zero, or the loops would not end. Tiles of 40 on a
    // width of 100 start at 0, 40 and 80, and Patch cuts the last one off at `shown`.
    for (Vec2 corner; corner.y < place.size.y; corner.y += tileSize.y) {
        for (corner.x = 0; corner.x < place.size.x; corner.x += tileSize.x) {
            Patch(raster, true, {{}, raster.extent}, {corner, corner + tileSize}, raster.centreCoverage);
        }
    }
}

void Brush::Patch(const Raster& raster, bool smooth, const Rect& from, const Rect& to, Coverage coverage) const {
    // Clear pixels change nothing except in a mask, where they wipe out what is there.
    if (from.Empty() || to.Empty() || (coverage == Coverage::Clear && blend != Blend::Mask)) {
        return;
    }
    const Rect visible = Mapped(from.Intersection(raster.box), from, to).Intersection(shown);
    if (!visible.Empty()) {
        // The visible part goes back into the raster's pixels and then to fractions of its box, as
        // the surface holds no more than that. If a raster 100 wide with a box from 20 to 60 is
        // drawn 200 wide and shown from 80 on, 80 to 120 is visible, which is 40 to 60 in the
        // raster and 0.5 to 1 on the surface.
        const Rect uv = Mapped(Mapped(visible, to, from), raster.box, {{0, 0}, {1, 1}});
        Quad({raster.surface.get(), smooth}, uv.Intersection({{0, 0}, {1, 1}}), visible, coverage == Coverage::Opaque);
    }
}

void Brush::Quad(Source source, const Rect& uv, const Rect& to, bool opaque) const {
    // Under an opaque source and tint nothing of the old pixels would remain, so Replace gives the
    // same result as Over.
    Emit(source, uv, to, tint, blend == Blend::Over && opaque && tint.a >= 1 ? Blend::Replace : blend);
    // A vertex colour cannot brighten, so what the tint has above 1 is added as light.
    if (const Color excess{tint.r - 1, tint.g - 1, tint.b - 1, tint.a}; std::max({excess.r, excess.g, excess.b}) > 0) {
        // A tint of 1.5, 1, 0.8 is drawn as 1, 1, 0.8 and then adds 0.5, 0, 0; the negative rest
        // of the blue is clamped to zero.
        Emit(source, uv, to, excess, Blend::Add);
    }
}

void Brush::Emit(Source source, const Rect& uv, const Rect& to, Color color, Blend mode) const {
    constexpr Vec2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex vertices[std::size(Corners)];
    std::ranges::transform(Corners, vertices, [&, bytes = Premultiplied(color)](Vec2 corner) {
        const Vec2 position = place.toScreen * to.At(corner);
        const Vec2 texel = uv.At(corner);
        return SDL_Vertex{{position.x, position.y}, bytes, {std::min(texel.x, 1.f), std::min(texel.y, 1.f)}};
    });
    compositor.Draw(source.surface, vertices, Triangles, mode, source.smooth);
}

}  // namespace Engine::Desktop
