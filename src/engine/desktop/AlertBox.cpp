/*
 * Lays the box out once, in the constructor, and paints it from the stored result. Each block is
 * measured at the width it will be wrapped to, and its height decides where the next one starts;
 * the button and the box's height follow from the last. Paint measures nothing, so it can be
 * called repeatedly with the same outcome.
 */
#include "engine/desktop/AlertBox.h"

#include <cmath>

#include "engine/desktop/Bitmap.h"
#include "engine/desktop/Typesetter.h"

namespace Engine::Desktop {
namespace {

constexpr float Width = 720;
constexpr float Margin = 40;
constexpr float TextWidth = Width - 2 * Margin;
constexpr float SentenceSize = 26;
constexpr float DetailSize = 20;
constexpr float LabelSize = 26;
constexpr float Gap = 12;
constexpr float ButtonGap = 24;
constexpr Vec2 ButtonSize{120, 44};
constexpr float BottomMargin = 26;
constexpr float Line = 2;
constexpr Color Paper{0.95f, 0.92f, 0.84f, 1};
constexpr Color Ink{0.16f, 0.13f, 0.14f, 1};
constexpr Color Faint{0.38f, 0.34f, 0.33f, 1};
/// Where a line may break although nothing shows there, and where it must not.
constexpr std::string_view BreakHere = "\u200B";
constexpr std::string_view KeepTogether = "\u2060";

/// A path may break after each separator, or nowhere at all.
std::string Path(std::string_view path, bool whole) {
    std::string text;
    for (const char byte : path) {
        text += byte;
        if (byte == '/' || byte == '-') {
            // A line could otherwise break after a hyphen, so a hyphen is joined to what follows
            // even in a path that may break at its slashes.
            text += whole || byte == '-' ? KeepTogether : BreakHere;
        }
    }
    return text;
}

/// A path stays whole where it fits on one line; a longer one breaks only after its separators.
std::string Breakable(const std::string& detail, const TextBlock& style) {
    std::string text;
    for (size_t at = 0; at < detail.size();) {
        // With no blank left, the end is the text's size, and `at` then steps past it and ends the
        // loop. Two blanks in a row give an empty word, and both are copied.
        const size_t end = std::min(detail.find_first_of(" \n", at), detail.size());
        const std::string_view word = std::string_view(detail).substr(at, end - at);
        if (word.find('/') == std::string_view::npos) {
            text += word;
        } else {
            TextBlock alone = style;
            alone.text = word;
            // Without a wrap width, the measured x is the path's length on a single line, which
            // can be compared with the width of the box.
            alone.wrapWidth = 0;
            text += Path(word, Typesetter::Instance().Measure(alone).x <= style.wrapWidth);
        }
        if (end < detail.size()) {
            text += detail[end];
        }
        at = end + 1;
    }
    return text;
}

}  // namespace

AlertBox::AlertBox(const std::string& sentence, const std::string& detail) {
    const bool chinese = Typesetter::Instance().Covers(sentence);
    float top = Margin;
    if (chinese) {
        top = Add({.text = sentence, .fontSize = SentenceSize, .color = Ink}, top) + Gap;
    }
    // Without the sentence, the detail says it all, as large.
    TextBlock said{
        .fontSize = chinese ? DetailSize : SentenceSize, .wrapWidth = TextWidth, .color = chinese ? Faint : Ink};
    // Set after the style, because Breakable measures paths with the block's own font size and
    // wrap width.
    said.text = Breakable(detail, said);
    top = Add(said, top) + ButtonGap;
    // The button sits at the right margin: x runs from 720 - 40 - 120 = 560 to 680.
    button = {{Width - Margin - ButtonSize.x, top}, {Width - Margin, top + ButtonSize.y}};
    // Measured text heights may be fractional; rounding up gives the bitmap whole pixels without
    // cutting into the bottom margin.
    size = {Width, std::ceil(button.max.y + BottomMargin)};
    TextBlock label{.text = chinese ? "确定" : "OK", .fontSize = LabelSize, .color = Ink};
    const Vec2 labelSize = Typesetter::Instance().Measure(label);
    // The label is placed by its own measure instead of through Add, which would put it at the
    // left margin and move the layout on.
    texts.push_back({button.Centre() - labelSize / 2, std::move(label)});
}

float AlertBox::Add(TextBlock block, float top) {
    block.wrapWidth = TextWidth;
    // Measured after the wrap width is set, since wrapping decides the height, and before the
    // block is moved away.
    const float height = Typesetter::Instance().Measure(block).y;
    texts.push_back({{Margin, top}, std::move(block)});
    return top + height;
}

Bitmap AlertBox::Paint() const {
    return Bitmap::Paint(size, [this](cairo_t* cairo) {
        SetSource(cairo, Paper);
        cairo_paint(cairo);
        SetSource(cairo, Ink);
        cairo_set_line_width(cairo, Line);
        // The stroke straddles the outline: with a width of 2, the left side at 560 covers 559 to
        // 561.
        cairo_rectangle(cairo, button.min.x, button.min.y, button.Size().x, button.Size().y);
        cairo_stroke(cairo);
        for (const Text& text : texts) {
            // Saving and restoring keeps each text's translation from adding to the next one's.
            cairo_save(cairo);
            cairo_translate(cairo, text.corner.x, text.corner.y);
            Typesetter::Instance().Paint(cairo, text.block);
            cairo_restore(cairo);
        }
    });
}

}  // namespace Engine::Desktop
