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
