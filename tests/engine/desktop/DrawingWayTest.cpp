/*
 * Checks how the choice between OpenGL and drawing on the CPU follows from a set of facts, and how
 * a render node is found in a folder. The facts are passed in as plain values, so no case needs
 * the display that it describes; direct rendering alone is a function, which lets the test count
 * how often it is asked for.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/desktop/DrawingWay.h"
#include "support/TemporaryFolder.h"

using namespace Engine::Desktop;

TEST(DrawingWay, FramesAreDrawnOnTheCpuWhereTheDisplayHasNoGpuUnlessAskedOtherwise) {
    constexpr auto Gl = DrawingWay::OpenGl;
    constexpr auto Soft = DrawingWay::Soft;
    const struct {
        const char* display;
        // Empty leaves the choice to the other facts. A way that is named outranks them, in
        // capitals or not: "opengl" wins even with `softwareGl` at "1".
        std::string_view asked;
        // "1" and "True" count as yes; empty, "0" and "false" count as no.
        std::string_view softwareGl;
        // On "wayland" the result is OpenGL even when "soft" is asked for.
        std::string_view driver;
        bool renderNode;
        bool directRendering;
        DrawingWay way;
    } cases[] = {
        {"an X display with a GPU", "", "", "x11", true, true, Gl},
        {"an X display without direct rendering", "", "", "x11", true, false, Soft},
        {"an X display on a machine without a render node", "", "", "x11", false, true, Soft},
        {"OpenGL told to draw on the CPU", "", "1", "x11", true, true, Soft},
        {"OpenGL told so in words", "", "True", "x11", true, true, Soft},
        {"OpenGL told not to", "", "0", "x11", true, true, Gl},
        {"OpenGL told not to in words", "", "false", "x11", true, true, Gl},
        {"no display, with a render node", "", "", "offscreen", true, false, Gl},
        {"no display, without one", "", "", "offscreen", false, false, Soft},
        {"the CPU asked for where there is a GPU", "soft", "", "x11", true, true, Soft},
        {"OpenGL asked for where there is none", "opengl", "1", "x11", false, false, Gl},
        {"OpenGL asked for without a display", "OpenGL", "", "offscreen", false, false, Gl},
        {"a way that does not exist", "vulkan", "", "x11", false, true, Soft},
        {"a display the CPU's frames cannot be shown on", "soft", "1", "wayland", false, false, Gl},
    };
    for (const auto& [display, asked, softwareGl, driver, renderNode, directRendering, way] : cases) {
        SCOPED_TRACE(display);
        int asks = 0;
        const DrawingFacts facts{.asked = asked,
                                 .softwareGl = softwareGl,
                                 .driver = driver,
                                 .renderNode = renderNode,
                                 .directRendering = [&] {
                                     ++asks;
                                     return directRendering;
                                 }};
        // Names are compared rather than the enum values, so that a failure prints which way was
        // chosen.
        EXPECT_EQ(NameOf(ChooseDrawing(facts)), NameOf(way));
        // Asking the display costs a connection to it: only an X display is asked, and once.
        EXPECT_LE(asks, driver == "x11" ? 1 : 0);
    }
}

TEST(DrawingWay, ARenderNodeIsFoundByItsName) {
    const struct {
        const char* machine;
        std::vector<const char*> files;
        bool found;
    } cases[] = {
        {"a GPU with its render node", {"card0", "renderD128"}, true},
        {"a display card alone", {"card0"}, false},
        {"nothing", {}, false},
        {"a name that only begins like one", {"renderD", "renderDx"}, false},
    };
    for (const auto& [machine, files, found] : cases) {
        SCOPED_TRACE(machine);
        // A new folder for each case, so that a node made for one is not found by the next.
        const TemporaryFolder folder;
        for (const char* file : files) {
            // The temporary stream creates an empty file and closes it at once: the name alone has
            // to decide.
            std::ofstream(folder.path / file);
        }
        EXPECT_EQ(HasRenderNode(folder.path), found);
    }
    // A folder that does not exist counts as one without a node, not as an error.
    EXPECT_FALSE(HasRenderNode("/no/such/folder"));
}
