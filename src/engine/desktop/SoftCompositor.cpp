/*
 * Draws triangles, textured or of a flat colour, into 32-bit premultiplied images in memory,
 * mostly through pixman, and fills the pixels that OpenGL would. `Target` chooses the surface or
 * window and the viewport and drops the clip, so `Clip` has to follow it. `Draw` then cuts the
 * triangles to what may be touched and picks a path: pixel by pixel for vertices of differing
 * colours, one composite for an upright quad, `TurnedQuad` for other smooth pictures that are
 * blended over or added, and pixman's triangles for what is left. The scratch buffers are shared
 * between calls, so strokes are drawn one after another.
 */
#include "engine/desktop/SoftCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/desktop/TurnedQuad.h"

namespace Engine::Desktop {
namespace {

constexpr uint8_t Opaque = 255;
constexpr int BytesAPixel = 4;
// Stretches an 8-bit channel to pixman's 16 bits: 255 * 257 = 65535 and 0 stays 0, so full and
// none are both exact.
constexpr uint16_t Widen = 257;
constexpr pixman_color_t Black{0, 0, 0, 0xFFFF};
constexpr pixman_color_t White{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
/// Sharing a smaller turned picture among threads costs more than it gains.
constexpr double SharedFrom = 16 * 1024;
/// How near a map must come to moving by whole pixels only, in texels, to be drawn as a plain copy.
constexpr double ShiftTolerance = 1e-3;
/// How near a quad's fourth corner must keep to the map of its first three, in texels, for one map to draw it all.
constexpr double MapTolerance = 1e-2;
// Measured on the cross product, which is twice a triangle's area, in square pixels. Thinner
// triangles are dropped, as the maps divide by this value.
constexpr double SmallestArea = 1e-9;

// Owns one reference to its image. Whoever else uses the image takes a reference of their own and
// gives that one back.
class SoftSurface : public Surface {
public:
    SoftSurface(int width, int height, pixman_image_t* image) : Surface(width, height), image(image) {}
    ~SoftSurface() override { pixman_image_unref(image); }

    pixman_image_t* const image;
};

// The cast is not checked, so the surface must be one that `Make` gave. Null passes through: as a
// target it stands for the window, as a texture for a flat colour.
pixman_image_t* ImageOf(const Surface* surface) {
    return surface ? static_cast<const SoftSurface*>(surface)->image : nullptr;
}

pixman_op_t OperatorOf(Blend blend) {
    switch (blend) {
        case Blend::Over:
            return PIXMAN_OP_OVER;
        case Blend::Add:
            return PIXMAN_OP_ADD;
        case Blend::Mask:
            // Keeps what is there times the source's alpha; the source's colours play no part.
            return PIXMAN_OP_IN_REVERSE;
        case Blend::Replace:
            break;
    }
    return PIXMAN_OP_SRC;
}

// The channels are only widened, not multiplied by alpha: the colour is taken as premultiplied
// already.
pixman_color_t ColorOf(SDL_Color color) {
    return {static_cast<uint16_t>(color.r * Widen), static_cast<uint16_t>(color.g * Widen),
            static_cast<uint16_t>(color.b * Widen), static_cast<uint16_t>(color.a * Widen)};
}

// With `byChannel`, pixman multiplies each channel by the mask's own channel instead of
// multiplying all of them by the mask's alpha. The caller has to unref the result.
pixman_image_t* SolidOf(SDL_Color color, bool byChannel) {
    const pixman_color_t pixman = ColorOf(color);
    pixman_image_t* solid = pixman_image_create_solid_fill(&pixman);
    pixman_image_set_component_alpha(solid, byChannel);
    return solid;
}

// Needs at least one vertex. It looks at all of them, also at those that no triangle names.
bool SameColor(std::span<const SDL_Vertex> vertices) {
    const SDL_Color first = vertices.front().color;
    return std::ranges::all_of(vertices, [&first](const SDL_Vertex& vertex) {
        return vertex.color.r == first.r && vertex.color.g == first.g && vertex.color.b == first.b &&
               vertex.color.a == first.a;
    });
}

// Twice the signed area of the triangle: (0,0), (4,0), (0,3) give 12, and the other way round -12.
// The sign thus tells which way the corners turn. The values are widened before the subtraction,
// to lose less with large coordinates.
double Cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

/// The triangles that cover any area, as three indices each.
std::vector<std::array<int, 3>> TrianglesOf(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    std::vector<std::array<int, 3>> triangles;
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (size_t at = 0; at + 2 < indices.size(); at += 3) {
        const std::array<int, 3> corners{indices[at], indices[at + 1], indices[at + 2]};
        // The drawing code looks vertices up by these indices without checking them, so a triangle
        // that names a vertex that is not there is dropped here.
        const bool named = std::ranges::all_of(
            corners, [&vertices](int index) { return index >= 0 && static_cast<size_t>(index) < vertices.size(); });
        if (named && std::abs(Cross(vertices[corners[0]].position, vertices[corners[1]].position,
                                    vertices[corners[2]].position)) > SmallestArea) {
            triangles.push_back(corners);
        }
    }
    return triangles;
}

/// For two triangles that share a side and make a convex quad between them: its corners in order around it.
std::optional<std::array<int, 4>> QuadOf(std::span<const SDL_Vertex> vertices,
                                         const std::vector<std::array<int, 3>>& triangles) {
    if (triangles.size() != 2) {
        return std::nullopt;
    }
    const auto& [first, second] = std::tie(triangles[0], triangles[1]);
    std::vector<int> shared;
    for (const int corner : first) {
        if (std::ranges::count(second, corner) == 1) {
            shared.push_back(corner);
        }
    }
    if (shared.size() != 2) {
        return std::nullopt;
    }
    // A triangle with an area has three different indices, so with two of them shared exactly one
    // is left, and the search always finds it.
    const auto apart = [&shared](const std::array<int, 3>& triangle) {
        return *std::ranges::find_if(triangle, [&shared](int corner) { return !std::ranges::count(shared, corner); });
    };
    // Triangles 0 1 2 and 0 2 3 share 0 and 2, which gives 1, 0, 3, 2. The unshared corners lie
    // opposite each other, at places 0 and 2, and the one at place 2 is the corner that the first
    // triangle lacks. `Draw` relies on both.
    const std::array<int, 4> quad{apart(first), shared[0], apart(second), shared[1]};
    double turn = 0;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const double here = Cross(vertices[quad[corner]].position, vertices[quad[(corner + 1) % 4]].position,
                                  vertices[quad[(corner + 2) % 4]].position);
        // A product below zero means that this corner turns the other way from the last one, so
        // the shape is not convex. A corner that lies straight between its neighbours is refused
        // too. `turn` starts at 0, so the first corner has nothing to disagree with.
        if (here * turn < 0 || std::abs(here) <= SmallestArea) {
            return std::nullopt;
        }
        turn = here;
    }
    return quad;
}

// Whether the sides run exactly along the axes, vertical and horizontal by turns, whichever comes
// first. The comparison has no tolerance: a quad that leans at all takes another path in `Draw`.
bool IsUpright(std::span<const SDL_Vertex> vertices, const std::array<int, 4>& quad) {
    const auto at = [&](size_t corner) { return vertices[quad[corner % 4]].position; };
    const auto sideAlong = [&](size_t corner, bool across) {
        return across ? at(corner).x == at(corner + 1).x : at(corner).y == at(corner + 1).y;
    };
    const auto sides = [&](bool firstAcross) {
        return sideAlong(0, firstAcross) && sideAlong(1, !firstAcross) && sideAlong(2, firstAcross) &&
               sideAlong(3, !firstAcross);
    };
    return sides(true) || sides(false);
}

/// The texel, in the texture's pixels, at each point of the target, as the triangle's corners give it. False when the
/// triangle has no area.
bool MapOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float dx, float dy, int width, int height,
           pixman_f_transform& map) {
    // Sides are differences of positions, so `dx` and `dy` do not matter to them and enter only
    // with the map's offset below.
    const double px1 = b.position.x - a.position.x, py1 = b.position.y - a.position.y;
    const double px2 = c.position.x - a.position.x, py2 = c.position.y - a.position.y;
    const double det = px1 * py2 - px2 * py1;
    if (std::abs(det) < SmallestArea) {
        return false;
    }
    const double tu1 = (b.tex_coord.x - a.tex_coord.x) * width, tv1 = (b.tex_coord.y - a.tex_coord.y) * height;
    const double tu2 = (c.tex_coord.x - a.tex_coord.x) * width, tv2 = (c.tex_coord.y - a.tex_coord.y) * height;
    // The map is the texels' sides times the inverse of the positions' sides.
    const double i00 = py2 / det, i01 = -px2 / det, i10 = -py1 / det, i11 = px1 / det;
    // For a triangle with its right angle at `a` and sides of 100 pixels, over the full width of a
    // texture of 50 texels, `tu1` is 50 and `i00` is 0.01, so `m00` is 0.5: each pixel to the
    // right moves half a texel.
    const double m00 = tu1 * i00 + tu2 * i10, m01 = tu1 * i01 + tu2 * i11;
    const double m10 = tv1 * i00 + tv2 * i10, m11 = tv1 * i01 + tv2 * i11;
    // The offsets are chosen so that the position of `a` on the target lands exactly on the texel
    // of `a`.
    const double ax = a.position.x + dx, ay = a.position.y + dy;
    map = {{{m00, m01, a.tex_coord.x * width - m00 * ax - m01 * ay},
            {m10, m11, a.tex_coord.y * height - m10 * ax - m11 * ay},
            {0, 0, 1}}};
    return true;
}

// Whether the map, made from three other corners, also gives this vertex its own texel. If so, the
// picture is not bent along the quad's diagonal.
bool Follows(const pixman_f_transform& map, const SDL_Vertex& vertex, float dx, float dy, int width, int height) {
    const double x = vertex.position.x + dx;
    const double y = vertex.position.y + dy;
    return std::abs(map.m[0][0] * x + map.m[0][1] * y + map.m[0][2] - vertex.tex_coord.x * width) < MapTolerance &&
           std::abs(map.m[1][0] * x + map.m[1][1] * y + map.m[1][2] - vertex.tex_coord.y * height) < MapTolerance;
}

/// Whether the map moves by whole texels only, and by how much.
std::optional<std::pair<int, int>> ShiftOf(const pixman_f_transform& map) {
    // The slopes have to be near 1 and 0 and the offsets near whole numbers: an offset of 11.9996
    // passes and is rounded to 12, while 11.5 needs filtering and gives none.
    const bool plain = std::abs(map.m[0][0] - 1) < ShiftTolerance && std::abs(map.m[1][1] - 1) < ShiftTolerance &&
                       std::abs(map.m[0][1]) < ShiftTolerance && std::abs(map.m[1][0]) < ShiftTolerance &&
                       std::abs(map.m[0][2] - std::round(map.m[0][2])) < ShiftTolerance &&
                       std::abs(map.m[1][2] - std::round(map.m[1][2])) < ShiftTolerance;
    if (!plain) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(std::round(map.m[0][2])), static_cast<int>(std::round(map.m[1][2]))};
}

