/*
 * Paints hair as solid bands with thin strands on top. In a coil each rope is finished before the
 * next, so a later rope covers an earlier one's strands. Among locks the strands are gathered and
 * drawn after all the bands, so no lock hides another's strand.
 */
#include <cmath>

#include "painter/Brushes.h"
#include "painter/Jitter.h"
#include "painter/Outline.h"

namespace Painter {
namespace {

/// A dressed rope of hair with two strands picked out.
std::string PaintCoil(const Element& element) {
    const Profile width = element.Widths("widths");
    std::string drawing;
    for (const Curve& spine : element.Curves("through")) {
        const std::string strands = Line(spine.Offset(Scaled(width, -0.22))) + Line(spine.Offset(Scaled(width, 0.12)));
        drawing += element.Path(Band(spine, width), {element.Text("fill", "hair"), "hairEdge .8"}) +
                   element.Path(strands, {.stroke = "sheen .7"});
    }
    return drawing;
}

/// Loose locks that stream between two guides, with a stray wisp on either side.
std::string PaintLocks(const Element& element) {
    constexpr int Segments = 6;
    const Surface sheet = Loft(element.Curves("guides"));
    const double count = element.Number("count", 6);
    const Profile width = Scaled(Through({0.6, 1, 0.85, 0.4, 0}), element.Number("width", 34));
    const Style style{element.Text("fill", "@locks"), "hairEdge .7"};
    Jitter jitter(element.Number("seed", 4));
    std::string drawing;
    std::string strands;
    for (int i = 0; i < count; ++i) {
        // Spreads the locks over the full width with one at each guide: 6 locks stand 0.2 apart.
        const double u = i / (count - 1);
        const double length = jitter.Between(0.78, 1);
        const double phase = jitter.Between(0, 2 * Pi);
        // The sway is multiplied by t, so a lock starts exactly at its u and drifts by at most
        // 0.13 at its end. The drawn length lets it stop anywhere from 0.78 of the sheet to its
        // full length.
        const Curve lock{[&](double t) { return sheet(u + 0.13 * t * std::sin(phase + t * 6), t * length); }, Segments};
        drawing += element.Path(Band(lock, width), style);
        strands += Line(lock.Part(0.03, 0.9));
    }
    for (const double u : {-0.2, 1.15}) {
        const Curve wisp{[&](double t) { return sheet(u + 0.2 * std::sin(t * 7), t * 0.92); }, Segments};
        drawing += element.Path(Band(wisp, Through({1, 3, 3, 2, 0})), style);
    }
    return drawing + element.Path(strands, {.stroke = "sheen .9"});
}

}  // namespace

BrushSet HairBrushes() {
    return {{"coil", PaintCoil}, {"locks", PaintLocks}};
}

}  // namespace Painter
