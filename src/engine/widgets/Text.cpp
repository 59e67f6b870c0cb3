/*
 * Turns a source string into a block that can be measured and drawn. Read takes out the colour
 * tags and breaks vertical text into lines, Block adds the style, and Fit shrinks the font if
 * asked and measures the result. Read and Fit keep their last result inside const methods, so a
 * text that stays the same is not parsed and measured again for each drawing.
 */
#include "engine/widgets/Text.h"

#include <charconv>

#include "engine/core/Utf8.h"
#include "engine/drawing/Canvas.h"
#include "engine/services/Backend.h"
#include "engine/templates/Registry.h"
#include "engine/templates/Styles.h"

namespace Engine {
namespace {

constexpr std::string_view ColorOpening = "<color=";
constexpr std::string_view ColorClosing = "</color>";
constexpr float ShrinkStep = 2;
constexpr float SmallestFontSize = 12;

std::optional<Color> MarkupColor(std::string_view name) {
    static const std::map<std::string_view, Color> Basic{
        {"red", Colors::Red}, {"green", Colors::Green}, {"yellow", Colors::Yellow}, {"white", Colors::White}};
    // Style colours win over the basic names, and a leading # skips both. A name found nowhere
    // ends in ParseHexColor, which refuses it for want of a #.
    if (const std::string* named = name.starts_with('#') ? nullptr : Styles::FindColour(name)) {
        return ParseHexColor(*named);
    }
    const auto basic = Basic.find(name);
    return basic != Basic.end() ? basic->second : ParseHexColor(name);
}

/// Moves a text into a block, turning its colour tags into spans. Anything else in angle brackets is plain text.
class MarkupReader {
public:
    explicit MarkupReader(TextBlock& block) : block(block) {}

    /// True if the text began with a tag, which is then gone from it.
    bool TakeTag(std::string_view& text) {
        // A closing tag with no colour open stays in the text as written, as does an opening tag
        // whose colour is unknown.
        if (text.starts_with(ColorClosing) && !colors.empty()) {
            colors.pop_back();
            text.remove_prefix(ColorClosing.size());
            return true;
        }
        const size_t end = text.starts_with(ColorOpening) ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) {
            return false;
        }
        const std::optional<Color> color = MarkupColor(text.substr(0, end).substr(ColorOpening.size()));
        if (color) {
            colors.push_back(*color);
            text.remove_prefix(end + 1);
        }
        return color.has_value();
    }

