/*
 * Works out where the window and the canvas in it go. Both placements scale by the tighter side,
 * which keeps the proportions, and round to whole pixels.
 */
#include "engine/desktop/Viewport.h"

#include <SDL_rect.h>

namespace Engine::Desktop {

Rect FirstWindowPlace(Vec2 wanted, const Rect& usable, const Insets& frame) {
    const Vec2 room = usable.Size() - Vec2(frame.left + frame.right, frame.top + frame.bottom);
    // Never enlarges: 1600 × 900 wanted in a room of 1350 × 730 scales by 0.811 to 1298 × 730.
    const float scale = std::min({1.f, room.x / wanted.x, room.y / wanted.y});
    const Vec2 size{std::round(wanted.x * scale), std::round(wanted.y * scale)};
    const Vec2 corner = usable.min + Vec2(frame.left, frame.top) +
                        Vec2(std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2));
    return {corner, corner + size};
}

Rect Letterbox(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / CanvasSize.x, windowSize.y / CanvasSize.y);
    const Vec2 size{std::round(CanvasSize.x * scale), std::round(CanvasSize.y * scale)};
    const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
    return {corner, corner + size};
}

Transform CanvasTo(const Rect& viewport) {
    // The canvas has its origin in the middle and y upwards, hence the negative scale and the
    // viewport's centre as offset.
    return {viewport.Size().x / CanvasSize.x, 0, 0, -viewport.Size().y / CanvasSize.y, viewport.Centre()};
}

SDL_Rect ToSdl(const Rect& pixels) {
    const Vec2 size = pixels.Size();
    return {static_cast<int>(pixels.min.x), static_cast<int>(pixels.min.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

}  // namespace Engine::Desktop
