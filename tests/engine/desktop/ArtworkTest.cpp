/*
 * Grows a picture frame by frame from 100 to 700 pixels and checks that a few rasters serve every
 * size, with the exact one once it stops.
 */
#include <gtest/gtest.h>

#include "engine/desktop/Artwork.h"

using namespace Engine;

TEST(Artwork, AGrowingPictureIsRasterisedAFewTimesAndExactlyWhenItStops) {
    Desktop::Artwork artwork;
    auto draw = [&artwork, frame = 0](float side) mutable {
        return artwork.Choose({side, side}, artwork.Holds({side, side}, ++frame), 1e9f).extent.x;
    };
    for (float side = 100; side <= 700; side += 10) {
        EXPECT_GT(draw(side), side * 0.85f);
    }
    EXPECT_LE(artwork.rasters.size(), 8u) << "of 61 sizes";
    EXPECT_EQ(draw(700), 700);
}
