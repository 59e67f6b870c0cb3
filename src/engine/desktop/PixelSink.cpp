/*
 * Shows each frame whole through SDL and keeps copies of the pixels put since, which Cover lays
 * over a drawing read back.
 */
#include "engine/desktop/PixelSink.h"

#include <algorithm>

namespace Engine::Desktop {

void OffscreenSink::Show(const std::vector<Rect>& /*changed*/) {
    SDL_RenderPresent(renderer);
    Forget();
}

void OffscreenSink::Put(const SDL_Rect& place, const uint32_t* pixels) {
    // Only an equal place is replaced; overlapping ones stay, and Cover lays the latest put on
    // top.
    std::erase_if(shownOver, [&place](const auto& over) { return SDL_RectEquals(&over.first, &place); });
    shownOver.emplace_back(place, std::vector<uint32_t>(pixels, pixels + static_cast<ptrdiff_t>(place.w) * place.h));
}

void OffscreenSink::Cover(Bitmap& drawn) const {
    for (const auto& [place, pixels] : shownOver) {
        for (int row = 0; row < place.h; ++row) {
            // Places must lie within the drawing: at x 2, y 3 in one 10 wide, row 1 starts at 42.
            std::ranges::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row) * place.w, place.w,
                                drawn.pixels.begin() + static_cast<ptrdiff_t>(place.y + row) * drawn.width + place.x);
        }
    }
}

}  // namespace Engine::Desktop
