#include <algorithm>
#include <stdexcept>

#include "painter/Brushes.h"
#include "painter/Outline.h"

namespace Painter {
namespace {

/// Marks are drawn for a body of this width, and scaled to the width where they fall.
constexpr double NominalWidth = 100;
/// Where a body is thinner than this, it is left bare.
constexpr double ThinnestCovered = 14;

/// Places along one row of a body, `pitch` apart in nominal units, the first `lead` pitches from the start.
/// `row` is the distance from the spine as a fraction of the width.
std::vector<Placement> Row(const Curve& spine, const Profile& width, double row, double pitch, double lead) {
    const Curve track = spine.Offset(Scaled(width, row));
    const double length = spine.Length();
    const auto step = [&](double t) { return pitch * std::max(width(t), ThinnestCovered) / NominalWidth / length; };
    std::vector<Placement> places;
    for (double t = lead * step(0); t <= 1; t += step(t)) {
        if (width(t) >= ThinnestCovered) {
            places.push_back({track(t), track.Angle(t) / Degree, width(t) / NominalWidth});
        }
    }
    return places;
}

/// The element's rows, every other one shifted by half a pitch.
std::vector<Placement> Rows(const Element& element) {
    const double pitch = element.Number("pitch");
    if (pitch <= 0) {
        throw std::runtime_error("<cover> takes a positive pitch");
    }
    const std::vector<double> rows = element.Numbers("rows");
    std::vector<Placement> places;
    for (const Curve& spine : element.Curves("through")) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::vector<Placement> row = Row(spine, element.Widths("widths"), rows[i], pitch, i % 2 ? 1 : 0.5);
            places.insert(places.end(), row.begin(), row.end());
        }
    }
    return places;
}

/// Scales, spots, fur or feathers over a taper. A `mark` makes them all one path, which is far quicker to draw than
/// as many copies of the element's children.
std::string PaintCover(const Element& element) {
    const std::vector<Placement> places = Rows(element);
    if (!element.Has("mark")) {
        return element.StampChildren(places);
    }
    std::string data;
    for (const Curve& mark : element.Curves("mark")) {
        for (const Placement& place : places) {
            data += Line({[&](double t) { return place.Apply(mark(t)); }, mark.segments});
        }
    }
    return element.Path(data, element.OwnStyle());
}

}  // namespace

BrushSet HideBrushes() {
    return {{"cover", PaintCover}};
}

}  // namespace Painter
