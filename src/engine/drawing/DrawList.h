#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/drawing/Sprite.h"

namespace Engine {

enum class Align { Start, Centre, End };

/// The part of the spare room that lies before what is aligned.
inline float Fraction(Align align) {
    return static_cast<float>(align) / 2;
}

/// Everything that decides the pixels of a block of text.
struct TextBlock {
    /// A stretch of `text`, in bytes, with a colour of its own.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        Color color;

        bool operator==(const Span&) const = default;
    };

    /// Valid UTF-8 with no markup.
    std::string text;
    std::vector<Span> spans;
    float fontSize = 32;
    /// 0: lines break only where the text says.
    float wrapWidth = 0;
    /// How the lines stand to each other. The block is as wide as its widest line.
    Align align = Align::Start;
    /// From baseline to baseline, in font sizes. The block is that high for each line, with the glyphs in the middle.
    float lineHeight = 1.3f;
    float letterSpacing = 0;
    Color color;
    /// Makes each line a gradient from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// Drawn outside the glyphs; it adds nothing to the block's size.
    float outline = 0;
    Color outlineColor;

    bool operator==(const TextBlock&) const = default;
};

/// Pixels that the back end makes itself: a movie, a web page.
class Surface {
public:
    virtual ~Surface() = default;
};

/// Fills the rectangle with a sprite, sliced or tiled as the sprite says; with none, with the tint.
struct PictureDraw {
    Sprite sprite;
    /// The ids of SVG groups to leave out, separated by spaces.
    std::string hidden;
    /// The part of the rectangle that is drawn, in fractions from its lower left.
    Rect part{{0, 0}, {1, 1}};
    bool additive = false;

    bool operator==(const PictureDraw&) const = default;
};

/// The rectangle is exactly the block's measured size.
struct TextDraw {
    TextBlock block;

    bool operator==(const TextDraw&) const = default;
};

struct SurfaceDraw {
    std::shared_ptr<Surface> surface;
    /// Changes whenever the surface's pixels do.
    uint64_t version = 0;

    bool operator==(const SurfaceDraw&) const = default;
};

/// What is drawn up to the matching `EndMask` shows only through this sprite's alpha. Masks may nest.
struct BeginMask {
    Sprite sprite;

    bool operator==(const BeginMask&) const = default;
};

struct EndMask {
    bool operator==(const EndMask&) const = default;
};

/// What is drawn up to the matching `EndLayer` is kept as a picture of its own, which the window shows moved by
/// `offset`, taken to whole pixels. The items within are placed as though the offset were nought, and their clips are
/// their own; the clip of this item is all that the layer is seen through. Layers do not nest.
struct BeginLayer {
    Vec2 offset;

    bool operator==(const BeginLayer&) const = default;
};

struct EndLayer {
    bool operator==(const EndLayer&) const = default;
};

struct DrawItem {
    std::variant<PictureDraw, TextDraw, SurfaceDraw, BeginMask, EndMask, BeginLayer, EndLayer> what;
    /// In local units, which `transform` maps to the canvas.
    Rect rect;
    Transform transform;
    Color tint;
    /// On the canvas.
    Rect clip;

    bool operator==(const DrawItem&) const = default;
};

/// One frame, back to front. Two equal lists give the same picture.
using DrawList = std::vector<DrawItem>;

}  // namespace Engine
