/*
 * Finds the brush for an element's name by trying five sets in order, so the earlier set wins if
 * two share a name.
 */
#include "painter/Brushes.h"

#include <stdexcept>

namespace Painter {

Brush FindBrush(const std::string& name) {
    static const BrushSet Sets[] = {
        StrokeBrushes(), ClothBrushes(), HairBrushes(), BladeBrushes(), HideBrushes(),
    };
    for (const BrushSet& set : Sets) {
        if (const auto found = set.find(name); found != set.end()) {
            return found->second;
        }
    }
    throw std::runtime_error("unknown element <" + name + ">");
}

}  // namespace Painter
