/*
 * Turns the XML pieces of a library into SVG text. DrawPiece fetches a piece and draws its
 * children; each child goes through DrawPlaced, which handles its position, and DrawElement, which
 * picks the way to draw it and may come back to DrawPiece or DrawChildren. Traits carry named
 * values down this recursion. The canvas itself collects the shared definitions, the stack of
 * placements and the marks, so a mark must be drawn before Mark is asked for it.
 */
#include "painter/Canvas.h"

#include <fmt/core.h>

#include <ranges>
#include <set>
#include <stdexcept>

#include "painter/Brushes.h"
#include "painter/Colour.h"
#include "painter/Element.h"
#include "painter/Parsing.h"

namespace Painter {
namespace {

using Names = std::set<std::string_view>;

// DrawChildren and DrawPlaced use these up, so they neither reach the SVG nor become traits.
const Names LayoutAttributes = {"if", "at", "around", "mirror"};
// Left out when a shape's attributes are copied, because Element writes the style in its own way.
const Names StyleAttributes = {"fill", "stroke", "beads", "dashes"};
const Names PlainShapes = {"g", "path", "circle", "ellipse", "rect"};

/// The node's attributes as they stand, less those that lay it out and those in `skipped`.
std::string CopyAttributes(pugi::xml_node node, const Traits& traits, const Names& skipped) {
    std::string attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!LayoutAttributes.contains(attribute.name()) && !skipped.contains(attribute.name())) {
            attributes += fmt::format(R"( {}="{}")", attribute.name(), traits.Expand(attribute.value()));
        }
    }
    return attributes;
}

/// Turns about the origin for "first last step", in degrees.
std::vector<Placement> Turns(const std::vector<double>& range) {
    if (range.size() != 3 || range[2] <= 0) {
        throw std::runtime_error("\"around\" takes a first angle, a last angle and a positive step");
    }
    std::vector<Placement> turns;
    for (double angle = range[0]; angle <= range[1]; angle += range[2]) {
        turns.push_back({.angle = angle});
    }
    return turns;
}

}  // namespace

Traits TraitsOf(pugi::xml_node node, const Traits& outer) {
    Traits traits(&outer);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!LayoutAttributes.contains(attribute.name())) {
            // Values are expanded with the outer traits, so an attribute cannot refer to another
            // one on the same node.
            traits.Set(attribute.name(), outer.Expand(attribute.value()));
        }
    }
    return traits;
}

std::string Canvas::DrawPiece(const std::string& name, const Traits& traits) {
    // Lets a trait switch a part off: "none" or a name such as "hat/none" draws nothing and needs
    // no piece in the library.
    if (name == "none" || name.ends_with("/none")) {
        return "";
    }
    const pugi::xml_node piece = library.Get("piece", name);
    try {
        Traits withDefaults(&traits);
        for (const pugi::xml_attribute attribute : piece.attributes()) {
            // A piece's own attributes are defaults, used only where the caller gives no value.
            // They are expanded with those already set, so a default may refer to an earlier one
            // but not to a later one.
            if (!traits.Find(attribute.name())) {
                withDefaults.Set(attribute.name(), withDefaults.Expand(attribute.value()));
            }
        }
        return DrawChildren(piece, withDefaults);
    } catch (const std::exception& error) {
        // Each level of nesting puts its name in front, so the message reads as a path from the
        // outer piece to the fault.
        throw std::runtime_error(name + ": " + error.what());
    }
}

std::string Canvas::DrawChildren(pugi::xml_node parent, const Traits& traits) {
    std::string drawing;
    for (const pugi::xml_node child : parent.children()) {
        if (traits.Satisfies(child.attribute("if").value())) {
            drawing += DrawPlaced(child, traits);
        }
    }
    return drawing;
}

std::string Canvas::Place(const std::string& drawing, const std::vector<Placement>& placements) {
    if (drawing.empty() || placements.empty()) {
        return "";
    }
    if (placements.size() == 1) {
        return fmt::format("<g transform=\"{}\">\n{}</g>\n", placements[0].Transform(), drawing);
    }
    // Several copies share one definition and differ only in their transform, which keeps the
    // drawing from being repeated in the output.
    const std::string id = Define("g", ">\n" + drawing + "</g>\n");
    std::string uses;
    for (const Placement& placement : placements) {
        uses += fmt::format("<use href=\"#{}\" transform=\"{}\"/>\n", id, placement.Transform());
    }
    return uses;
}

