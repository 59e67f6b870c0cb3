#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/desktop/SoftPresenter.h"

// Last: they define macros that clash with the names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

using namespace Engine;

namespace {

int refusals = 0;

int CountRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
    ++refusals;
    return 0;
}

/// A window on the display that the test runs under, drawn on the CPU, and every request that the display refuses.
class SoftPresenterTest : public testing::Test {
protected:
    static constexpr uint32_t Backdrop = 0xFF204060;

    SoftPresenterTest() {
        if (!std::getenv("DISPLAY")) {
            return;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("soft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320, 200, 0);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window || !SDL_GetWindowWMInfo(window, &info)) {
            return;
        }
        x11 = info.info.x11.display;
        drawable = info.info.x11.window;
        handler = XSetErrorHandler(CountRefusal);
        refusals = 0;
        Settle();
    }
    ~SoftPresenterTest() override {
        if (x11) {
            XSync(x11, False);
            XSetErrorHandler(handler);
        }
        presenter.reset();
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Takes in what the display has told of the window, for a while.
    static void Settle() {
        using namespace std::chrono;
        const auto until = steady_clock::now() + milliseconds(150);
        while (steady_clock::now() < until) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            std::this_thread::sleep_for(milliseconds(5));
        }
    }

    static void Paint(pixman_image_t* image, uint32_t color) {
        const pixman_color_t pixman{static_cast<uint16_t>((color >> 16 & 0xFF) * 257),
                                    static_cast<uint16_t>((color >> 8 & 0xFF) * 257),
                                    static_cast<uint16_t>((color & 0xFF) * 257), 0xFFFF};
        const pixman_box32_t all{0, 0, pixman_image_get_width(image), pixman_image_get_height(image)};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &pixman, 1, &all);
    }

    /// What the display shows at a pixel of the window.
    uint32_t Shown(int x, int y) const {
        XSync(x11, False);
        XImage* read = XGetImage(x11, drawable, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!read) {
            return 0;
        }
        const uint32_t pixel = static_cast<uint32_t>(XGetPixel(read, 0, 0)) | 0xFF000000U;
        XDestroyImage(read);
        return pixel;
    }

    SDL_Window* window = nullptr;
    Display* x11 = nullptr;
    ::Window drawable = 0;
    XErrorHandler handler = nullptr;
    std::unique_ptr<Desktop::SoftPresenter> presenter;
};

// A player dragging the window's corner sends sizes faster than the game takes them in, and the display may have the
// window at one size while the game still draws at another: whatever the two sizes, the parts shown and the pixels put
// stay within the pixels drawn, and the display refuses nothing. Run with and without memory shared with the display.
TEST_F(SoftPresenterTest, ShowsNothingPastItsPixelsThroughQuickResizes) {
    if (!x11) {
        GTEST_SKIP() << "needs a display";
    }
    presenter = std::make_unique<Desktop::SoftPresenter>(window);
    const bool sharing = XShmQueryExtension(x11) != False;
    // Sizes that grow and shrink by turns; some the display takes at once and the game hears of late.
    const std::vector<std::pair<int, int>> sizes{{480, 270}, {1100, 700}, {300, 180},  {301, 900}, {1280, 181},
                                                 {640, 360}, {200, 200},  {1279, 719}, {481, 271}, {960, 540}};
    const std::vector<uint32_t> put(static_cast<size_t>(200) * 100, 0xFFFFFFFF);
    uint32_t color = 0xFF000000;
    for (const auto& [width, height] : sizes) {
        // The display resizes the window before the game learns of it.
        XResizeWindow(x11, drawable, static_cast<unsigned>(width), static_cast<unsigned>(height));
        for (int frame = 0; frame < 3; ++frame) {
            pixman_image_t* image = presenter->Image();
            ASSERT_NE(image, nullptr);
            color += 0x030507;
            Paint(image, color);
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            presenter->Show({});
            presenter->Show({Rect{{-40, -40}, {w + 60, 30}}, Rect{{w - 30, h - 30}, {w + 500, h + 500}}});
            presenter->Put({width - 120, height - 50, 200, 100}, put.data());
            presenter->Put({-50, -50, 200, 100}, put.data());
            presenter->Flush();
            SDL_PumpEvents();
        }
        EXPECT_EQ(presenter->Shared(), sharing);
    }
    XSync(x11, False);
    EXPECT_EQ(refusals, 0) << "the display refused requests";

    // Once the game has heard of the last size, the window shows all that is drawn.
    Settle();
    pixman_image_t* image = presenter->Image();
    ASSERT_EQ(pixman_image_get_width(image), 960);
    ASSERT_EQ(pixman_image_get_height(image), 540);
    Paint(image, Backdrop);
    presenter->Show({});
    EXPECT_EQ(Shown(0, 0), Backdrop);
    EXPECT_EQ(Shown(959, 539), Backdrop);
    EXPECT_EQ(Shown(480, 270), Backdrop);
}

// What is kept of the pixels across a new size is what they held where the two sizes meet, and the rest is black; what
// is put lies in them as well as in the window, clipped to them.
TEST_F(SoftPresenterTest, KeepsItsPixelsAcrossANewSizeAndHoldsWhatIsPut) {
    if (!x11) {
        GTEST_SKIP() << "needs a display";
    }
    presenter = std::make_unique<Desktop::SoftPresenter>(window);
    Paint(presenter->Image(), Backdrop);
    const std::vector<uint32_t> put(static_cast<size_t>(20) * 10, 0xFFFF0000);
    presenter->Put({310, 195, 20, 10}, put.data());
    presenter->Flush();
    EXPECT_EQ(Shown(315, 197), 0xFFFF0000);

    SDL_SetWindowSize(window, 400, 150);
    Settle();
    pixman_image_t* image = presenter->Image();
    ASSERT_EQ(pixman_image_get_width(image), 400);
    const uint32_t* bits = pixman_image_get_data(image);
    const int stride = pixman_image_get_stride(image) / 4;
    const auto at = [&](int x, int y) { return bits[y * stride + x] | 0xFF000000U; };
    EXPECT_EQ(at(0, 0), Backdrop);
    EXPECT_EQ(at(319, 149), Backdrop);
    EXPECT_EQ(at(320, 0), 0xFF000000) << "past the old width";
    presenter->Show({});
    EXPECT_EQ(Shown(100, 100), Backdrop);
    EXPECT_EQ(refusals, 0);
}

}  // namespace
