/*
 * Paints strokes, repeated pieces and lettering. The line, taper, ribbon and along brushes all
 * fetch their curves through Spines, so `offset` and `part` act alike in each, and they differ in
 * what they lay along the result. The spiral makes its own curve, and the inscription stacks text
 * elements instead of drawing a path.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "painter/Brushes.h"
#include "painter/Outline.h"

namespace Painter {
namespace {

/// The element's curves, cut to its `part` and moved sideways by its `offset`.
std::vector<Curve> Spines(const Element& element) {
    std::vector<Curve> spines = element.Curves("through");
    for (Curve& spine : spines) {
        // The offset goes first, so its widths are spread over the whole curve and `part` then
        // cuts the moved curve.
        if (element.Has("offset")) {
            spine = spine.Offset(element.Widths("offset"));
        }
        if (element.Has("part")) {
            const std::vector<double> part = element.Numbers("part");
            spine = spine.Part(part.at(0), part.at(1));
        }
    }
    return spines;
}

std::string PaintLine(const Element& element) {
    std::string data;
    for (const Curve& spine : Spines(element)) {
        data += Line(spine);
    }
    return element.Path(data, element.OwnStyle());
}

/// A stroke that swells and thins.
std::string PaintTaper(const Element& element) {
    const std::vector<double> widths = element.Numbers("widths");
    const std::vector<double> band = element.Has("band") ? element.Numbers("band") : std::vector{-0.5, 0.5};
    std::string drawing;
    for (const Curve& spine : Spines(element)) {
        // There must be at least one segment between neighbouring widths, or the band could pass
        // some of them over: 5 widths on a curve of 2 segments raise it to 4.
        const Curve fine = spine.InSegments(std::max(spine.segments, static_cast<int>(widths.size()) - 1));
        drawing += element.Path(Band(fine, Through(widths), band.at(0), band.at(1)), element.OwnStyle());
    }
    return drawing;
}

/// A scarf that turns over now and then and shows its other face.
std::string PaintRibbon(const Element& element) {
    constexpr double LengthOfFace = 270;
    constexpr double Overlap = 0.1;
    constexpr double WideScarf = 20;
    const double width = element.Number("width");
    std::array<std::string, 2> faces;
    for (const Curve& spine : Spines(element)) {
        // A scarf 1000 long gives 1000 / 270, rounded to 4 faces. Even the shortest gets 2, so
        // that both sides show.
        const double count = std::max(2.0, std::round(spine.Length() / LengthOfFace));
        for (int i = 0; i < count; ++i) {
            // Each face runs a tenth of its length into its neighbours: of 4 faces, the second
            // covers 0.225 to 0.525. The limits keep the first and last on the curve.
            const Curve face =
                spine.Part(std::max((i - Overlap) / count, 0.0), std::min((i + 1 + Overlap) / count, 1.0));
            const double start = i == 0 && width > WideScarf ? width * 0.7 : 0;
            faces[i % 2] += Band(face.InSegments(std::max(4, static_cast<int>(spine.segments / count) + 2)),
                                 Through({start, width * 0.8, width, width * 0.75, 0}));
        }
    }
    const std::string edge = element.Text("stroke", "gold 1.2");
    // The back faces are drawn first, so the front ones cover them where they overlap.
    return element.Path(faces[1], {element.Text("back"), edge}) + element.Path(faces[0], {element.Text("fill"), edge});
}

std::string PaintSpiral(const Element& element) {
    constexpr double Shrink = 0.88;
    const double radius = element.Number("r");
    const double turns = element.Number("turns", 1.5);
    // The radius shrinks from `r` to 0.12 of it. Negative turns wind the other way, and 1.5 turns
    // take 6 segments.
    const Curve spiral{[=](double t) { return Heading(t * turns * 2 * Pi) * (radius * (1 - Shrink * t)); },
                       static_cast<int>(std::ceil(std::abs(turns) * 4))};
    return element.Path(Line(spiral), element.OwnStyle());
}

/// Repeats the element's children along its curves, their x axis following the curve.
std::string PaintAlong(const Element& element) {
    const double count = element.Number("count");
    const Profile size = element.Has("sizes") ? element.Widths("sizes") : Through({1});
    const Profile turn = element.Has("turns") ? element.Widths("turns") : Through({0});
    std::vector<Placement> placements;
    for (const Curve& spine : Spines(element)) {
        for (int i = 0; i < count; ++i) {
            // The maximum avoids a division by zero for a single copy, which lands at the start of
            // the curve.
            const double t = i / std::max(count - 1, 1.0);
            placements.push_back({spine(t), spine.Angle(t) / Degree + turn(t), size(t)});
        }
    }
    return element.StampChildren(placements);
}

std::vector<std::string> Characters(const std::string& utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // In UTF-8 a byte of the form 10xxxxxx continues the character before it, so the text must
        // not begin with one: back() needs a character to add to.
        const bool continues = (byte & 0xc0) == 0x80;
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

/// A column of characters centred on the origin, shrunk if it would be longer than `room`.
std::string PaintInscription(const Element& element) {
    constexpr double Leading = 1.08;
    constexpr double CentreToBaseline = 0.36;
    const std::vector<std::string> characters = Characters(element.Text("text"));
    const auto count = static_cast<double>(characters.size());
    // Dividing the room by the count and the leading gives the largest size that fits: 4
    // characters in a room of 216 get at most 50.
    const double size = std::min(element.Number("size"), element.Number("room") / count / Leading);
    std::string column;
    for (int i = 0; i < count; ++i) {
        const double y = ((i - (count - 1) / 2) * Leading + CentreToBaseline) * size;
        column += fmt::format(R"(<text y="{:.1f}">{}</text>)", y, characters[i]);
    }
    return fmt::format(
        R"(<g font-family="LXGW WenKai" font-weight="bold" font-size="{:.1f}" text-anchor="middle"{}>{}</g>)"
        "\n",
        size, element.Attributes(element.OwnStyle()), column);
}

}  // namespace

BrushSet StrokeBrushes() {
    return {{"line", PaintLine},     {"taper", PaintTaper}, {"ribbon", PaintRibbon},
            {"spiral", PaintSpiral}, {"along", PaintAlong}, {"inscription", PaintInscription}};
}

}  // namespace Painter
