#pragma once

#include "engine/drawing/DrawList.h"
#include "engine/widgets/Image.h"

namespace Engine {

class Backend;

void ReadField(Align& field, std::string_view text, const Binder&);

/// Text in its object's rectangle. `<color=#RRGGBB>` and `</color>` colour a stretch of it.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    /// "left", "centre" or "right"; "top", "centre" or "bottom".
    Align align = Align::Centre;
    Align valign = Align::Centre;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// One character to a line.
    bool vertical = false;
    /// Draws the text smaller where it would overflow the rectangle.
    bool shrink = false;
    /// Keeps the rectangle as high as the text. Set it before the text is first shown.
    bool fitHeight = false;
    /// Off for text that the player wrote.
    bool markup = true;
    float lineHeight = 1.3f;
    float letterSpacing = 0;
    std::optional<Color> bottomColor;
    float outline = 0;
    Color outlineColor = Colors::Black;

    /// The size of the text, and the advance of any other in this style on one line.
    Vec2 PreferredSize() const;
    float Advance(std::string_view sample) const;
    /// The text without its markup.
    std::string PlainText() const;

    void Draw(Canvas& canvas, const DrawState& state) const override;

private:
    /// A text as it reads: without its markup, with the spans that this leaves.
    struct Reading {
        std::string source;
        bool markup = false;
        bool vertical = false;
        std::string text;
        std::vector<TextBlock::Span> spans;
    };

    /// A block as it was before it was fitted to its room, and what fitting made of it.
    struct Fitting {
        TextBlock block;
        Vec2 room;
        bool shrink = false;
        bool wrap = false;
        bool vertical = false;
        const Backend* measurer = nullptr;
        float fontSize = 0;
        Vec2 size;
    };

    void OnLayout() override;
    TextBlock Block(std::string_view source, float width) const;
    /// Most texts stay as they are for many frames: the last one read is read again only once it changes.
    const Reading& Read(std::string_view source) const;
    /// Shrinks the block where it must be to fit `room`, and returns its size. The last fitting is measured again only
    /// once the block or its room changes.
    Vec2 Fit(TextBlock& block, Vec2 room) const;

    mutable Reading reading;
    mutable bool hasReading = false;
    mutable std::optional<Fitting> fitting;
};

/// Reads "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace Engine
