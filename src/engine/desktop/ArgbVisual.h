#pragma once

#include <X11/Xlib.h>

#include <optional>

namespace Engine::Desktop {

/// How an X window takes pixels put in it.
struct ArgbVisual {
    Visual* visual;
    int depth;
};

/// The window's visual, where its pixels are laid out as 0xAARRGGBB, as the game draws them; else none.
std::optional<ArgbVisual> ArgbVisualOf(Display* display, ::Window window);

}  // namespace Engine::Desktop