/// The pixels whose centres lie within [from, to), as OpenGL fills them.
std::pair<int, int> Covered(double from, double to) {
    // From 1.2 to 3.5 gives 1 to 3, so pixels 1 and 2: the centre at 3.5 lies on the far edge and
    // is left out. Two quads that share an edge therefore neither overlap nor leave a gap. The
    // ends may come in either order, as in a mirrored quad.
    return {static_cast<int>(std::ceil(std::min(from, to) - 0.5)),
            static_cast<int>(std::ceil(std::max(from, to) - 0.5))};
}

// At least 1, even when the system cannot tell its thread count and reports 0, and never more than
// the threads it has.
int ThreadsToUse(int asked) {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, asked));
}

/// A premultiplied pixel's channels, from 0 to 255.
struct Channels {
    double blue = 0;
    double green = 0;
    double red = 0;
    double alpha = 0;

    Channels operator*(double factor) const { return {blue * factor, green * factor, red * factor, alpha * factor}; }
    Channels operator+(const Channels& other) const {
        return {blue + other.blue, green + other.green, red + other.red, alpha + other.alpha};
    }
};

// Blue is the lowest byte and alpha the highest, as in pixman's a8r8g8b8 read as one number;
// `Packed` is the reverse.
Channels Unpacked(uint32_t pixel) {
    constexpr uint32_t Byte = 0xFF;
    return {static_cast<double>(pixel & Byte), static_cast<double>(pixel >> 8 & Byte),
            static_cast<double>(pixel >> 16 & Byte), static_cast<double>(pixel >> 24)};
}

