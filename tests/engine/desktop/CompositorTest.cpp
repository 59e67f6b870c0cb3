/*
 * Draws the same strokes through the OpenGL and the software compositor and compares the two
 * windows pixel by pixel, with OpenGL's as the expected one. Each entry of the table holds a
 * function that draws through helpers for quads; the test runs it once on each side, from a
 * cleared window and freshly made pictures, and reads the window back. Only colour is compared, so
 * a surface that was drawn in is shown with its alpha laid out as grey beside it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

#include <fmt/format.h>

#include "engine/desktop/GlCompositor.h"
#include "engine/desktop/Handle.h"
#include "engine/desktop/SoftCompositor.h"
#include "engine/desktop/SoftPresenter.h"

using namespace Engine;
using Desktop::Blend;
using Desktop::Compositor;
using Desktop::Surface;

namespace {

constexpr int Width = 64;
constexpr int Height = 48;
constexpr int PictureSide = 8;
constexpr SDL_Color White{255, 255, 255, 255};

/// A picture of 8 × 8 whose every texel differs: colours of all alphas, premultiplied, some clear.
Desktop::Bitmap Picture() {
    Desktop::Bitmap bitmap(Vec2(PictureSide, PictureSide));
    for (int y = 0; y < PictureSide; ++y) {
        for (int x = 0; x < PictureSide; ++x) {
            // The sum x * 23 + y * 7 is at most 210, so alpha stays at 45 or more unless the texel
            // is clear. Colour is scaled by alpha: x = 7, y = 0 gives alpha 94, red 94, green 0
            // and blue 47.
            const uint32_t alpha = (x + y) % 5 == 0 ? 0 : 255 - static_cast<uint32_t>(x * 23 + y * 7);
            const uint32_t red = alpha * static_cast<uint32_t>(x) / (PictureSide - 1);
            const uint32_t green = alpha * static_cast<uint32_t>(y) / (PictureSide - 1);
            const uint32_t blue = alpha / 2;
            bitmap.pixels[static_cast<size_t>(y * PictureSide + x)] = alpha << 24 | red << 16 | green << 8 | blue;
        }
    }
    return bitmap;
}

/// Opaque bands of four colours, for what is drawn over.
Desktop::Bitmap Backdrop() {
    Desktop::Bitmap bitmap(Vec2(2, 2));
    bitmap.pixels = {0xFF3060A0, 0xFFC08020, 0xFF20A040, 0xFFE0E0E0};
    return bitmap;
}

/// Draws on one compositor: the two pictures made on it, and shorthands for quads.
struct Drawing {
    Compositor& on;
    Surface& picture;
    Surface& backdrop;

    /// A quad from the corner `at` of `size`, turned by `degrees` about its centre, showing the texels from `uv0` to
    /// `uv1`.
    void Quad(const Surface* surface, SDL_FPoint at, SDL_FPoint size, Blend blend, bool smooth, SDL_Color color = White,
              float degrees = 0, SDL_FPoint uv0 = {0, 0}, SDL_FPoint uv1 = {1, 1}) {
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        const SDL_FPoint centre{at.x + size.x / 2, at.y + size.y / 2};
        // `fx` and `fy` are 0 or 1 and choose the corner. Only the position is turned, clockwise
        // since y grows downwards; the texel coordinates stay, so the picture turns with its quad.
        // For {8, 6} of {32, 24} by 30 degrees the first corner lands near (16.1, -0.4), just
        // above the target.
        const auto corner = [&](float fx, float fy) {
            const float x = (fx - 0.5f) * size.x;
            const float y = (fy - 0.5f) * size.y;
            return SDL_Vertex{{centre.x + x * std::cos(turn) - y * std::sin(turn),
                               centre.y + x * std::sin(turn) + y * std::cos(turn)},
                              color,
                              {uv0.x + fx * (uv1.x - uv0.x), uv0.y + fy * (uv1.y - uv0.y)}};
        };
        const std::array<SDL_Vertex, 4> corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array<int, 6> Triangles{0, 1, 2, 0, 2, 3};
        on.Draw(surface, corners, Triangles, blend, smooth);
    }

    /// The backdrop over all of the target.
    void Ground(SDL_FPoint size = {Width, Height}) { Quad(&backdrop, {0, 0}, size, Blend::Replace, false); }

    /// Shows a target that was drawn in: its colour at the window's upper left, and its alpha as white beside it.
    void Show(Surface& target) {
        // OpenGL leaves undefined what is read from a texture while it is being drawn in, so the
        // window becomes the target first.
        on.Target(nullptr);
        const SDL_FPoint size{static_cast<float>(target.Width()), static_cast<float>(target.Height())};
        Quad(&target, {0, 0}, size, Blend::Replace, false);
        // The mask scales this white by the target's alpha, so an alpha of 128 shows as #808080.
        // The comparison ignores the window's own alpha and would otherwise miss a difference in
        // the target's.
        Quad(nullptr, {size.x, 0}, size, Blend::Replace, false);
        Quad(&target, {size.x, 0}, size, Blend::Mask, false);
    }
};

struct Case {
    const char* name;
    // Runs once on each compositor, so a surface that it needs is made on the `Drawing` it is
    // given, never kept between calls.
    std::function<void(Drawing&)> draw;
    /// How far a channel may differ, and in how many of the pixels it may differ further: those that a turned edge
    /// passes through.
    int tolerance = 3;
    int outliers = 0;
};

constexpr SDL_Color HalfOrange{128, 64, 0, 128};
constexpr SDL_Color Tint{200, 100, 50, 255};
constexpr SDL_Color HalfTint{90, 60, 30, 128};
constexpr SDL_Color Grey{128, 128, 128, 128};

/// Draws `stroke` into a fresh, transparent target of 32 × 24 and shows it.
std::function<void(Drawing&)> IntoClear(std::function<void(Drawing&)> stroke) {
    // `stroke` is captured by value because the returned function outlives this call. The target
    // is not cleared here: the case relies on a new surface being transparent.
    return [stroke](Drawing& drawing) {
        const std::unique_ptr<Surface> target = drawing.on.Make(Width / 2, Height / 2, true);
        drawing.on.Target(target.get());
        stroke(drawing);
        drawing.Show(*target);
    };
}

const std::vector<Case> Cases{
    {"a flat fill",
     [](Drawing& d) {
         // The edges fall between pixels, so a pixel is filled by where its centre lies: row 4,
         // centred at 4.5, is above the edge at 4.6 and stays black, while row 5 is filled.
         d.Quad(nullptr, {5.3f, 4.6f}, {40.2f, 30.7f}, Blend::Replace, false, Tint);
     }},
    {"over, flat",
     [](Drawing& d) {
         d.Ground();
         d.Quad(nullptr, {4, 4}, {50, 30}, Blend::Over, false, HalfOrange);
     }},
    {"over, a picture",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 8}, {8, 8}, Blend::Over, false);
     }},
    {"add",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 8}, {16, 16}, Blend::Add, true);
         // From column 32 on, the backdrop's red is 192, and adding 128 makes 320: both
         // compositors have to stop at 255 rather than wrap round.
         d.Quad(nullptr, {30, 8}, {16, 16}, Blend::Add, false, HalfOrange);
     }},
    {"mask",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 8}, {24, 24}, Blend::Mask, false);
         d.Quad(nullptr, {40, 8}, {16, 16}, Blend::Mask, false, Grey);
     }},
    {"replace",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 8}, {16, 16}, Blend::Replace, false);
     }},
    {"tinted over",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {4, 4}, {24, 24}, Blend::Over, true, Tint);
         d.Quad(&d.picture, {32, 4}, {24, 24}, Blend::Over, true, HalfTint);
     }},
    {"tinted add",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {4, 4}, {24, 24}, Blend::Add, true, HalfTint);
     }},
    {"tinted replace",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {4, 4}, {24, 24}, Blend::Replace, false, HalfTint);
     }},
    {"over, into a clear target", IntoClear([](Drawing& d) {
         d.Quad(&d.picture, {2, 2}, {16, 16}, Blend::Over, true, HalfTint);
         d.Quad(nullptr, {10, 10}, {12, 10}, Blend::Over, false, HalfOrange);
     })},
    {"add, into a clear target", IntoClear([](Drawing& d) {
         d.Quad(&d.picture, {2, 2}, {16, 16}, Blend::Over, false);
         d.Quad(&d.picture, {6, 4}, {16, 16}, Blend::Add, true, Tint);
         d.Quad(nullptr, {20, 12}, {8, 8}, Blend::Add, false, HalfOrange);
         d.Quad(&d.picture, {12, 10}, {16, 10}, Blend::Add, true, White, 25);
     })},
    {"mask, into a clear target", IntoClear([](Drawing& d) {
         d.Quad(nullptr, {0, 0}, {32, 24}, Blend::Over, false, HalfOrange);
         d.Quad(&d.picture, {4, 2}, {20, 20}, Blend::Mask, true);
     })},
    {"replace, into a clear target", IntoClear([](Drawing& d) {
         d.Quad(nullptr, {0, 0}, {32, 24}, Blend::Over, false, Tint);
         // Each texel covers 2.5 pixels. From a corner at 4 the centre of pixel 6 would fall
         // exactly on the border between texels 0 and 1; the extra quarter puts it at 0.9, clearly
         // inside texel 0.
         d.Quad(&d.picture, {4.25f, 2.25f}, {20, 20}, Blend::Replace, false, HalfTint);
         d.Quad(nullptr, {20, 4}, {10, 16}, Blend::Replace, false, {0, 0, 0, 0}, 30);
     }),
     3, 6},
    {"scaled up, linear",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {3, 2}, {40, 44}, Blend::Over, true);
     }},
    {"scaled down, linear",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {3, 2}, {5, 5}, Blend::Over, true);
         d.Quad(&d.picture, {13, 2}, {6.5f, 3.25f}, Blend::Over, true);
     }},
    // Where a pixel's centre falls exactly between two texels, OpenGL may take either: the quads keep clear of that.
    {"scaled, nearest",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {2, 2}, {24, 24}, Blend::Over, false);
         // Each pixel steps over 1.6 texels. From 30.3 the centres fall at 0.32, 1.92, 3.52, 5.12
         // and 6.72, which takes texels 0, 1, 3, 5 and 6; from 30 the third would fall on the
         // border at 4.0.
         d.Quad(&d.picture, {30.3f, 2.3f}, {5, 5}, Blend::Over, false);
         d.Quad(&d.picture, {40.25f, 2.25f}, {20, 12}, Blend::Over, false);
     }},
    {"part of a picture, linear",
     [](Drawing& d) {
         d.Ground();
         // These are columns 2 to 5 and rows 1 to 3 of the picture. Linear filtering at the edges
         // also reads the texels just outside that part, and both compositors must do so alike.
         d.Quad(&d.picture, {4, 4}, {30, 20}, Blend::Over, true, White, 0, {0.25f, 0.125f}, {0.75f, 0.5f});
     }},
    {"turned, linear",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 6}, {32, 24}, Blend::Over, true, White, 30);
         d.Quad(&d.picture, {36, 20}, {20, 20}, Blend::Add, true, HalfTint, -70);
     },
     4, 40},
    {"turned, nearest and flat",
     [](Drawing& d) {
         d.Ground();
         d.Quad(&d.picture, {8, 6}, {32, 24}, Blend::Over, false, White, 30);
         d.Quad(nullptr, {36, 20}, {20, 20}, Blend::Over, false, HalfOrange, 45);
         d.Quad(nullptr, {30, 2}, {20, 10}, Blend::Replace, false, Tint, 10);
     },
     4, 40},
    {"a viewport before the target's corner, clipped",
     [](Drawing& d) {
         const std::unique_ptr<Surface> target = d.on.Make(40, 30, true);
         // A point lands in the target at its own coordinates plus the viewport's corner, and the
         // clip shifts with it: {14, 10, 20, 16} leaves the target's columns 4 to 23 and rows 4 to
         // 19.
         const SDL_Rect viewport{-10, -6, Width, Height};
         const SDL_Rect clip{14, 10, 20, 16};
         d.on.Target(target.get(), &viewport);
         d.on.Clip(&clip);
         d.Ground();
         d.Quad(&d.picture, {12, 8}, {16, 16}, Blend::Over, true, HalfTint);
         d.on.Clip(nullptr);
         d.Quad(nullptr, {8, 28}, {40, 4}, Blend::Over, false, HalfOrange);
         d.Show(*target);
         // The same clip now begins at column 10 and row 40 of the window and would reach row 55,
         // so the window's lower edge at 48 cuts it short.
         const SDL_Rect window{-4, 30, Width, Height};
         d.on.Target(nullptr, &window);
         d.on.Clip(&clip);
         d.Ground();
     }},
    {"clear, whatever the viewport and the clip",
     [](Drawing& d) {
         // The ground makes a clear that stops short visible: pixels outside the viewport or the
         // clip would keep the backdrop's colours.
         d.Ground();
         const SDL_Rect viewport{-5, -5, 10, 10};
         const SDL_Rect clip{6, 6, 2, 2};
         d.on.Target(nullptr, &viewport);
         d.on.Clip(&clip);
         d.on.Clear();
         const std::unique_ptr<Surface> target = d.on.Make(20, 20, true);
         d.on.Target(target.get(), &viewport);
         d.on.Clip(&clip);
         d.on.Clear();
         d.Show(*target);
     }},
};

/// A window that needs no display, drawn by one compositor or the other.
class Composited {
public:
    virtual ~Composited() = default;
    virtual Compositor& On() = 0;

    /// Draws a case on a black window and reads the window back.
    std::vector<uint32_t> Drawn(const Case& drawn) {
        Compositor& on = On();
        const std::unique_ptr<Surface> picture = on.Make(PictureSide, PictureSide, false);
        const std::unique_ptr<Surface> backdrop = on.Make(2, 2, false);
        on.Fill(*picture, Picture());
        on.Fill(*backdrop, Backdrop());
        on.Target(nullptr);
        on.Clear();
        Drawing drawing{on, *picture, *backdrop};
        drawn.draw(drawing);
        on.Finish();
        // A case may end with the window under a shifted viewport or with another target, so the
        // whole window is chosen again before it is read.
        on.Target(nullptr);
        std::vector<uint32_t> pixels(static_cast<size_t>(Width) * Height);
        EXPECT_TRUE(on.Read({0, 0, Width, Height}, pixels.data()));
        return pixels;
    }
};

class Soft : public Composited {
public:
    Soft()
        : window(SDL_CreateWindow("soft", 0, 0, Width, Height, SDL_WINDOW_HIDDEN)),
          presenter(window.get(), false),
          compositor(presenter) {}
    Compositor& On() override { return compositor; }

private:
    // Members are built in this order and destroyed in reverse: the presenter is given the window
    // and the compositor the presenter, so each outlives what was built on it.
    Desktop::Handle<SDL_Window, SDL_DestroyWindow> window;
    Desktop::SoftPresenter presenter;
    Desktop::SoftCompositor compositor;
};

class Gl : public Composited {
public:
    Gl()
        : window(SDL_CreateWindow("gl", 0, 0, Width, Height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)),
          compositor(window.get(), false) {}
    Compositor& On() override { return compositor; }

private:
    Desktop::Handle<SDL_Window, SDL_DestroyWindow> window;
    Desktop::GlCompositor compositor;
};

class CompositorTest : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver when the subsystem starts, so the hint comes first. The
        // channel sizes have to be set before a window is created; with 5 bits a channel would
        // move in steps of about 8, beyond the tolerances here.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::string Hex(uint32_t pixel) {
    return fmt::format("#{:06X}", pixel & 0xFFFFFF);
}

// The same strokes drawn by OpenGL and on the CPU give the same pixels, within a rounding, in the cases where the two
// most easily part: each way of blending into the window and into a clear target, colours, filtering, turned quads,
// viewports that begin before the target, clips and clears.
TEST_P(CompositorTest, DrawsAsOpenGlDoes) {
    std::unique_ptr<Gl> gl;
    try {
        // Built inside the `try` but held outside it, so that a machine without OpenGL skips the
        // case and any other keeps the compositor for the comparison.
        gl = std::make_unique<Gl>();
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "needs OpenGL: " << error.what();
    }
    Soft soft;
    const Case& drawn = GetParam();
    const std::vector<uint32_t> expected = gl->Drawn(drawn);
    const std::vector<uint32_t> pixels = soft.Drawn(drawn);
    int outliers = 0;
    std::string first;
    for (size_t at = 0; at < pixels.size(); ++at) {
        const auto apart = [&](int shift) {
            return std::abs(static_cast<int>(pixels[at] >> shift & 0xFF) -
                            static_cast<int>(expected[at] >> shift & 0xFF));
        };
        // The worst of blue, green and red decides, so a pixel counts as one outlier however many
        // channels differ.
        const int most = std::max({apart(0), apart(8), apart(16)});
        if (most > drawn.tolerance) {
            ++outliers;
            if (first.empty()) {
                first = fmt::format("at {}, {}: {} where OpenGL has {}", at % Width, at / Width, Hex(pixels[at]),
                                    Hex(expected[at]));
            }
        }
    }
    EXPECT_LE(outliers, drawn.outliers) << first;
    // Two black windows would agree perfectly, so the reference itself must hold at least one
    // pixel that is not black.
    EXPECT_GT(std::ranges::count_if(expected, [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; }), 0)
        << "OpenGL drew nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CompositorTest, testing::ValuesIn(Cases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    // GoogleTest takes only letters, digits and underscores here, and the names must be unique:
    // "over, flat" becomes "over__flat", so two cases may not differ in punctuation alone. The
    // cast matters because `isalnum` is undefined for a negative `char`.
    for (const char c : std::string_view(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

}  // namespace
