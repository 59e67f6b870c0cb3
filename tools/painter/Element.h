#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "painter/Geometry.h"
#include "painter/Placement.h"
#include "painter/Traits.h"

namespace Painter {

class Canvas;

/// How a path is painted. `fill` is "paint [opacity]" and `stroke` is "paint [width [opacity]]", where a paint is a
/// colour, `@gradient` or `none`. What is left empty is inherited.
struct Style {
    std::string fill;
    std::string stroke;
    /// The gap between the round dots that the stroke breaks into.
    std::string beads;
    /// The lengths of the square-ended dashes and gaps that the stroke breaks into.
    std::string dashes;
};

/// One element of a piece as a brush sees it: its attributes with traits filled in, and the means to paint.
/// A getter without a fallback throws when the attribute is missing.
class Element {
public:
    Element(pugi::xml_node source, const Traits& scope, Canvas& target) : node(source), traits(scope), canvas(target) {}

    bool Has(const char* name) const;
    std::string Text(const char* name) const;
    std::string Text(const char* name, const std::string& fallback) const;
    double Number(const char* name) const;
    double Number(const char* name, double fallback) const;
    std::vector<double> Numbers(const char* name) const;
    Profile Widths(const char* name) const;
    /// One spline for each run of guide points; runs are parted by `|`.
    std::vector<Curve> Curves(const char* name) const;
    /// The element's own `fill`, `stroke`, `beads` and `dashes`.
    Style OwnStyle() const;

    /// A style as SVG attributes.
    std::string Attributes(const Style& style) const;
    /// An SVG path, or nothing if `data` is empty.
    std::string Path(const std::string& data, const Style& style) const;
    /// A piece of the library, drawn at each placement.
    std::string Stamp(const std::string& piece, const std::vector<Placement>& placements) const;
    /// What the element's own children draw, at each placement.
    std::string StampChildren(const std::vector<Placement>& placements) const;

private:
    std::string PaintAttributes(const std::string& role, const std::string& paint) const;

    pugi::xml_node node;
    const Traits& traits;
    Canvas& canvas;
};

}  // namespace Painter