uint32_t Packed(const Channels& channels) {
    // Adding can pass 255. Without the clamp, 200 + 100 = 300 would spill over into the next
    // channel's bits.
    const auto byte = [](double value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))); };
    return byte(channels.blue) | byte(channels.green) << 8 | byte(channels.red) << 16 | byte(channels.alpha) << 24;
}

/// The texture's pixels at a point given in texels, filtered linearly or by the nearest texel, the edge repeated.
Channels Sampled(pixman_image_t* texture, double u, double v, bool smooth) {
    const uint32_t* bits = pixman_image_get_data(texture);
    const int stride = pixman_image_get_stride(texture) / BytesAPixel;
    const int lastX = pixman_image_get_width(texture) - 1;
    const int lastY = pixman_image_get_height(texture) - 1;
    const auto at = [&](int x, int y) {
        // Clamping the coordinates is what repeats the edge, as the pad mode set in `Make` does
        // for pixman.
        return Unpacked(bits[static_cast<ptrdiff_t>(std::clamp(y, 0, lastY)) * stride + std::clamp(x, 0, lastX)]);
    };
    if (!smooth) {
        // Rounds down and not towards zero, so that points left of the texture count as texel -1
        // before they are clamped.
        return at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
    }
    // Texel centres lie at halves. At u = 2.5, x is 2 and texel 2 counts alone; at u = 3, x is 2.5
    // and texels 2 and 3 count half each.
    const double x = u - 0.5;
    const double y = v - 0.5;
    const auto x0 = static_cast<int>(std::floor(x));
    const auto y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// The same four blends as `OperatorOf`, worked out for a single pixel. They have to agree, or
// shaded strokes would look different from plain ones.
Channels Blended(const Channels& source, const Channels& there, Blend blend) {
    constexpr double Full = 255;
    switch (blend) {
        case Blend::Over:
            // The source is premultiplied, so it is added whole and only what is there is
            // weakened.
            return source + there * (1 - source.alpha / Full);
        case Blend::Add:
            return {source.blue + there.blue, source.green + there.green, source.red + there.red, there.alpha};
        case Blend::Mask:
            return there * (source.alpha / Full);
        case Blend::Replace:
            break;
    }
    return source;
}

Channels ChannelsOf(SDL_Color color) {
    return {static_cast<double>(color.b), static_cast<double>(color.g), static_cast<double>(color.r),
            static_cast<double>(color.a)};
}

}  // namespace

