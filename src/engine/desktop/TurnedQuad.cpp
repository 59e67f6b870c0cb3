/*
 * Rasterises a convex polygon filled with a texture, on the CPU. `Draw` goes down the rows of its
 * band inside the clip, asks `RowSpan` where the row crosses the polygon, and steps a fixed-point
 * texel position along the pixels between. Each pixel goes through `SampleLanes`, the tint and the
 * blend as four 16-bit lanes and is packed to bytes only when written. No state outlives a call,
 * and different bands write different rows, so threads can share one target.
 */
#include "engine/desktop/TurnedQuad.h"

#include <emmintrin.h>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::Desktop {

namespace {

constexpr uint32_t LowChannels = 0x00FF00FF;
// Texel positions are 16.16 fixed point in 32 bits, so they must stay between -32768 and 32767
// texels.
constexpr int FractionBits = 16;
constexpr double One = 1 << FractionBits;

/// Where the row of pixel centres at `y` enters and leaves the polygon; false if it misses it.
bool RowSpan(const std::vector<TurnedQuad::Point>& corners, double y, double& from, double& to) {
    // A row that no edge crosses leaves these infinities as they are, and the comparison at the
    // end is then false.
    from = INFINITY;
    to = -INFINITY;
    for (size_t i = 0; i < corners.size(); ++i) {
        const TurnedQuad::Point& a = corners[i];
        const TurnedQuad::Point& b = corners[(i + 1) % corners.size()];
        // Each edge takes in its upper end but not its lower, so a corner between two edges counts
        // once. A level edge never passes, which keeps the division below from dividing by zero.
        if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
            const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
    }
    return from < to;
}

/// One pixel's four channels as 16-bit lanes, in the low half.
__m128i Widened(uint32_t pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

/// Each lane × its factor / 255, rounded.
__m128i Scaled(__m128i lanes, __m128i factors) {
    // Divides by 255 without a division: 255 × 128 = 32640, plus 128 is 32768, plus its own high
    // byte 128 is 32896, and the shift gives 128. The largest sum, 65407, still fits an unsigned
    // lane.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

/// The linear filter at one point, as 16-bit lanes in the low half.
__m128i SampleLanes(const TurnedQuad::Image& texture, int32_t u, int32_t v) {
    // The shift rounds down for negative positions too: half a texel before the first, -32768,
    // gives texel -1 and fraction 128.
    const int x0 = u >> FractionBits;
    const int y0 = v >> FractionBits;
    const int fx = (u >> 8) & 0xFF;
    const int fy = (v >> 8) & 0xFF;
    const int lastX = texture.width - 1;
    const int lastY = texture.height - 1;
    // Both neighbours are clamped separately, so past an edge the filter blends the edge texel
    // with itself.
    const int left = std::clamp(x0, 0, lastX);
    const int right = std::clamp(x0 + 1, 0, lastX);
    const uint32_t* top = texture.bits + static_cast<ptrdiff_t>(std::clamp(y0, 0, lastY)) * texture.stride;
    const uint32_t* bottom = texture.bits + static_cast<ptrdiff_t>(std::clamp(y0 + 1, 0, lastY)) * texture.stride;
    const __m128i zero = _mm_setzero_si128();
    // The left texel fills the low four lanes and the right one the high four, so one
    // multiplication weighs both columns.
    const __m128i upper = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(top[left])),
                                                               _mm_cvtsi32_si128(static_cast<int>(top[right]))),
                                            zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(bottom[left])),
                                                               _mm_cvtsi32_si128(static_cast<int>(bottom[right]))),
                                            zero);
    // The two weights add up to 256, so a lane reaches at most 255 × 256 = 65280 and does not
    // overflow.
    const __m128i down =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<int16_t>(256 - fy))),
                                     _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<int16_t>(fy)))),
                       8);
    const __m128i across =
        _mm_set_epi16(static_cast<int16_t>(fx), static_cast<int16_t>(fx), static_cast<int16_t>(fx),
                      static_cast<int16_t>(fx), static_cast<int16_t>(256 - fx), static_cast<int16_t>(256 - fx),
                      static_cast<int16_t>(256 - fx), static_cast<int16_t>(256 - fx));
    const __m128i weighed = _mm_mullo_epi16(down, across);
    // Folds the right column onto the left; the high half is left with remains that callers must
    // ignore.
    return _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
}

}  // namespace

