/*
 * Paints cloth and limbs. A panel lofts its guides into a surface, with u running across the cloth
 * and v down towards the hem, and then ripples the lower edge. The dye, pattern, motifs, hem and
 * folds take their points from that one rippled sheet, so they stay aligned when the wave changes.
 * Paint joins the layers from back to front, and optional ones such as the lining and the hem add
 * nothing when their attribute is absent.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "painter/Brushes.h"
#include "painter/Jitter.h"
#include "painter/Outline.h"
#include "painter/Parsing.h"

namespace Painter {
namespace {

const Style Pearls{.stroke = "gold 4.5", .beads = "11"};

/// An upper arm as a closed tube with rounded ends.
std::string Tube(const Curve& arm, const Profile& width) {
    constexpr double ElbowBulge = 20;
    constexpr double ShoulderBulge = 9;
    const Curve right = arm.Offset(Scaled(width, 0.5));
    const Curve left = arm.Offset(Scaled(width, -0.5));
    // Runs along one side, round the elbow, back along the other side and round the shoulder. The
    // bulges are fixed lengths, so the tube reaches slightly past both ends of its curve.
    return Outline({right, Spline({right(1), arm(1) + Heading(arm.Angle(1)) * ElbowBulge, left(1)}), left.Reversed(),
                    Spline({left(0), arm(0) - Heading(arm.Angle(0)) * ShoulderBulge, right(0)})});
}

// Keeps the first `share` of the surface and lets v span it from 0 to 1 again: with a share of
// 0.6, v = 1 gives the old v = 0.6.
Surface Shortened(const Surface& whole, double share) {
    return {[whole, share](double u, double v) { return whole(u, v * share); }};
}

/// A panel of cloth stretched between guide curves, with a rippling lower edge.
class Panel {
public:
    // hemSegments reads lobes, and members are initialised in the order of their declaration, so
    // lobes must stay declared above it. The sheet shortens each column by wave * (1 + Ripple), so
    // with the default wave of 0.025 the hem lies between 0.95 and 1 of the length.
    explicit Panel(const Element& source)
        : element(source),
          flat(Shortened(Loft(source.Curves("guides")), source.Number("length", 1))),
          wave(source.Number("wave", 0.025)),
          lobes(source.Number("lobes", 3)),
          seed(source.Number("seed", 1)),
          hemSegments(std::max(3, static_cast<int>(lobes) * 3)),
          thread(source.Text("thread", "gold")),
          sheet{[this](double u, double v) { return flat(u, v * (1 - wave * (1 + Ripple(u)))); }} {}
    // The sheet's lambda holds `this`, so the sheet of a copy would still read the members of the
    // panel it was copied from.
    Panel(const Panel&) = delete;

    std::string Paint() const {
        return Lining() + Dye() + Pattern() + Motifs() + Hem() + Folds() + Cuff() + ArmFolds();
    }

private:
    double Ripple(double u) const { return std::sin(u * lobes * 2 * Pi + seed); }

    /// The inside of the cloth, seen where the hem lifts.
    std::string Lining() const {
        if (!element.Has("lining")) {
            return "";
        }
        // The sheet is shortened by 1 + Ripple but this edge by 1 - Ripple, so the lining hangs
        // lowest where the cloth lifts. With a wave of 0.025 and Ripple at 1, the cloth ends at
        // 0.95 and the lining at 1.004; with Ripple at -1 they end at 1 and 0.959, and the cloth
        // hides it.
        const Curve edge{[this](double u) { return flat(u, 1.004 - wave * (1 - Ripple(u)) * 0.9); }, hemSegments};
        return element.Path(Outline({sheet.Across(0.9), edge.Reversed()}), {element.Text("lining"), "gold 1.2"});
    }

    /// A sleeve and its arm share one outline, so it is stroked first and both are filled over it.
    std::string Dye() const {
        const std::string fill = element.Text("fill");
        const std::string edge = Outline(
            {sheet.Down(0), sheet.Across(1, hemSegments), sheet.Down(1).Reversed(), sheet.Across(0, 2).Reversed()});
        if (!element.Has("arm")) {
            return element.Path(edge, {fill, thread + " 1.6"});
        }
        const std::string tube = Tube(element.Curves("arm").at(0), element.Widths("widths"));
        return element.Path(edge + tube, {.stroke = thread + " 3"}) + element.Path(tube, {fill}) +
               element.Path(edge, {fill});
    }

    /// Rows of armour plates, and panels of a second colour.
    std::string Pattern() const {
        std::string rows;
        const double rowCount = element.Number("plates", 0);
        for (int i = 1; i <= rowCount; ++i) {
            rows += Line(sheet.Across(i * 0.88 / (rowCount + 0.6)).Part(0.03, 0.97));
        }
        std::string stripes;
        if (element.Has("stripes")) {
            constexpr double Count = 9;
            // Takes the ninths that start at 1, 3, 5 and 7, so four stripes alternate with five
            // bare strips and both sides of the cloth stay bare. Count is a double to keep i /
            // Count from being an integer division.
            for (int i = 1; i < Count; i += 2) {
                stripes += Outline({sheet.Down(i / Count), sheet.Down((i + 1) / Count).Reversed()});
            }
        }
        return element.Path(rows, {.stroke = "gold 15 .85", .dashes = "2 7"}) +
               element.Path(stripes, {element.Text("stripes", "")});
    }

    /// Embroidery at each of the `spots`, which are placements on the sheet: "u v angle scale".
    std::string Motifs() const {
        if (!element.Has("motif")) {
            return "";
        }
        std::vector<Placement> spots = ParsePlacements(element.Text("spots"));
        for (Placement& spot : spots) {
            const auto [u, v] = spot.origin;
            spot.origin = sheet(u, v);
            // u and v are copies, so they still name the place on the sheet after the origin is
            // overwritten. Where the cloth hangs straight down its direction is 90 degrees, and
            // taking that off leaves an angle of 0 upright.
            spot.angle += sheet.Down(u).Angle(v) / Degree - 90;
        }
        return element.Stamp(element.Text("motif"), spots);
    }

    std::string Hem() const {
        if (!element.Has("hem")) {
            return "";
        }
        const double depth = element.Number("depth", 0.05);
        const std::string band =
            Outline({sheet.Across(1, hemSegments), sheet.Across(1 - depth, hemSegments).Reversed()});
        return element.Path(band, {element.Text("hem"), "gold 1.6"}) +
               element.Path(Line(sheet.Across(1 - depth / 2, hemSegments)), Pearls);
    }

    /// Each fold is a thread with a shadow that widens beside it towards the hem.
    std::string Folds() const {
        constexpr std::array Starts = {0.02, 0.06, 0.14, 0.26};
        const double count = element.Number("folds", 5);
        // The folds draw from one generator in turn, so adding or moving a draw changes the folds
        // after it.
        Jitter jitter(seed);
        std::string shadows;
        std::string threads;
        for (int i = 0; i < count; ++i) {
            const double u = (i + 0.55 + jitter.Between(-0.2, 0.2)) / (count + 0.4);
            // Truncation turns 0 to 3.99 into an index from 0 to 3; a limit of 4 could reach past
            // the array.
            const double start = Starts[static_cast<size_t>(jitter.Between(0, 3.99))];
            const double slant = jitter.Between(-0.5, 0.5) / count;
            const auto fold = [&](double spread) {
                // The slant fades out towards the hem while the spread grows from 0 at the top to
                // its peak near t = 0.81. Together they can stray past a side, and the clamp holds
                // the fold on the sheet.
                return Curve{[=, this](double t) {
                                 const double across = u + slant * (1 - t) + spread * std::sin(t * Pi * 0.62);
                                 return sheet(std::clamp(across, 0.0, 1.0), std::lerp(start, 1.0, t));
                             },
                             4};
            };
            shadows += Outline({fold(0), fold(jitter.Between(0.45, 0.8) / count).Reversed()});
            threads += Line(fold(0));
        }
        return element.Path(shadows, {element.Text("shade", "ink .25")}) +
               element.Path(threads, {.stroke = thread + " 1.1 .75"});
    }

    /// The opening of a sleeve, along the first guide; `side` is 1 when the cloth lies to the right of it.
    std::string Cuff() const {
        if (!element.Has("cuff")) {
            return "";
        }
        const double side = element.Number("side", 1);
        // Without its sign, the cuff is 22 wide at the start of the guide, 28 halfway and 6 at the
        // end. gape has the opposite sign, so the pale opening lies on the other side of the
        // guide, and its sine closes it at both ends.
        const Profile width = [side](double t) { return -side * (22 + 14 * std::sin(Pi * t) - 16 * t); };
        const Profile gape = [width](double t) { return -0.9 * width(t) * std::sin(Pi * t); };
        const Curve edge = sheet.Down(0);
        const auto border = [this](double v) { return Line(sheet.Across(v).Part(0.14, 0.96)); };
        return element.Path(border(0.9) + border(0.965), {.stroke = "gold 2"}) +
               element.Path(border(0.933), {.stroke = "gold 7", .beads = "13"}) +
               element.Path(Outline({edge, edge.Offset(gape).Reversed()}), {"@pale", thread + " 1.2"}) +
               element.Path(Outline({edge, edge.Offset(width).Reversed()}), {element.Text("cuff"), "gold 1.6"}) +
               element.Path(Line(edge.Offset(Scaled(width, 0.5))), Pearls);
    }

    std::string ArmFolds() const {
        if (!element.Has("arm")) {
            return "";
        }
        const Curve arm = element.Curves("arm").at(0);
        const Profile swell = Through({0, 32, 0});
        return element.Path(Band(arm, swell, 0, 0.4) + Band(arm.Part(0.3, 1), swell, -0.5, -0.3),
                            {element.Text("shade", "ink .25")}) +
               element.Path(Line(arm.Part(0.1, 0.95)), {.stroke = "gold 1.1 .7"});
    }

    // Only a reference is kept, so the element must outlive the panel.
    const Element& element;
    Surface flat;
    double wave;
    double lobes;
    double seed;
    int hemSegments;
    std::string thread;
    Surface sheet;
};

std::string PaintCloth(const Element& element) {
    return Panel(element).Paint();
}

/// A limb in close cloth: a rounded tube, shaded down one side.
std::string PaintLimb(const Element& element) {
    const Curve limb = element.Curves("through").at(0);
    const Profile width = element.Widths("widths");
    // The sine brings the shading to nothing at both ends, clear of the rounded caps.
    const Profile swell = [&width](double t) { return width(t) * std::sin(Pi * t); };
    const std::string shadow = Band(limb, swell, -0.46, -0.2) + Band(limb.Part(0.3, 1), swell, 0.05, 0.2);
    return element.Path(Tube(limb, width), element.OwnStyle()) +
           element.Path(shadow, {element.Text("shade", "ink .22")});
}

}  // namespace

BrushSet ClothBrushes() {
    return {{"cloth", PaintCloth}, {"limb", PaintLimb}};
}

}  // namespace Painter
