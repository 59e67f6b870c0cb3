#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Desktop {

/// Lays a texture, filtered linearly, over a convex polygon of any slant on 0xAARRGGBB pixels, premultiplied, blended
/// over or added, as OpenGL fills triangles: each pixel whose centre lies inside, sampled at its centre. Pixman has no
/// fast path for a turned picture, which a fight draws a great deal of.
class TurnedQuad {
public:
    struct Image {
        uint32_t* bits;
        int stride;
        int width;
        int height;
    };
    struct Point {
        double x;
        double y;
    };
    /// The texel, in the texture's pixels, that falls at each point of the target: u = a x + b y + c, v = d x + e y +
    /// f.
    struct Map {
        double a, b, c, d, e, f;
    };
    enum class Blend { Over, Add };

    /// `corners` in order around the polygon; `tint` premultiplied, as red, green, blue and alpha; `clip` is x0, y0,
    /// x1, y1 in the target's pixels. Of `bands` threads, this one draws the rows of band `band`.
    static void Draw(const Image& target, const Image& texture, const std::vector<Point>& corners, const Map& map,
                     const uint8_t tint[4], Blend blend, const int clip[4], int band = 0, int bands = 1);
};

}  // namespace Engine::Desktop
