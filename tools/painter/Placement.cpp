/*
 * Places a piece both as numbers and as SVG text: Apply maps a single point and Transform writes
 * the attribute, and the two must keep the same order of scale, turn and move or points and
 * drawings drift apart. ParsePlacements reads such placements from text.
 */
#include "painter/Placement.h"

#include <cmath>
#include <stdexcept>

#include "painter/Parsing.h"

namespace Painter {

Point Placement::Apply(Point point) const {
    return origin + Heading(angle * Degree) * (point.x * scaleX) +
           Heading(angle * Degree + Pi / 2) * (point.y * scaleY);
}

std::string Placement::Transform() const {
    constexpr double ScaleSteps = 1000;
    std::string transform = "translate(" + FormatNumber(origin.x) + ' ' + FormatNumber(origin.y) + ')';
    if (angle != 0) {
        transform += "rotate(" + FormatNumber(angle) + ')';
    }
    if (scaleX != 1 || scaleY != 1) {
        transform += "scale(" + FormatNumber(scaleX, ScaleSteps) + ' ' + FormatNumber(scaleY, ScaleSteps) + ')';
    }
    return transform;
}

std::vector<Placement> ParsePlacements(std::string_view text) {
    std::vector<Placement> placements;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<double> numbers = ParseNumbers(entry);
        if (numbers.size() < 2 || numbers.size() > 5) {
            throw std::runtime_error("not a placement: \"" + entry + "\"");
        }
        const auto number = [&](size_t index, double fallback) {
            return index < numbers.size() ? numbers[index] : fallback;
        };
        // Missing numbers fall back to angle 0 and scale 1, and scaleY to the size of scaleX
        // without its sign. So "5 6 0 -2" gives scaleX -2 and scaleY 2.
        placements.push_back({{numbers[0], numbers[1]}, number(2, 0), number(3, 1), number(4, std::abs(number(3, 1)))});
    }
    return placements;
}

}  // namespace Painter