void TurnedQuad::Draw(const Image& target, const Image& texture, const std::vector<Point>& corners, const Map& map,
                      const uint8_t tint[4], Blend blend, const int clip[4], int band, int bands) {
    constexpr int RowsABand = 8;
    const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255 && tint[3] == 255;
    // The lanes run blue, green, red, alpha, as the bytes of 0xAARRGGBB lie in memory.
    const __m128i factors = _mm_set_epi16(0, 0, 0, 0, tint[3], tint[0], tint[1], tint[2]);
    const __m128i opaque = _mm_set1_epi16(255);
    // A step is off by at most half of 1/65536, under a hundredth of a texel after 1000 pixels.
    // Each row starts anew from the doubles, so the error does not grow downwards.
    const auto stepU = static_cast<int32_t>(std::lround(map.a * One));
    const auto stepV = static_cast<int32_t>(std::lround(map.d * One));
    for (int y = clip[1]; y < clip[3]; ++y) {
        // With two bands, rows 0 to 7 go to band 0, 8 to 15 to band 1 and 16 to 23 to band 0
        // again. The clip must lie within the target, as nothing else bounds the rows and pixels
        // written.
        if ((y / RowsABand) % bands != band) {
            continue;
        }
        const double centreY = y + 0.5;
        double from = 0;
        double to = 0;
        if (!RowSpan(corners, centreY, from, to)) {
            continue;
        }
        // The first pixel is the first whose centre is at or after `from`, the end the first whose
        // centre is at or after `to`. A span from 2.5 to 5.5 draws pixels 2, 3 and 4, so polygons
        // that meet at an edge do not draw a pixel twice.
        const int x0 = std::max(clip[0], static_cast<int>(std::ceil(from - 0.5)));
        const int x1 = std::min(clip[2], static_cast<int>(std::ceil(to - 0.5)));
        if (x0 >= x1) {
            continue;
        }
        // The sample point of a pixel is its centre; that of a linear filter lies half a texel before the texel's.
        const double centreX = x0 + 0.5;
        auto u = static_cast<int32_t>(std::lround((map.a * centreX + map.b * centreY + map.c - 0.5) * One));
        auto v = static_cast<int32_t>(std::lround((map.d * centreX + map.e * centreY + map.f - 0.5) * One));
        uint32_t* pixel = target.bits + static_cast<ptrdiff_t>(y) * target.stride + x0;
        for (int x = x0; x < x1; ++x, ++pixel, u += stepU, v += stepV) {
            __m128i source = SampleLanes(texture, u, v);
            if (!white) {
                source = Scaled(source, factors);
            }
            if (blend == Blend::Over) {
                const int alpha = _mm_extract_epi16(source, 3);
                // Alpha alone is not enough to skip a pixel: premultiplied colour with no alpha
                // still adds light.
                if (alpha == 0 && _mm_cvtsi128_si32(_mm_packus_epi16(source, source)) == 0) {
                    continue;
                }
                const __m128i kept =
                    Scaled(Widened(*pixel), _mm_sub_epi16(opaque, _mm_set1_epi16(static_cast<int16_t>(alpha))));
                *pixel =
                    static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(source, kept), source)));
            } else {
                // Adding leaves the target's alpha as it was.
                const auto sum = static_cast<uint32_t>(_mm_cvtsi128_si32(
                    _mm_adds_epu8(_mm_packus_epi16(source, source), _mm_cvtsi32_si128(static_cast<int>(*pixel)))));
                *pixel = (sum & 0x00FFFFFF) | (*pixel & 0xFF000000);
            }
        }
    }
}

}  // namespace Engine::Desktop
