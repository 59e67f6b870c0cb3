#include "engine/desktop/Viewport.h"

#include <SDL_rect.h>

namespace Engine::Desktop {

Rect Letterbox(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / CanvasSize.x, windowSize.y / CanvasSize.y);
    const Vec2 size{std::round(CanvasSize.x * scale), std::round(CanvasSize.y * scale)};
    const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
    return {corner, corner + size};
}

Transform CanvasTo(const Rect& viewport) {
    return {viewport.Size().x / CanvasSize.x, 0, 0, -viewport.Size().y / CanvasSize.y, viewport.Centre()};
}

SDL_Rect ToSdl(const Rect& pixels) {
    const Vec2 size = pixels.Size();
    return {static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

}  // namespace Engine::Desktop
