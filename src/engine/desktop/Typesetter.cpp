/*
 * Lays out, measures and paints blocks of text with Pango and Cairo. Whatever is asked of a block
 * goes through `LayOut`, so its measured size, its line starts and its painted lines come from the
 * same breaks. `LinesOf` then takes the lines from the layout, and for painting `Place` sets their
 * baselines before `Outline` and `Fill` draw them. The one shared instance holds the Pango
 * context, set up once, and a cache of sizes that only `Measure` changes.
 */
#include "engine/desktop/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/desktop/Bitmap.h"

namespace Engine::Desktop {
namespace {

constexpr size_t MaxMeasured = 4096;
/// How far the middle of a Chinese character is above the baseline, in font sizes.
constexpr float GlyphMiddle = 0.36f;

using Layout = Handle<PangoLayout, g_object_unref>;

// One laid out line, in canvas units. The glyphs belong to the layout, which must outlive it; the
// position stays zero until `Place` sets it.
struct Line {
    PangoLayoutLine* glyphs;
    float width;
    /// The left end of the baseline.
    double x = 0;
    double y = 0;
};

// Gives a stretch of the text its own colour and alpha, which Pango uses in place of the Cairo
// source, even where that is a gradient.
void AddSpan(PangoAttrList* list, const TextBlock::Span& span) {
    // Pango's channels have 16 bits, so 0.5 becomes 32767. The least is 1 because Pango's renderer
    // takes an alpha of 0 as not set, which would show a clear span in full.
    const auto channel = [](float value) { return static_cast<guint16>(std::clamp(value * 65535, 1.f, 65535.f)); };
    const Color color = span.color;
    for (PangoAttribute* attribute : {pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b)),
                                      pango_attr_foreground_alpha_new(channel(color.a))}) {
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        // The list owns the attribute from here on, so it is not freed here.
        pango_attr_list_insert(list, attribute);
    }
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

/// A Chinese character of the common blocks.
bool IsHan(char32_t code) {
    return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF);
}

struct Character {
    char32_t code;
    /// Where it begins in the text, in bytes.
    size_t begin;
};

// Pairs each character with its byte offset, as the rules for numbers look at characters while
// Pango's attributes count bytes: "40符" gives offsets 0, 1 and 2.
std::vector<Character> CharactersOf(std::string_view text) {
    std::vector<Character> characters;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t begin = text.size() - rest.size();
        characters.push_back({Utf8::TakeFirst(rest), begin});
    }
    return characters;
}

/// A number is kept on one line with the unit after it and the sign before it, and a short name that the sign joins
/// to it: "40符", "+15%", "得心-20级".
void KeepNumbersWhole(PangoAttrList* list, std::string_view text) {
    constexpr std::u32string_view Signs = U"+-−×";
    constexpr size_t LongestName = 4;
    const std::vector<Character> characters = CharactersOf(text);
    const size_t count = characters.size();
    const auto code = [&characters](size_t at) { return characters[at].code; };
    const auto byteAt = [&](size_t at) { return static_cast<guint>(at < count ? characters[at].begin : text.size()); };
    for (size_t at = 0; at < count;) {
        if (!IsDigit(code(at))) {
            ++at;
            continue;
        }
        // In "得心-20级" the digits begin at character 3. The sign moves the start to 2 and the two
        // characters of the name move it to 0; with the unit after the digits the range covers all
        // 12 bytes. Of a name longer than four characters only the last four are kept with the
        // number.
        size_t begin = at;
        if (begin > 0 && Signs.find(code(begin - 1)) != std::u32string_view::npos) {
            const size_t sign = --begin;
            while (begin > 0 && sign - begin < LongestName && IsHan(code(begin - 1))) {
                --begin;
            }
        }
        const auto inNumber = [&](size_t i) {
            // A point or comma belongs to the number only with a digit after it, so "1,500" is one
            // number.
            return IsDigit(code(i)) || ((code(i) == U'.' || code(i) == U',') && i + 1 < count && IsDigit(code(i + 1)));
        };
        while (at < count && inNumber(at)) {
            ++at;
        }
        // Whatever follows counts as the unit unless it is a space or a line break. Ranges may
        // overlap: in "3+5" both numbers take the plus.
        if (at < count && code(at) != U' ' && code(at) != U'\n') {
            ++at;
        }
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = byteAt(begin);
        whole->end_index = byteAt(at);
        pango_attr_list_insert(list, whole);
    }
}

