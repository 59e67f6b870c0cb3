/*
 * Merges changed rectangles into parts to copy and checks both how many parts come out and that
 * none of the changed area is lost, by probing points of each original rectangle.
 */
#include <gtest/gtest.h>

#include "engine/desktop/Damage.h"

using namespace Engine;

TEST(Damage, PartsCopiedTogetherStillHoldEveryChangedPixel) {
    const auto holds = [](const std::vector<Rect>& parts, Vec2 point) {
        return std::ranges::any_of(parts, [point](const Rect& part) { return part.Contains(point); });
    };
    const struct {
        const char* what;
        std::vector<Rect> changed;
        size_t copies;
    } cases[] = {
        {"two neighbours", {{{0, 0}, {40, 40}}, {{60, 0}, {100, 40}}}, 1},
        {"one inside another", {{{0, 0}, {400, 400}}, {{100, 100}, {120, 120}}}, 1},
        {"two corners of the window", {{{0, 0}, {40, 40}}, {{1240, 680}, {1280, 720}}}, 2},
        {"a row of twenty", {}, 1},
    };
    for (auto [what, changed, copies] : cases) {
        SCOPED_TRACE(what);
        if (changed.empty()) {
            // Twenty squares of 30 pixels with gaps of 30, from 0 to 1170; the empty list in the
            // table stands for this row.
            for (float x = 0; x < 1200; x += 60) {
                changed.push_back({{x, 300}, {x + 30, 330}});
            }
        }
        const std::vector<Rect> copied = Desktop::Coalesced(changed, 256 * 256);
        EXPECT_EQ(copied.size(), copies);
        for (const Rect& part : changed) {
            // Half a pixel inside the far corner is the centre of the last pixel: (40, 40) is
            // probed at (39.5, 39.5).
            for (const Vec2 corner : {part.min, part.max - Vec2{0.5f, 0.5f}, part.Centre()}) {
                EXPECT_TRUE(holds(copied, corner)) << corner.x << ", " << corner.y;
            }
        }
    }
}
