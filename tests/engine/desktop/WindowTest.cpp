#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/desktop/DesktopTest.h"
#include "engine/services/Folders.h"
#include "engine/widgets/Image.h"

using namespace Engine;

class WindowTest : public EngineTest {
protected:
    WindowTest() { Backend::Install(std::make_unique<Desktop::HeadlessBackend>()); }
    ~WindowTest() override {
        World::Reset();
        Backend::Install({});
    }
};

// The logo is a photograph of the screen's size, which takes longer to decode than a frame waits for a new picture.
// Begun while the window opens, it is in the very first frame rather than fading in over the following ones.
TEST_F(WindowTest, TheFirstFrameShowsThePictureThatTheWindowOpenedOn) {
    const std::string logo = Folders::Data() / "baked" / "loginbg.jpg";
    Desktop::Window window({.size = {1280, 720}, .offscreen = true, .firstPicture = logo});
    const auto root = Make(R"(<Object inset="0"><Image name="Logo" inset="0" keepAspect="true"/></Object>)");
    root->At("Logo")->Get<Image>()->sprite = Sprite::FromFile(logo);

    ASSERT_TRUE(window.Present(Canvas::DrawScene()));
    const Desktop::Bitmap first = window.Pixels();
    const Desktop::Bitmap finished = window.Capture(Canvas::DrawScene());
    EXPECT_TRUE(first.pixels == finished.pixels) << "the first frame differs from the finished one";
    EXPECT_GT(std::ranges::count_if(first.pixels, [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; }),
              first.width * first.height / 2);
}

// Reading back whether the buffer has the window's size waits for all the drawing: it is done only when the buffer may
// have taken a new size, which is after a whole frame is shown or once the window's size changes. Needs a display.
TEST_F(WindowTest, TheBufferIsCheckedOnlyWhenItsSizeMayHaveChanged) {
    constexpr int Frames = 40;
    constexpr Vec2 Step{6, 3};
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "needs a display";
    }
    WriteAsset("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                           R"(<circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
    Desktop::Window window({.size = {480, 270}});
    const auto root = Make(R"(<Object inset="0"><Image name="Disc" sprite="disc" size="60 60"/></Object>)");
    const Ref<Object> disc = root->At("Disc");
    // The disc's art is there before it moves, however slowly it is painted.
    window.Capture(Canvas::DrawScene());
    int partial = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        window.PumpEventsUntil(std::chrono::steady_clock::now());
        disc->anchoredPosition = disc->anchoredPosition + Step;
        ASSERT_TRUE(window.Present(Canvas::DrawScene()));
        partial += window.Changed().empty() ? 0 : 1;
    }
    ASSERT_GT(partial, Frames / 2);
    // Once after the whole frames that the window's first events bring, and perhaps once more should a late event
    // bring another.
    EXPECT_LE(window.BufferChecks(), 2);
}

namespace {

/// Whether this process has mapped a library of OpenGL or of its drivers.
bool OpenGlIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"/libGL", "/libEGL", "/libGLX", "_dri.so", "/libgallium"}) {
            if (line.find(library) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Where there is no GPU, OpenGL would draw on the CPU itself, at a cost in time and memory that drawing there directly
// spares: it is then never loaded.
TEST_F(WindowTest, AWindowDrawnOnTheCpuNeverLoadsOpenGl) {
    if (OpenGlIsLoaded()) {
        GTEST_SKIP() << "OpenGL was loaded before the test";
    }
    // The red pixels drawn, and whether OpenGL was loaded while the window lived.
    const char* given = std::getenv("TESSK_DRAWING");
    const std::optional<std::string> asked = given ? std::optional<std::string>(given) : std::nullopt;
    const auto draw = [this, &asked](const char* way) {
        setenv("TESSK_DRAWING", way, true);
        Desktop::Window window({.size = {480, 270}, .offscreen = true});
        if (asked) {
            setenv("TESSK_DRAWING", asked->c_str(), true);
        } else {
            unsetenv("TESSK_DRAWING");
        }
        const auto square = Make(R"(<Image solid="true" size="100 100" color="#FF0000"/>)");
        const Desktop::Bitmap shot = window.Capture(Canvas::DrawScene());
        World::Reset();
        const auto red =
            std::ranges::count_if(shot.pixels, [](uint32_t pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; });
        return std::pair(red, OpenGlIsLoaded());
    };
    const auto [soft, softLoaded] = draw("soft");
    EXPECT_FALSE(softLoaded);
    // The same frame, and the check sees OpenGL where it is loaded.
    const auto [gl, glLoaded] = draw("opengl");
    EXPECT_GT(soft, 0);
    EXPECT_EQ(soft, gl);
    EXPECT_TRUE(glLoaded);
}