// Spans that do not overlap give one that ends before it starts, such as 0 to 10 with 20 to 30,
// which gives 20 to 10. Callers must test for an empty result before they use its size.
SoftCompositor::Span SoftCompositor::Span::Meet(const Span& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

SoftCompositor::SoftCompositor(SoftPresenter& presenter, int threads)
    : presenter(presenter), bands(ThreadsToUse(threads)) {}

std::unique_ptr<Surface> SoftCompositor::Make(int width, int height, bool /*target*/) {
    // Null for a size without pixels, and below when pixman cannot make the image. Given no memory
    // of its own, pixman allocates cleared pixels and frees them with the last reference.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0);
    if (!image) {
        return nullptr;
    }
    // OpenGL clamps to the edge.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
    return std::make_unique<SoftSurface>(width, height, image);
}

void SoftCompositor::Fill(Surface& surface, const Bitmap& bitmap) {
    pixman_image_t* image = ImageOf(&surface);
    uint32_t* bits = pixman_image_get_data(image);
    const int stride = pixman_image_get_stride(image) / BytesAPixel;
    // Only the part that both have is copied; the rest of a larger surface keeps its pixels. Rows
    // are copied one by one because the image's stride may be longer than its width.
    const int width = std::min(surface.Width(), bitmap.width);
    for (int row = 0; row < std::min(surface.Height(), bitmap.height); ++row) {
        std::memcpy(bits + static_cast<ptrdiff_t>(row) * stride,
                    bitmap.pixels.data() + static_cast<ptrdiff_t>(row) * bitmap.width,
                    static_cast<size_t>(width) * BytesAPixel);
    }
}

// The window's image may be null, which callers check before they draw.
pixman_image_t* SoftCompositor::Destination() {
    return target ? target : presenter.Image();
}

// What drawing may touch, in the target's pixels: all of it, cut to the viewport if one was given
// and then to the clip if one is set.
SoftCompositor::Span SoftCompositor::Reach(pixman_image_t* destination) const {
    Span reach{0, 0, pixman_image_get_width(destination), pixman_image_get_height(destination)};
    if (!wholeViewport) {
        reach = reach.Meet(viewport);
    }
    return clipped ? reach.Meet(clip) : reach;
}

// Without a surface the window is drawn to, and without a place the whole target. The viewport is
// then all zeros, so that `Clip`, which adds its corner, moves nothing.
void SoftCompositor::Target(Surface* surface, const SDL_Rect* place) {
    target = ImageOf(surface);
    wholeViewport = place == nullptr;
    viewport = place ? Span{place->x, place->y, place->x + place->w, place->y + place->h} : Span{};
    // A clip is kept in the target's pixels, worked out from the old viewport, so it would be
    // wrong for the new one.
    clipped = false;
}

void SoftCompositor::Clip(const SDL_Rect* rect) {
    clipped = rect != nullptr;
    if (rect) {
        // `rect` counts from the viewport's corner: with the viewport at 100, an x of 10 and a
        // width of 50 become 110 to 160 on the target.
        clip = {viewport.x0 + rect->x, viewport.y0 + rect->y, viewport.x0 + rect->x + rect->w,
                viewport.y0 + rect->y + rect->h};
    }
}

void SoftCompositor::Clear() {
    pixman_image_t* destination = Destination();
    if (!destination) {
        return;
    }
    // The whole target is filled with opaque black, whatever the viewport and the clip are.
    const pixman_box32_t all{0, 0, pixman_image_get_width(destination), pixman_image_get_height(destination)};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, destination, &Black, 1, &all);
}

