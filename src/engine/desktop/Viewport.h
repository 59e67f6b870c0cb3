#pragma once

#include "engine/core/Geometry.h"

struct SDL_Rect;

namespace Engine::Desktop {

/// Where a window of `wanted`'s shape goes on the desktop, at most that large: as large as fits the `usable` area with
/// room for the frame that the window manager adds, and in its middle.
Rect FirstWindowPlace(Vec2 wanted, const Rect& usable);
/// The canvas's place within a window of that many pixels.
Rect Letterbox(Vec2 windowSize);
/// From the canvas to the pixels of the window in which it has that place.
Transform CanvasTo(const Rect& viewport);
SDL_Rect ToSdl(const Rect& pixels);

}  // namespace Engine::Desktop
