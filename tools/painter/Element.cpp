/*
 * Reads the attributes of one XML node with traits expanded, and turns paint descriptions into SVG
 * text. The typed getters all go through the throwing `Text`, so expansion and the error for a
 * missing attribute live in one place. Work that needs the library or shared definitions, such as
 * drawing pieces and resolving paints, is passed to the canvas with the same traits.
 */
#include "painter/Element.h"

#include <fmt/core.h>

#include <stdexcept>

#include "painter/Canvas.h"
#include "painter/Parsing.h"

namespace Painter {

bool Element::Has(const char* name) const {
    // An attribute whose text expands to "none" counts as absent, so a trait can switch a feature
    // off.
    return Text(name, "none") != "none";
}

std::string Element::Text(const char* name) const {
    if (!node.attribute(name)) {
        throw std::runtime_error(fmt::format("<{}> lacks \"{}\"", node.name(), name));
    }
    return traits.Expand(node.attribute(name).value());
}

std::string Element::Text(const char* name, const std::string& fallback) const {
    // The fallback stands in for a missing attribute alone; one that is present but empty or
    // "none" is returned as it is.
    return node.attribute(name) ? Text(name) : fallback;
}

double Element::Number(const char* name) const {
    return Numbers(name).at(0);
}

double Element::Number(const char* name, double fallback) const {
    // Goes through `Has`, so "none" gives the fallback here instead of failing as a number.
    return Has(name) ? Number(name) : fallback;
}

std::vector<double> Element::Numbers(const char* name) const {
    return ParseNumbers(Text(name));
}

Profile Element::Widths(const char* name) const {
    return Through(Numbers(name));
}

std::vector<Curve> Element::Curves(const char* name) const {
    std::vector<Curve> curves;
    for (const std::string& run : Split(Text(name), '|')) {
        curves.push_back(Spline(ParsePoints(run)));
    }
    return curves;
}

Style Element::OwnStyle() const {
    // Missing attributes become empty strings, which `Attributes` leaves out so that the SVG
    // inherits them.
    return {Text("fill", ""), Text("stroke", ""), Text("beads", ""), Text("dashes", "")};
}

std::string Element::Attributes(const Style& style) const {
    std::string attributes = PaintAttributes("fill", style.fill) + PaintAttributes("stroke", style.stroke);
    if (!style.beads.empty()) {
        // Dashes of zero length show as dots because the picture's root element sets round line
        // caps. Dashes with a length need butt caps instead, or the caps would eat into the gaps.
        attributes += fmt::format(R"( stroke-dasharray="0 {}")", style.beads);
    }
    if (!style.dashes.empty()) {
        attributes += fmt::format(R"( stroke-dasharray="{}" stroke-linecap="butt")", style.dashes);
    }
    return attributes;
}

std::string Element::Path(const std::string& data, const Style& style) const {
    return data.empty() ? "" : fmt::format("<path d=\"{}\"{}/>\n", data, Attributes(style));
}

std::string Element::Stamp(const std::string& piece, const std::vector<Placement>& placements) const {
    // The piece is drawn once with this element's traits, and that one drawing is repeated at the
    // placements.
    return canvas.Place(canvas.DrawPiece(piece, traits), placements);
}

std::string Element::StampChildren(const std::vector<Placement>& placements) const {
    return canvas.Place(canvas.DrawChildren(node, traits), placements);
}

std::string Element::PaintAttributes(const std::string& role, const std::string& paint) const {
    const std::vector<std::string> words = Split(paint, ' ');
    if (words.empty()) {
        return "";
    }
    std::string attributes = fmt::format(R"( {}="{}")", role, canvas.ResolvePaint(words[0], traits));
    for (size_t i = 1; i < words.size(); ++i) {
        // The words after the paint depend on the role: a stroke of "ink 2 0.5" gets stroke-width
        // 2 and stroke-opacity 0.5, while a fill of "ink 0.5" gets fill-opacity 0.5.
        attributes += fmt::format(R"( {}-{}="{}")", role, role == "stroke" && i == 1 ? "width" : "opacity", words[i]);
    }
    return attributes;
}

}  // namespace Painter
