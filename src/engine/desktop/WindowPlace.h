#pragma once

#include <optional>

#include "engine/core/Geometry.h"

struct SDL_Window;

/// Where the first window goes: in the part of the desktop that its panels leave free, as large as fits there together
/// with the frame that the window manager draws around it.
namespace Engine::Desktop::WindowPlace {

/// The free part of the display, in pixels of the desktop; none where the display does not say.
std::optional<Rect> FreeArea(int display);
/// Before the window exists: as large as fits with any common frame, wherever the window manager puts that frame.
std::optional<Rect> Guess(Vec2 wanted);
/// Shows the hidden `window` at a size of `wanted`'s shape. The window manager is asked for the frame it will draw,
/// so that the window fits with it; one that tells the frame only once the window is shown has it placed again then.
void Show(SDL_Window* window, Vec2 wanted);

}  // namespace Engine::Desktop::WindowPlace
