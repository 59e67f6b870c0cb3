#pragma once

#include <initializer_list>
#include <string>

#include "painter/Geometry.h"

// Curves as SVG path data. Results can be joined with + to make one path of several figures.
namespace Painter {

std::string Line(const Curve& curve);

/// The closed figure that follows each side in turn.
std::string Outline(std::initializer_list<Curve> sides);

/// A strip along `spine`, between two fractions of its width: the defaults give the whole stroke of a brush.
std::string Band(const Curve& spine, const Profile& width, double from = -0.5, double to = 0.5);

}  // namespace Painter