    void Append(char byte) {
        const size_t at = block.text.size();
        block.text += byte;
        if (colors.empty()) {
            return;
        }
        // Spans are byte ranges of the finished text, without the tags. The last one grows while
        // the colour stays the same and no plain byte came between; uncoloured bytes get no span.
        // In "<color=red>a<color=green>b</color>c</color>" the spans are red 0 to 1, green 1 to 2
        // and red again 2 to 3.
        if (block.spans.empty() || block.spans.back().end != at || block.spans.back().color != colors.back()) {
            block.spans.push_back({at, at, colors.back()});
        }
        ++block.spans.back().end;
    }

private:
    TextBlock& block;
    // The open colours, innermost last, so that a closing tag brings back the one around it.
    std::vector<Color> colors;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Six digits get full alpha: #FF8000 becomes FF8000FF, which is read from the top byte down as
    // red, green, blue and alpha.
    bits = text.size() == 7 ? bits << 8 | 0xFF : bits;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void ReadField(Align& field, std::string_view text, const Binder&) {
    // The vertical names follow the horizontal ones in the same order, so the remainder folds both
    // sets onto the same three values.
    field = static_cast<Align>(ReadChoice(text, {"left", "centre", "right", "top", "middle", "bottom"}) % 3);
}

TextBlock Text::Block(std::string_view source, float width) const {
    // The colour goes in opaque; Draw puts its alpha into the tint instead. Fading a text
    // therefore leaves the block equal and does not make Fit measure again.
    TextBlock block{.fontSize = fontSize,
                    .wrapWidth = wrap ? width : 0,
                    .align = align,
                    .lineHeight = lineHeight,
                    .letterSpacing = letterSpacing,
                    .color = color.WithAlpha(1),
                    .bottomColor = bottomColor,
                    .outline = outline,
                    .outlineColor = outlineColor};
    const Reading& parsed = Read(source);
    block.text = parsed.text;
    block.spans = parsed.spans;
    return block;
}

const Text::Reading& Text::Read(std::string_view source) const {
    // The result depends on these three inputs. The reference returned holds only until a call
    // with others replaces the reading.
    if (hasReading && reading.source == source && reading.markup == markup && reading.vertical == vertical) {
        return reading;
    }
    TextBlock block;
    const std::string valid = Utf8::Encode(Utf8::Decode(source));
    MarkupReader reader(block);
    for (std::string_view rest = valid; !rest.empty();) {
        if (markup && rest.front() == '<' && reader.TakeTag(rest)) {
            continue;
        }
        // In UTF-8, bytes of the form 10xxxxxx continue a character. Breaking before one would
        // split it, so a two-byte letter gets a single line break ahead of its first byte.
        const bool beginsCharacter = (rest.front() & 0xC0) != 0x80;
        if (vertical && beginsCharacter && !block.text.empty()) {
            reader.Append('\n');
        }
        reader.Append(rest.front());
        rest.remove_prefix(1);
    }
    reading = {std::string(source), markup, vertical, std::move(block.text), std::move(block.spans)};
    hasReading = true;
    return reading;
}

Vec2 Text::PreferredSize() const {
    return Backend::Current().MeasureText(Block(text, object->Size().x));
}

float Text::Advance(std::string_view sample) const {
    return Backend::Current().MeasureText(Block(sample, 0)).x;
}

std::string Text::PlainText() const {
    std::string plain = Block(text, 0).text;
    if (vertical) {
        // Takes out the breaks that Read put between the characters; any in the source go with
        // them.
        std::erase(plain, '\n');
    }
    return plain;
}

void Text::OnLayout() {
    if (fitHeight) {
        object->SetSize({object->Size().x, PreferredSize().y});
    } else {
        LeaveLayout();
    }
}

Vec2 Text::Fit(TextBlock& block, Vec2 room) const {
    Backend& measurer = Backend::Current();
    if (fitting && fitting->room == room && fitting->shrink == shrink && fitting->wrap == wrap &&
        fitting->vertical == vertical && fitting->measurer == &measurer && fitting->block == block) {
        block.fontSize = fitting->fontSize;
        return fitting->size;
    }
    // The key has to be stored before the loop changes the block: it holds the font size asked
    // for, while the size found is kept apart in fontSize.
    fitting = Fitting{block, room, shrink, wrap, vertical, &measurer};
    Vec2 size = measurer.MeasureText(block);
    // Width does not count for vertical text, and height counts only for wrapped or vertical text.
    const auto overflows = [&] { return (!vertical && size.x > room.x) || ((wrap || vertical) && size.y > room.y); };
    // The size is checked before the step, so 14 stops at 12 but 13 ends at 11. Text that still
    // overflows then is left so.
    while (shrink && overflows() && block.fontSize > SmallestFontSize) {
        block.fontSize -= ShrinkStep;
        size = measurer.MeasureText(block);
    }
    fitting->fontSize = block.fontSize;
    fitting->size = size;
    return size;
}

void Text::Draw(Canvas& canvas, const DrawState& state) const {
    if (text.empty()) {
        return;
    }
    const Vec2 room = state.rect.Size();
    TextBlock block = Block(text, room.x);
    const Vec2 size = Fit(block, room);
    // The rectangle's min is its bottom left corner, hence the reversed vertical fraction. Where
    // the text is larger than the room the difference is negative, and the overflow falls on the
    // side away from the alignment.
    const Vec2 corner = state.rect.min + (room - size) * Vec2{Fraction(align), 1 - Fraction(valign)};
    canvas.Add(TextDraw{std::move(block)},
               {{corner, corner + size}, state.transform, state.tint.WithAlpha(state.tint.a * color.a), state.clip});
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::Text, Engine::Graphic, text, fontSize, align, valign, wrap, vertical, shrink, fitHeight,
                   markup, lineHeight, letterSpacing, bottomColor, outline, outlineColor);
