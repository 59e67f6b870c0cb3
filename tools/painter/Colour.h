#pragma once

#include <string>
#include <string_view>

#include "painter/Traits.h"

namespace Painter {

/// Works out a colour as "#rrggbb". It is written as `#rrggbb`, the name of a trait, `mix(a,b,share)`,
/// `dark(a,share)` (towards the trait `ink`) or `light(a,share)` (towards `ivory`), with no spaces.
std::string ResolveColour(std::string_view expression, const Traits& traits);

}  // namespace Painter