// Reads from the window, also while a surface is the target. A part that reaches outside the
// window is refused entirely. The rows are written without gaps, so `pixels` needs room for
// `part.w * part.h`.
bool SoftCompositor::Read(const SDL_Rect& part, uint32_t* pixels) {
    pixman_image_t* window = presenter.Image();
    if (!window || part.x < 0 || part.y < 0 || part.w < 0 || part.h < 0 ||
        part.x + part.w > pixman_image_get_width(window) || part.y + part.h > pixman_image_get_height(window)) {
        return false;
    }
    const uint32_t* bits = pixman_image_get_data(window);
    const int stride = pixman_image_get_stride(window) / BytesAPixel;
    for (int row = 0; row < part.h; ++row) {
        const uint32_t* from = bits + static_cast<ptrdiff_t>(part.y + row) * stride + part.x;
        // The window has no alpha of its own: it is opaque.
        std::transform(from, from + part.w, pixels + static_cast<ptrdiff_t>(row) * part.w,
                       [](uint32_t pixel) { return pixel | 0xFF000000U; });
    }
    return true;
}

void SoftCompositor::Draw(const Surface* surface, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                          Blend blend, bool smooth) {
    pixman_image_t* destination = Destination();
    const std::vector<std::array<int, 3>> triangles = TrianglesOf(vertices, indices);
    if (!destination || triangles.empty()) {
        return;
    }
    // The first vertex's colour stands for the whole stroke, which holds only once `SameColor` has
    // agreed below. The last two values carry vertices from the viewport's coordinates to the
    // target's.
    Stroke stroke{ImageOf(surface),
                  vertices,
                  blend,
                  smooth,
                  vertices.front().color,
                  static_cast<float>(wholeViewport ? 0 : viewport.x0),
                  static_cast<float>(wholeViewport ? 0 : viewport.y0)};
    // Starts inside out, so that the first corner sets all four sides. Rounding outwards may take
    // in pixels that the triangles do not cover; it only bounds the work, and each path decides
    // which pixels are filled.
    Span box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& triangle : triangles) {
        for (const int index : triangle) {
            const SDL_FPoint at = vertices[index].position;
            box.x0 = std::min(box.x0, static_cast<int>(std::floor(at.x + stroke.dx)));
            box.y0 = std::min(box.y0, static_cast<int>(std::floor(at.y + stroke.dy)));
            box.x1 = std::max(box.x1, static_cast<int>(std::ceil(at.x + stroke.dx)));
            box.y1 = std::max(box.y1, static_cast<int>(std::ceil(at.y + stroke.dy)));
        }
    }
    stroke.reach = box.Meet(Reach(destination));
    if (stroke.reach.Empty()) {
        return;
    }
    // The other paths tint the stroke with one colour, so differing vertex colours have to be
    // blended pixel by pixel.
    if (!SameColor(vertices)) {
        return DrawShaded(stroke, triangles);
    }
    // A flat colour counts as a texture of one texel, so that maps can be made and compared in the
    // same way.
    const int width = surface ? surface->Width() : 1;
    const int height = surface ? surface->Height() : 1;
    std::vector<pixman_f_transform> maps(triangles.size());
    for (size_t index = 0; index < triangles.size(); ++index) {
        const auto& [a, b, c] = triangles[index];
        MapOf(vertices[a], vertices[b], vertices[c], stroke.dx, stroke.dy, width, height, maps[index]);
    }
    const std::optional<std::array<int, 4>> quad = QuadOf(vertices, triangles);
    // One map draws all of the quad.
    const bool whole = quad && Follows(maps.front(), vertices[(*quad)[2]], stroke.dx, stroke.dy, width, height);
    if (whole && IsUpright(vertices, *quad)) {
        // Corners 0 and 2 are opposite, so these two give the whole rectangle.
        const SDL_FPoint from = vertices[(*quad)[0]].position;
        const SDL_FPoint to = vertices[(*quad)[2]].position;
        const auto [x0, x1] = Covered(from.x + stroke.dx, to.x + stroke.dx);
        const auto [y0, y1] = Covered(from.y + stroke.dy, to.y + stroke.dy);
        const Span pixels = Span{x0, y0, x1, y1}.Meet(stroke.reach);
        if (!pixels.Empty()) {
            Composite(stroke, surface ? &maps.front() : nullptr, destination, pixels, pixels.x0, pixels.y0);
        }
        return;
    }
    // `DrawTurned` passes on whatever is not `Over` as `Add`, and it reads the texture's pixels,
    // so masks, replacing, flat colours and unfiltered pictures must not get there.
    if (surface && smooth && (blend == Blend::Over || blend == Blend::Add)) {
        std::vector<std::vector<int>> polygons;
        if (whole) {
            polygons.emplace_back(quad->begin(), quad->end());
            // Polygons and maps are matched by index, so the single quad keeps just the first
            // triangle's map, which `Follows` has found good for all four corners.
            maps.resize(1);
        } else {
            for (const auto& triangle : triangles) {
                polygons.emplace_back(triangle.begin(), triangle.end());
            }
        }
        return DrawTurned(stroke, polygons, maps);
    }
    DrawTriangles(stroke, triangles, maps);
}

