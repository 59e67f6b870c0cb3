#pragma once

#include "engine/desktop/ArtCache.h"
#include "engine/desktop/Brush.h"

namespace Engine::Desktop {

/// Draws draw lists. It first asks for the art of all items, so that the workers paint side by side, and then draws.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer(renderer), cache(renderer) {}

    /// `viewport` is the canvas's place in the window, in pixels; the rest is black.
    void Draw(const DrawList& list, const Rect& viewport, FrameKind kind);
    void Prefetch(const Sprite& sprite);
    bool Settled() const { return cache.Settled(); }

private:
    /// An item, ready to be drawn.
    struct Stroke {
        const DrawItem* item;
        Placement place;
        Rect clip;
        /// None for a text, a surface and a plain rectangle.
        Sprite sprite;
        /// The pixels of one copy of the sprite; a sliced or tiled one differs from the placement.
        Vec2 extent;
        ArtCache::Choice art;
        bool visible = true;
    };

    std::vector<Stroke> Plan(const DrawList& list);
    Stroke Plan(const DrawItem& item);
    void PlanPicture(Stroke& stroke, const std::string& hidden, ArtCache::Request request);
    bool Covers(const Stroke& stroke) const;
    void Paint(Stroke& stroke);
    void Paint(Stroke& stroke, Color tint, Blend blend, const Rect& part);
    void OpenLayer(Stroke& mask);
    void CloseLayer();
    void SetClip(const Rect& clip);

    SDL_Renderer* renderer;
    ArtCache cache;
    Rect screen;
    Transform canvasToScreen;
    std::vector<Sprite> prefetches;
    /// The masks that are open, and a window-sized layer for each depth that they have reached.
    std::vector<Stroke*> masks;
    std::vector<Raster> layers;
};

}  // namespace Engine::Desktop
