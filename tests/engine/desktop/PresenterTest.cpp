#include <cstdlib>

#include "engine/desktop/DesktopTest.h"

using namespace Engine;

namespace {

constexpr int FramesDrawn = 40;
constexpr Vec2 Step{6, 3};

}  // namespace

class PresenterTest : public EngineTest {
protected:
    PresenterTest() { Backend::Install(std::make_unique<Desktop::HeadlessBackend>()); }
    ~PresenterTest() override {
        World::Reset();
        Backend::Install({});
    }
};

// Reading back whether the buffer has the window's size waits for all the drawing: it is done only when the buffer may
// have taken a new size, which is after a whole frame is shown or once the window's size changes.
TEST_F(PresenterTest, TheBufferIsCheckedOnlyWhenItsSizeMayHaveChanged) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "needs a display";
    }
    WriteAsset("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                           R"(<circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
    Desktop::Window window({.size = {480, 270}});
    const auto root = Make(R"(<Object inset="0"><Image name="Disc" sprite="disc" size="60 60"/></Object>)");
    const Ref<Object> disc = root->At("Disc");
    int partial = 0;
    for (int frame = 0; frame < FramesDrawn; ++frame) {
        window.PumpEventsUntil(std::chrono::steady_clock::now());
        disc->anchoredPosition = disc->anchoredPosition + Step;
        ASSERT_TRUE(window.Present(Canvas::DrawScene()));
        partial += window.Changed().empty() ? 0 : 1;
    }
    ASSERT_GT(partial, FramesDrawn / 2);
    // Once after the whole frames that the window's first events bring, and perhaps once more should a late event
    // bring another.
    EXPECT_LE(window.BufferChecks(), 2);
}
