#include "engine/desktop/DesktopTest.h"

using namespace Engine;

namespace {

constexpr int Side = 64;
constexpr uint32_t White = 0xFFFFFF;

/// Two triangles over a rectangle of the target, filled with `color` or, with a surface, with all of it.
void Cover(Desktop::Compositor& compositor, const Desktop::Surface* surface, const SDL_Rect& area, SDL_Color color,
           Desktop::Blend blend) {
    const auto x = static_cast<float>(area.x);
    const auto y = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.w);
    const auto bottom = static_cast<float>(area.y + area.h);
    const SDL_Vertex vertices[] = {{{x, y}, color, {0, 0}},
                                   {{right, y}, color, {1, 0}},
                                   {{right, bottom}, color, {1, 1}},
                                   {{x, bottom}, color, {0, 1}}};
    constexpr int Triangles[] = {0, 1, 2, 0, 2, 3};
    compositor.Draw(surface, vertices, Triangles, blend, false);
}

/// The window's pixels without their alpha.
std::vector<uint32_t> WindowColors(Desktop::Compositor& compositor) {
    std::vector<uint32_t> pixels(Side * Side);
    EXPECT_TRUE(compositor.Read({0, 0, Side, Side}, pixels.data()));
    for (uint32_t& pixel : pixels) {
        pixel &= 0xFFFFFF;
    }
    return pixels;
}

}  // namespace

class GlCompositorTest : public DesktopTest {
protected:
    HiddenCompositor hidden{Vec2{Side, Side}};
    Desktop::Compositor& compositor = hidden.compositor;
};

// A surface drawn in through a viewport that shifts it, as a mask's layer is, right after the window was clipped to
// the same rectangle: the surface is clipped where its own clip says, not where the window's was.
TEST_F(GlCompositorTest, ASurfaceIsClippedWhereItsOwnClipSaysAfterTheWindowsSameClip) {
    constexpr SDL_Rect Clip{8, 4, 16, 8};
    constexpr SDL_Point Origin{4, 2};
    compositor.Target(nullptr);
    compositor.Clear();
    compositor.Clip(&Clip);
    const std::unique_ptr<Desktop::Surface> layer = compositor.Make(Side, Side, true);
    ASSERT_TRUE(layer);
    const SDL_Rect shifted{-Origin.x, -Origin.y, Side, Side};
    compositor.Target(layer.get(), &shifted);
    compositor.Clip(&Clip);
    Cover(compositor, nullptr, {0, 0, Side, Side}, {255, 255, 255, 255}, Desktop::Blend::Replace);

    compositor.Target(nullptr);
    Cover(compositor, layer.get(), {Origin.x, Origin.y, Side, Side}, {255, 255, 255, 255}, Desktop::Blend::Over);
    const std::vector<uint32_t> pixels = WindowColors(compositor);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const bool inside = x >= Clip.x && x < Clip.x + Clip.w && y >= Clip.y && y < Clip.y + Clip.h;
            ASSERT_EQ(pixels[y * Side + x], inside ? White : 0) << x << ", " << y;
        }
    }
}

// Whatever OpenGL leaves in a new texture, a surface that is drawn from before anything is put in it shows nothing,
// whether it was made to be drawn in or not.
TEST_F(GlCompositorTest, ANewSurfaceIsTransparent) {
    for (const bool target : {false, true}) {
        compositor.Target(nullptr);
        compositor.Clear();
        const std::unique_ptr<Desktop::Surface> fresh = compositor.Make(Side, Side, target);
        ASSERT_TRUE(fresh);
        Cover(compositor, fresh.get(), {0, 0, Side, Side}, {255, 255, 255, 255}, Desktop::Blend::Add);
        EXPECT_EQ(std::ranges::count(WindowColors(compositor), 0), Side * Side) << "target " << target;
    }
}
