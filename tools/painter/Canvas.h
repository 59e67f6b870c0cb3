#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "painter/Library.h"
#include "painter/Placement.h"
#include "painter/Traits.h"

namespace Painter {

/// Turns pieces into the SVG of one picture, and collects the gradients and repeated shapes that they share.
class Canvas {
public:
    explicit Canvas(const Library& source) : library(source) {}

    /// The piece's own attributes are defaults, for traits that `traits` lacks.
    std::string DrawPiece(const std::string& name, const Traits& traits);
    std::string DrawChildren(pugi::xml_node parent, const Traits& traits);
    /// Repeats a drawing at each placement.
    std::string Place(const std::string& drawing, const std::vector<Placement>& placements);
    /// The SVG paint for a colour, `@gradient` or `none`.
    std::string ResolvePaint(const std::string& paint, const Traits& traits);
    /// Adds `<tag id=… rest` to the definitions unless it is there already, and gives its id.
    std::string Define(const std::string& tag, const std::string& rest);

    const std::string& Definitions() const { return definitions; }
    /// Where on the picture a `<mark>` was drawn. Throws if it was not.
    Point Mark(const std::string& name) const;

private:
    std::string DrawPlaced(pugi::xml_node node, const Traits& traits);
    std::string DrawElement(pugi::xml_node node, const Traits& traits);
    std::string DrawPlainShape(pugi::xml_node node, const Traits& traits);
    std::string DefineGradient(const std::string& name, const Traits& traits);

    const Library& library;
    std::string definitions;
    std::map<std::string, std::string> ids;
    std::map<std::string, Point> marks;
    /// The placements of the elements being drawn, outermost first.
    std::vector<Placement> nesting;
};

/// A layer of traits over `outer`, holding the node's attributes other than `if`, `at`, `around` and `mirror`.
Traits TraitsOf(pugi::xml_node node, const Traits& outer);

}  // namespace Painter
