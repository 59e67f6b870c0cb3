#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine::Desktop {

/// How the window's frames are drawn.
enum class DrawingWay {
    /// By OpenGL, on the GPU.
    OpenGl,
    /// On the CPU, and shown from memory: where OpenGL would itself run on the CPU, at several times the cost.
    Soft,
};

/// What tells, before any OpenGL is loaded, whether the display has a GPU to draw with.
struct DrawingFacts {
    /// TESSK_DRAWING: "opengl" or "soft" settles it; empty where it is not set.
    std::string_view asked;
    /// LIBGL_ALWAYS_SOFTWARE: OpenGL is told to draw on the CPU; empty where it is not set.
    std::string_view softwareGl;
    /// SDL's video driver.
    std::string_view driver;
    /// Whether the machine has a node to render on a GPU with.
    bool renderNode = false;
    /// Whether the X display lets its clients draw on its GPU; asked only of an X display that nothing else settles.
    std::function<bool()> directRendering;
};

/// "opengl" or "soft".
std::string_view NameOf(DrawingWay way);

/// The way for a window with these facts. Frames drawn on the CPU are shown only on an X display or kept without one,
/// so any other display draws with OpenGL.
DrawingWay ChooseDrawing(const DrawingFacts& facts);

/// The way for a window of SDL's video driver `driver`, from the environment, the machine and the display.
DrawingWay ChooseDrawing(std::string_view driver);

/// Whether `folder` has a render node: a file named renderD followed by its number.
bool HasRenderNode(const std::filesystem::path& folder);

/// Whether the X display of the environment has the extension by which its clients render on its GPU. False where
/// there is no such display.
bool DisplayRendersDirectly();

}  // namespace Engine::Desktop
