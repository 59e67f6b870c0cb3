/*
 * Checks the arithmetic that places a 16:9 picture: the first window within the usable part of a
 * desktop, and the canvas within a window of another shape. Rectangles are compared exactly, so
 * the rounding to whole pixels is part of what is tested.
 */
#include "engine/EngineTest.h"
#include "engine/desktop/Viewport.h"

using namespace Engine;

TEST(Viewport, TheFirstWindowKeepsItsShapeAndFitsWithItsFrameWhereTheDesktopLeavesRoom) {
    const Insets none;
    // A title bar of 20 pixels, a border of 1 and a grip of 5 below.
    const Insets thin{.left = 1, .top = 20, .right = 1, .bottom = 5};
    // In the first case the frame leaves 1364 by 695: the height limits the window to 1236 by 695,
    // and centring puts its left edge at 1 + (1364 - 1236) / 2 = 65.
    const struct {
        const char* screen;
        Rect usable;
        Insets frame;
        Rect window;
    } cases[] = {
        {"1366 x 768 with a panel below", {{0, 0}, {1366, 720}}, thin, {{65, 20}, {1301, 715}}},
        {"1366 x 768 with a panel above", {{0, 32}, {1366, 768}}, thin, {{51, 52}, {1315, 763}}},
        {"as large as it needs", {{0, 0}, {1920, 1080}}, thin, {{320, 187}, {1600, 907}}},
        {"1024 x 768 without a frame", {{0, 0}, {1024, 768}}, none, {{0, 96}, {1024, 672}}},
        {"two screens, the second left of the first", {{-1920, 0}, {0, 1080}}, none, {{-1600, 180}, {-320, 900}}},
        {"a frame not yet known", {{0, 0}, {1366, 720}}, Desktop::AnyFrame, {{117, 40}, {1241, 672}}},
    };
    const auto holds = [](const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; };
    for (const auto& [screen, usable, frame, window] : cases) {
        SCOPED_TRACE(screen);
        const Rect place = Desktop::FirstWindowPlace({1280, 720}, usable, frame);
        EXPECT_EQ(place, window);
        const Vec2 size = place.Size();
        EXPECT_NEAR(size.x / size.y, 16.f / 9, 0.005f);
        const Vec2 above(frame.left, frame.top);
        const Vec2 below(frame.right, frame.bottom);
        EXPECT_TRUE(holds(usable, {place.min - above, place.max + below}));
    }
    // Wherever the window manager draws a frame of 40 pixels above and 8 on the other sides: around the place asked
    // for, or with the frame's corner there.
    const Rect usable{{0, 0}, {1366, 720}};
    const Rect place = Desktop::FirstWindowPlace({1280, 720}, usable, Desktop::AnyFrame);
    const Vec2 above(8, 40);
    const Vec2 below(8, 8);
    EXPECT_TRUE(holds(usable, {place.min - above, place.max + below}));
    // Here the frame pushes the window right and down: 672 + 40 + 8 = 720, just the usable height.
    EXPECT_TRUE(holds(usable, {place.min, place.max + above + below}));
}

TEST(Viewport, TheCanvasIsLetterboxed) {
    EXPECT_EQ(Desktop::Letterbox({1024, 768}), (Rect{{0, 96}, {1024, 672}}));
    // At 540 high the canvas is 960 wide, with bars of (2000 - 960) / 2 = 520. Window pixel (520,
    // 0) is thus the canvas's top left corner, (-960, 540), as its origin is the centre and y
    // points up.
    EXPECT_THAT(Desktop::CanvasTo(Desktop::Letterbox({2000, 540})).Inverse() * Vec2(520, 0), IsAt(-960, 540));
}