std::string Canvas::ResolvePaint(const std::string& paint, const Traits& traits) {
    if (paint.starts_with('@')) {
        return "url(#" + DefineGradient(paint.substr(1), traits) + ')';
    }
    return paint == "none" ? paint : ResolveColour(paint, traits);
}

// `rest` continues the opening tag straight after the id, so it must hold any further attributes,
// the closing bracket, the content and the end tag. Equal text gets the id it was given before and
// is written once; new text gets the next number, starting with d0.
std::string Canvas::Define(const std::string& tag, const std::string& rest) {
    const auto [entry, added] = ids.emplace(tag + rest, fmt::format("d{}", ids.size()));
    if (added) {
        definitions += fmt::format(R"(<{} id="{}"{})", tag, entry->second, rest);
    }
    return entry->second;
}

Point Canvas::Mark(const std::string& name) const {
    const auto found = marks.find(name);
    if (found == marks.end()) {
        throw std::runtime_error("no mark \"" + name + "\"");
    }
    return found->second;
}

std::string Canvas::DrawPlaced(pugi::xml_node node, const Traits& traits) {
    const Element element(node, traits, *this);
    const std::vector<Placement> placements = ParsePlacements(element.Text("at", ""));
    // Only the first placement is remembered, so a mark inside an element with several copies lies
    // in the first one. An element without "at" adds a neutral entry, which keeps the push and pop
    // paired.
    nesting.push_back(placements.empty() ? Placement() : placements[0]);
    std::string drawing = DrawElement(node, traits);
    nesting.pop_back();

    // Place answers nothing for an empty list, so an element without "at" must not go through it.
    if (!placements.empty()) {
        drawing = Place(drawing, placements);
    }
    // The order matters: the element is first moved, then turned about the origin, then mirrored.
    // One position, four turns and a mirror make eight copies.
    if (element.Has("around")) {
        drawing = Place(drawing, Turns(element.Numbers("around")));
    }
    if (element.Has("mirror")) {
        drawing = Place(drawing, {{}, {.scaleX = -1, .scaleY = 1}});
    }
    return drawing;
}

std::string Canvas::DrawElement(pugi::xml_node node, const Traits& traits) {
    const std::string tag = node.name();
    const Element element(node, traits, *this);
    if (PlainShapes.contains(tag)) {
        return DrawPlainShape(node, traits);
    }
    if (tag == "draw") {
        return DrawPiece(element.Text("piece"), TraitsOf(node, traits));
    }
    if (tag == "with") {
        return DrawChildren(node, TraitsOf(node, traits));
    }
    if (tag == "mark") {
        Point point;
        // Goes from the innermost placement outwards, starting at the mark's own origin. With
        // plain moves, a mark 5 to the right inside a group 10 to the right ends at 15. The mark's
        // own "at" is already on the stack, and a repeated name replaces the earlier point.
        for (const auto& placement : std::views::reverse(nesting)) {
            point = placement.Apply(point);
        }
        marks[element.Text("name")] = point;
        return "";
    }
    return FindBrush(tag)(element);
}

std::string Canvas::DrawPlainShape(pugi::xml_node node, const Traits& traits) {
    const Element element(node, traits, *this);
    const std::string attributes =
        CopyAttributes(node, traits, StyleAttributes) + element.Attributes(element.OwnStyle());
    if (!node.first_child()) {
        return fmt::format("<{}{}/>\n", node.name(), attributes);
    }
    const std::string content = DrawChildren(node, traits);
    // A parent without attributes would change nothing, so only its content is kept.
    return attributes.empty() ? content : fmt::format("<{0}{1}>\n{2}</{0}>\n", node.name(), attributes, content);
}

std::string Canvas::DefineGradient(const std::string& name, const Traits& traits) {
    const pugi::xml_node gradient = library.Get("gradient", name);
    // A radius makes the gradient radial; without one it is linear.
    const std::string tag = gradient.attribute("r") ? "radialGradient" : "linearGradient";
    std::string rest = CopyAttributes(gradient, traits, {"name", "stops"}) + '>';
    // Stops are separated by semicolons and their words by spaces: "0 red;1 blue 0.5" gives an
    // opaque red and a half-transparent blue. A stop without a colour throws. As traits are
    // expanded first, one gradient can yield several definitions in different colours.
    for (const std::string& stop : Split(traits.Expand(gradient.attribute("stops").value()), ';')) {
        const std::vector<std::string> words = Split(stop, ' ');
        rest += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", words.at(0),
                            ResolveColour(words.at(1), traits), words.size() > 2 ? words[2] : "1");
    }
    return Define(tag, rest + "</" + tag + ">\n");
}

}  // namespace Painter