Layout LayOut(PangoContext* context, const TextBlock& block) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), Typeface);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in device units, not points, so the font map's resolution does not scale
    // it; 20 becomes 20480 Pango units.
    pango_font_description_set_absolute_size(font.get(), std::max(1.f, block.fontSize) * PANGO_SCALE);

    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    // An attribute made without indices covers the whole text, as this one and the one before do.
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(pango_units_from_double(block.letterSpacing)));
    for (const TextBlock::Span& span : block.spans) {
        AddSpan(attributes.get(), span);
    }
    KeepNumbersWhole(attributes.get(), block.text);

    // The layout copies the font description and takes its own reference to the attributes, so
    // both handles may release theirs on return.
    Layout layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // A width of -1 turns wrapping off, so lines then end only at breaks in the text itself.
    pango_layout_set_width(layout.get(), block.wrapWidth > 0 ? pango_units_from_double(block.wrapWidth) : -1);
    pango_layout_set_text(layout.get(), block.text.data(), static_cast<int>(block.text.size()));
    return layout;
}

// Pango gives even an empty text one line, which `Widest` relies on, as it may not be called with
// none. The widths are those of the logical extents, not of the ink.
std::vector<Line> LinesOf(const Layout& layout) {
    std::vector<Line> lines;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(glyphs, nullptr, &extents);
        lines.push_back({glyphs, static_cast<float>(pango_units_to_double(extents.width))});
    }
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// Baselines fall on whole pixels, which keeps level strokes crisp.
void Place(std::vector<Line>& lines, const TextBlock& block, cairo_t* cairo) {
    const float width = Widest(lines);
    // The share of the spare width that goes before a line: if the widest is 100, a line of 60
    // starts at 0, 20 or 40.
    const float slackBefore = block.align == Align::Start ? 0 : block.align == Align::Centre ? 0.5f : 1;
    float middle = block.lineHeight / 2;
    for (Line& line : lines) {
        line.x = (width - line.width) * slackBefore;
        // `middle` counts in font sizes. At size 20 and line height 1.5 the first baseline is at
        // (0.75 + 0.36) × 20 = 22.2 and the next at 52.2.
        line.y = (middle + GlyphMiddle) * block.fontSize;
        // Only device coordinates know whole pixels, so the rounding needs the transform that the
        // text will be painted with.
        cairo_user_to_device(cairo, &line.x, &line.y);
        line.y = std::round(line.y);
        cairo_device_to_user(cairo, &line.x, &line.y);
        middle += block.lineHeight;
    }
}

void Outline(cairo_t* cairo, const TextBlock& block, const Line& line) {
    constexpr double CurveTolerance = 0.25;
    SetSource(cairo, block.outlineColor);
    cairo_set_tolerance(cairo, CurveTolerance);
    // A stroke lies half on each side of the glyph's edge, hence the doubled width; `Fill` covers
    // the inner half afterwards.
    cairo_set_line_width(cairo, 2 * block.outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cairo, line.x, line.y);
    pango_cairo_layout_line_path(cairo, line.glyphs);
    cairo_stroke(cairo);
}

