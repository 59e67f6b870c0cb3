#pragma once

#include "engine/core/Geometry.h"

struct SDL_Rect;

namespace Engine::Desktop {

/// Room for the frame of any common window manager, of whichever kind: one that draws it around the place asked for,
/// and one that puts the frame's corner there and so the window lower and to the right.
inline constexpr Insets AnyFrame{.left = 8, .top = 40, .right = 16, .bottom = 48};

/// Where a window of `wanted`'s shape goes on the desktop, at most that large: as large as fits the `usable` area
/// together with the `frame` that the window manager draws around it, and in its middle.
Rect FirstWindowPlace(Vec2 wanted, const Rect& usable, const Insets& frame);
/// The canvas's place within a window of that many pixels.
Rect Letterbox(Vec2 windowSize);
/// From the canvas to the pixels of the window in which it has that place.
Transform CanvasTo(const Rect& viewport);
SDL_Rect ToSdl(const Rect& pixels);

}  // namespace Engine::Desktop
