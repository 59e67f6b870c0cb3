#pragma once

#include <map>
#include <string>

#include "painter/Element.h"

namespace Painter {

/// Draws one kind of element as SVG. art/portraits/README.md lists the attributes of each.
using Brush = std::string (*)(const Element&);

/// Brushes by the name of their element.
using BrushSet = std::map<std::string, Brush>;

BrushSet StrokeBrushes();
BrushSet ClothBrushes();
BrushSet HairBrushes();
BrushSet BladeBrushes();
BrushSet HideBrushes();

/// Throws if no set has a brush of that name.
Brush FindBrush(const std::string& name);

}  // namespace Painter
