#pragma once

#include <SDL_opengl.h>

#include "engine/desktop/ArtCache.h"
#include "engine/desktop/Brush.h"
#include "engine/desktop/Damage.h"
#include "engine/desktop/KeptParts.h"
#include "engine/desktop/Pacer.h"

namespace Engine::Desktop {

/// Draws draw lists. It first asks for the art of all items, so that the workers paint side by side, and then draws.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    /// `viewport` is the canvas's place in the window, in pixels; the rest is black. False if there was nothing to draw
    /// because the window shows this already. The art of `held` is kept ready with every frame drawn, though nothing
    /// draws it.
    bool Draw(DrawList list, const Rect& viewport, FrameKind kind, const DrawList& held = {});
    /// What the window showed is lost.
    void Invalidate();
    /// The parts of the window that the last drawing changed, in pixels; empty when it changed all of it.
    const std::vector<Rect>& Changed() const { return changed; }
    /// The pixels that the last drawing painted, counted once for each stroke that reached them.
    float PaintedPixels() const { return painted; }
    /// Asks for the art of the list's pictures with the next frame, without drawing them or waiting for them.
    void Prefetch(DrawList list);

    using Piece = KeptParts::Piece;
    /// Lets a part of the window that comes back exactly as it was shown before be shown from the pixels kept of it,
    /// without drawing it again, by whoever can put pixels in the window.
    void KeepRepeatedParts(bool keep) { keepsParts = keep && keepsFrames; }
    /// When the last frame came back as it was: the pieces that show it, in place of what was drawn.
    const std::vector<Piece>& Repeated() const { return kept.Repeated(); }
    /// After a drawn frame is shown: keeps the pixels of its parts that have been seen before.
    void KeepShown();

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
        /// The pixels that it may touch; empty for none.
        Rect bounds;
        /// The pixels that it hides entirely, outside any mask; empty for none.
        Rect opaque;
    };

    std::vector<Stroke> Plan(const DrawList& list);
    Stroke Plan(const DrawItem& item);
    void PlanPicture(Stroke& stroke, const std::string& hidden, ArtCache::Request request);
    static Rect OpaquePart(const Stroke& stroke);
    /// Whether the stroke hides the whole screen.
    bool Covers(const Stroke& stroke) const;
    static bool Hides(const Rect& opaque, const Rect& area);
    std::vector<Footprint> Resolve(std::vector<Stroke>& strokes);
    /// Gives the strokes that are drawn where the window shows them their places from their footprints.
    static void KeepPlaces(std::vector<Stroke>& strokes, const std::vector<Footprint>& footprints);
    static void Align(Stroke& stroke);
    void PaintArea(const std::vector<Stroke>& strokes, const Rect& area);
    void Paint(const Stroke& stroke, Color tint, Blend blend, const Rect& part);
    void OpenLayer(const Rect& area);
    void CloseLayer(const Stroke& mask, const Rect& area);
    void SetClip(const Rect& clip);

    SDL_Renderer* renderer;
    ArtCache cache;
    Rect screen;
    Transform canvasToScreen;
    /// Unless `unwaited`, the frame waits for it as for its own.
    void PlanAhead(const DrawItem& item, bool unwaited);

    std::vector<DrawList> prefetches;
    /// This frame shows nothing but a veil over the whole screen.
    bool veiled = false;
    /// A window-sized layer for each depth that masks have reached, and how many of them are open.
    std::vector<Raster> layers;
    size_t openLayers = 0;

    /// Whether the last frame is still there to be drawn over. That is so without a GPU, which is where it matters.
    bool keepsFrames;
    Pacer pacer;
    int wholeFramesLeft = 1;
    DrawList shown;
    std::vector<Footprint> shownFootprints;
    std::vector<Rect> changed;
    float painted = 0;

    bool keepsParts = false;
    KeptParts kept;
};

}  // namespace Engine::Desktop
