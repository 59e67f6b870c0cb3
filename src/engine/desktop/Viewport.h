#pragma once

#include "engine/core/Geometry.h"

struct SDL_Rect;

namespace Engine::Desktop {

/// The canvas's place within a window of that many pixels.
Rect Letterbox(Vec2 windowSize);
/// From the canvas to the pixels of the window in which it has that place.
Transform CanvasTo(const Rect& viewport);
SDL_Rect ToSdl(const Rect& pixels);

}  // namespace Engine::Desktop