// `span` is in the target's pixels, and its corner is laid at `atX`, `atY` of `destination`. These
// differ when `DrawTriangles` has the result made in a scratch image. `map` may be null only
// without a texture.
void SoftCompositor::Composite(const Stroke& stroke, const pixman_f_transform* map, pixman_image_t* destination,
                               const Span& span, int atX, int atY) {
    const SDL_Color color = stroke.color;
    const bool white = color.r == Opaque && color.g == Opaque && color.b == Opaque && color.a == Opaque;
    // Such a colour scales all four channels alike, for example 128 in each, so an ordinary mask
    // with just its alpha does the tinting.
    const bool grey = color.r == color.a && color.g == color.a && color.b == color.a;
    // The map starts from the target's pixels, so the source is read at the span's own place even
    // when the result is laid elsewhere.
    int sourceX = span.x0;
    int sourceY = span.y0;
    pixman_image_t* source = nullptr;
    if (!stroke.texture) {
        source = SolidOf(color, false);
    } else {
        // Takes a reference to the surface's image, so that the unref at the end gives back this
        // one and not the surface's own.
        source = pixman_image_ref(stroke.texture);
        if (const auto shift = ShiftOf(*map)) {
            // The transform and the filter stay on the surface's image from one stroke to the
            // next, so both are set every time; an old transform would distort this plain copy.
            pixman_image_set_transform(source, nullptr);
            sourceX += shift->first;
            sourceY += shift->second;
        } else {
            pixman_transform fixed;
            // pixman wants the map from target to source, which is the way `MapOf` makes it, so it
            // is not inverted.
            pixman_transform_from_pixman_f_transform(&fixed, map);
            pixman_image_set_transform(source, &fixed);
        }
        pixman_image_set_filter(source, stroke.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    // The colour multiplies the texels. Adding takes it channel by channel, with none of it for the alpha, which is
    // left as it was; blending over takes the tinted texels' alpha, so a colour that is not a grey tints them apart
    // first.
    pixman_image_t* mask = nullptr;
    if (stroke.blend == Blend::Add) {
        // A flat source already has the colour in it, so its mask is white; the zero in the alpha
        // keeps the target's alpha unchanged in both cases.
        mask = SolidOf(stroke.texture ? SDL_Color{color.r, color.g, color.b, 0} : SDL_Color{Opaque, Opaque, Opaque, 0},
                       true);
    } else if (stroke.texture && !white) {
        // Masking uses only the source's alpha, so the colour's alpha is enough even if it is not
        // a grey.
        mask = SolidOf(color, !grey && stroke.blend != Blend::Mask);
    }
    if (mask && stroke.blend == Blend::Over && !grey) {
        pixman_image_t* tinted = Scratch(0, span.Width(), span.Height());
        pixman_image_composite32(PIXMAN_OP_SRC, source, mask, tinted, sourceX, sourceY, 0, 0, 0, 0, span.Width(),
                                 span.Height());
        pixman_image_unref(source);
        pixman_image_unref(mask);
        mask = nullptr;
        // The scratch image takes the source's place and is released by the same unref at the end.
        // It holds just the span, so it is read from its own corner.
        source = tinted;
        sourceX = sourceY = 0;
    }
    pixman_image_composite32(OperatorOf(stroke.blend), source, mask, destination, sourceX, sourceY, 0, 0, atX, atY,
                             span.Width(), span.Height());
    pixman_image_unref(source);
    if (mask) {
        pixman_image_unref(mask);
    }
}

void SoftCompositor::DrawTurned(const Stroke& stroke, const std::vector<std::vector<int>>& polygons,
                                const std::vector<pixman_f_transform>& maps) {
    pixman_image_t* destination = Destination();
    const TurnedQuad::Image target{pixman_image_get_data(destination),
                                   pixman_image_get_stride(destination) / BytesAPixel,
                                   pixman_image_get_width(destination), pixman_image_get_height(destination)};
    const TurnedQuad::Image source{pixman_image_get_data(stroke.texture),
                                   pixman_image_get_stride(stroke.texture) / BytesAPixel,
                                   pixman_image_get_width(stroke.texture), pixman_image_get_height(stroke.texture)};
    // The polygons are passed uncut, and this keeps the drawing within the viewport, the clip and
    // the target.
    const int clip[4] = {stroke.reach.x0, stroke.reach.y0, stroke.reach.x1, stroke.reach.y1};
    const uint8_t tint[4] = {stroke.color.r, stroke.color.g, stroke.color.b, stroke.color.a};
    const TurnedQuad::Blend blend = stroke.blend == Blend::Over ? TurnedQuad::Blend::Over : TurnedQuad::Blend::Add;
    std::vector<std::vector<TurnedQuad::Point>> corners;
    for (const auto& polygon : polygons) {
        std::vector<TurnedQuad::Point>& points = corners.emplace_back();
        for (const int index : polygon) {
            const SDL_FPoint at = stroke.vertices[index].position;
            points.push_back({at.x + stroke.dx, at.y + stroke.dy});
        }
    }
    const auto draw = [&](int band, int count) {
        for (size_t index = 0; index < corners.size(); ++index) {
            const pixman_f_transform& map = maps[index];
            const TurnedQuad::Map toTexels{map.m[0][0], map.m[0][1], map.m[0][2],
                                           map.m[1][0], map.m[1][1], map.m[1][2]};
            TurnedQuad::Draw(target, source, corners[index], toTexels, tint, blend, clip, band, count);
        }
    };
    // A reach of 128 by 128 pixels is just enough to be shared. The work refers to locals of this
    // method, so all bands must be done when `Run` returns.
    if (static_cast<double>(stroke.reach.Width()) * stroke.reach.Height() >= SharedFrom && bands.Count() > 1) {
        bands.Run([&](int band) { draw(band, bands.Count()); });
    } else {
        draw(0, 1);
    }
}

/// Pixman would set every pixel in the triangles' bounds for an operator by which a clear source changes what is
/// there, where OpenGL leaves those outside the triangles alone: the result is made apart over the whole reach, and
/// laid in the triangles only.
void SoftCompositor::DrawTriangles(const Stroke& stroke, const std::vector<std::array<int, 3>>& triangles,
                                   const std::vector<pixman_f_transform>& maps) {
    pixman_image_t* destination = Destination();
    const Span& reach = stroke.reach;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, reach.x0, reach.y0, reach.Width(), reach.Height());
    // Keeps the triangles, which are passed uncut, within the reach. It belongs to the
    // destination's image and has to be taken off at the end, or it would cut later strokes too.
    pixman_image_set_clip_region32(destination, &region);
    pixman_image_t* white = pixman_image_create_solid_fill(&White);
    // Each triangle has its own map of the texels; a flat colour fills them all at once.
    const size_t rounds = stroke.texture ? triangles.size() : 1;
    for (size_t round = 0; round < rounds; ++round) {
        std::vector<pixman_triangle_t> laid;
        for (size_t index = stroke.texture ? round : 0; index < (stroke.texture ? round + 1 : triangles.size());
             ++index) {
            const auto point = [&](int corner) {
                const SDL_FPoint at = stroke.vertices[corner].position;
                return pixman_point_fixed_t{pixman_double_to_fixed(at.x + stroke.dx),
                                            pixman_double_to_fixed(at.y + stroke.dy)};
            };
            const auto& [a, b, c] = triangles[index];
            laid.push_back({point(a), point(b), point(c)});
        }
        // Uses buffer 1 because `Composite` may need buffer 0 for a tinted picture while this one
        // is in use.
        pixman_image_t* result = Scratch(1, reach.Width(), reach.Height());
        // Blending needs what is there, so the reach is copied first. It is copied anew in each
        // round, so a textured triangle blends with what the earlier ones have left.
        pixman_image_composite32(PIXMAN_OP_SRC, destination, nullptr, result, reach.x0, reach.y0, 0, 0, 0, 0,
                                 reach.Width(), reach.Height());
        Composite(stroke, stroke.texture ? &maps[round] : nullptr, result, reach, 0, 0);
        const auto count = static_cast<int>(laid.size());
        // Laying the result takes two steps: opaque white clears the pixels in the triangles to 0,
        // and adding then puts the result there. The one-bit mask has no half-covered pixels, so
        // each pixel is either replaced or left as it was.
        pixman_composite_triangles(PIXMAN_OP_OUT_REVERSE, white, destination, PIXMAN_a1, 0, 0, 0, 0, count,
                                   laid.data());
        // The scratch image starts at the reach's corner, hence the negative offsets: with the
        // reach at 30, pixel 40 of the target reads pixel 10 of the result.
        pixman_composite_triangles(PIXMAN_OP_ADD, result, destination, PIXMAN_a1, -reach.x0, -reach.y0, 0, 0, count,
                                   laid.data());
        pixman_image_unref(result);
    }
    pixman_image_unref(white);
    pixman_image_set_clip_region32(destination, nullptr);
    pixman_region32_fini(&region);
}

// Goes over the whole reach once for each triangle, testing every pixel's centre, so its cost
// grows with both. It runs on the calling thread alone.
void SoftCompositor::DrawShaded(const Stroke& stroke, const std::vector<std::array<int, 3>>& triangles) {
    pixman_image_t* destination = Destination();
    uint32_t* bits = pixman_image_get_data(destination);
    const int stride = pixman_image_get_stride(destination) / BytesAPixel;
    const double width = stroke.texture ? pixman_image_get_width(stroke.texture) : 1;
    const double height = stroke.texture ? pixman_image_get_height(stroke.texture) : 1;
    for (const auto& triangle : triangles) {
        std::array<SDL_FPoint, 3> corners;
        std::ranges::transform(triangle, corners.begin(), [&stroke](int index) {
            const SDL_FPoint at = stroke.vertices[index].position;
            return SDL_FPoint{at.x + stroke.dx, at.y + stroke.dy};
        });
        // Keeps its sign, so that dividing by it makes the weights positive inside the triangle
        // whichever way its corners turn. It is not zero, as `TrianglesOf` has dropped flat
        // triangles.
        const double area = Cross(corners[0], corners[1], corners[2]);
        for (int y = stroke.reach.y0; y < stroke.reach.y1; ++y) {
            for (int x = stroke.reach.x0; x < stroke.reach.x1; ++x) {
                const SDL_FPoint centre{static_cast<float>(x + 0.5), static_cast<float>(y + 0.5)};
                // Each weight is the share of the area opposite its corner, and together they make
                // 1. At a corner its own weight is 1 and the others are 0; in the middle each is a
                // third.
                const std::array<double, 3> weights{Cross(corners[1], corners[2], centre) / area,
                                                    Cross(corners[2], corners[0], centre) / area,
                                                    Cross(corners[0], corners[1], centre) / area};
                if (std::ranges::any_of(weights, [](double weight) { return weight < 0; })) {
                    continue;
                }
                Channels color;
                double u = 0;
                double v = 0;
                for (size_t corner = 0; corner < corners.size(); ++corner) {
                    const SDL_Vertex& vertex = stroke.vertices[triangle[corner]];
                    color = color + ChannelsOf(vertex.color) * weights[corner];
                    u += vertex.tex_coord.x * width * weights[corner];
                    v += vertex.tex_coord.y * height * weights[corner];
                }
                Channels source = color;
                if (stroke.texture) {
                    const Channels texel = Sampled(stroke.texture, u, v, stroke.smooth);
                    constexpr double Full = 255;
                    // Both factors run to 255, so the product is brought back to that range: 200
                    // tinted by 128 gives about 100.
                    source = {texel.blue * color.blue / Full, texel.green * color.green / Full,
                              texel.red * color.red / Full, texel.alpha * color.alpha / Full};
                }
                uint32_t& pixel = bits[static_cast<ptrdiff_t>(y) * stride + x];
                pixel = Packed(Blended(source, Unpacked(pixel), stroke.blend));
            }
        }
    }
}

// The buffer only grows, and the image borrows it without owning it. A second call with the same
// `which` may move the buffer, so the earlier image must be finished with by then. Old pixels are
// not cleared: callers first overwrite the whole size that they asked for.
pixman_image_t* SoftCompositor::Scratch(size_t which, int width, int height) {
    std::vector<uint32_t>& pixels = scratch[which];
    pixels.resize(std::max(pixels.size(), static_cast<size_t>(width) * height));
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * BytesAPixel);
}

}  // namespace Engine::Desktop