void Fill(cairo_t* cairo, const TextBlock& block, const Line& line) {
    SetSource(cairo, block.color);
    if (block.bottomColor) {
        // The gradient is made anew for each line, one font size high around the middle of its
        // characters: with the baseline at 22 and size 20 it runs from 4.8 to 24.8.
        const double top = line.y - (GlyphMiddle + 0.5) * block.fontSize;
        const Handle<cairo_pattern_t, cairo_pattern_destroy> gradient(
            cairo_pattern_create_linear(0, top, 0, top + block.fontSize));
        for (const auto& [offset, color] : {std::pair(0, block.color), std::pair(1, *block.bottomColor)}) {
            cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
        }
        cairo_set_source(cairo, gradient.get());
    }
    cairo_move_to(cairo, line.x, line.y);
    pango_cairo_show_layout_line(cairo, line.glyphs);
}

}  // namespace

// Blocks that differ only in other fields, such as colour, get the same hash and are left to the
// map's equality test.
size_t TextBlockHash::operator()(const TextBlock& block) const {
    return std::hash<std::string>()(block.text) ^ std::hash<float>()(block.fontSize + block.wrapWidth);
}

Typesetter& Typesetter::Instance() {
    static Typesetter instance;
    return instance;
}

Typesetter::Typesetter() {
    // Must come before the font map is first used, so that the first text already finds the
    // subset.
    PreferSubsetTypeface();
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Hinting would fit glyphs and their widths to the pixel grid, and the line breaks would then
    // shift with the window's scale.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    // Chinese and Japanese share code points for characters drawn differently; the language steers
    // the choice to the Chinese forms.
    pango_context_set_language(context.get(), pango_language_from_string("zh-cn"));
}

void Typesetter::Release(PangoContext* context) {
    g_object_unref(context);
}

Vec2 Typesetter::Measure(const TextBlock& block) {
    if (const auto known = measured.find(block); known != measured.end()) {
        return known->second;
    }
    // The cache is emptied whole when full, which bounds its memory; sizes still in use are simply
    // measured again.
    if (measured.size() >= MaxMeasured) {
        measured.clear();
    }
    const Layout layout = LayOut(context.get(), block);
    const std::vector<Line> lines = LinesOf(layout);
    // Two lines at line height 1.5 and size 20 are 60 high. The outline is not counted in.
    return measured[block] = {Widest(lines), static_cast<float>(lines.size()) * block.lineHeight * block.fontSize};
}

std::vector<size_t> Typesetter::LineStarts(const TextBlock& block) const {
    const Layout layout = LayOut(context.get(), block);
    std::vector<size_t> starts;
    for (const Line& line : LinesOf(layout)) {
        starts.push_back(static_cast<size_t>(line.glyphs->start_index));
    }
    return starts;
}

void Typesetter::Paint(cairo_t* cairo, const TextBlock& block) const {
    const Layout layout = LayOut(context.get(), block);
    std::vector<Line> lines = LinesOf(layout);
    Place(lines, block, cairo);
    if (block.outline > 0) {
        // All outlines go first, so that a line's outline cannot cover the fill of the line above.
        for (const Line& line : lines) {
            Outline(cairo, block, line);
        }
    }
    for (const Line& line : lines) {
        Fill(cairo, block, line);
    }
}

bool Typesetter::Covers(const std::string& text) const {
    return pango_layout_get_unknown_glyphs_count(LayOut(context.get(), {.text = text}).get()) == 0;
}

std::vector<std::string> Typesetter::FamiliesOf(const std::string& text) const {
    const Layout layout = LayOut(context.get(), {.text = text});
    const Handle<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout.get()));
    std::vector<std::string> families;
    do {
        // The iterator gives a null run at the end of each line.
        if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get())) {
            const Handle<PangoFontDescription, pango_font_description_free> font(
                pango_font_describe(run->item->analysis.font));
            const std::string family = pango_font_description_get_family(font.get());
            // Only neighbouring repeats are dropped, so a family that returns after another is
            // listed again.
            if (families.empty() || families.back() != family) {
                families.push_back(family);
            }
        }
    } while (pango_layout_iter_next_run(runs.get()));
    return families;
}

bool FontsCover(const std::string& text) {
    return Typesetter::Instance().Covers(text);
}

}  // namespace Engine::Desktop
