#pragma once

#include <string>
#include <vector>

#include "painter/Library.h"

namespace Painter {

/// A finished SVG document and its path below the output folder.
struct Picture {
    std::string file;
    std::string svg;
};

/// Paints every picture that the recipe's kind of subject lists.
std::vector<Picture> PaintRecipe(const Library& library, pugi::xml_node recipe);

}  // namespace Painter
