#pragma once

#include <SDL_opengl.h>

#include "engine/desktop/ArtCache.h"
#include "engine/desktop/Brush.h"
#include "engine/desktop/Damage.h"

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

    /// Pixels of the window, in rows from its upper left.
    struct Piece {
        SDL_Rect place;
        const std::vector<uint32_t>* pixels;
    };
    /// Lets a part of the window that comes back exactly as it was shown before be shown from the pixels kept of it,
    /// without drawing it again, by whoever can put pixels in the window.
    void KeepRepeatedParts(bool keep) { keepsParts = keep && keepsFrames; }
    /// When the last frame came back as it was: the pieces that show it, in place of what was drawn.
    const std::vector<Piece>& Repeated() const { return repeated; }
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

    /// Hands a software rasteriser the drawing in parts, so that what it holds queued stays small.
    class Pacer {
    public:
        explicit Pacer(bool needed);
        ~Pacer();
        Pacer(const Pacer&) = delete;
        Pacer& operator=(const Pacer&) = delete;

        /// Notes that the next stroke is drawn from `texture`.
        void Changed(SDL_Renderer* renderer, const SDL_Texture* texture);
        /// The frame is done: what is queued goes with the present.
        void Forget();

    private:
        PFNGLFENCESYNCPROC fenceSync;
        PFNGLCLIENTWAITSYNCPROC clientWaitSync;
        PFNGLDELETESYNCPROC deleteSync;
        GLsync previous = nullptr;
        const SDL_Texture* lastTexture = nullptr;
        int changes = 0;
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

    /// A part of the window as a frame showed it: all the footprints that reach it, and, once it has come back, its
    /// pixels.
    struct Part {
        Rect area;
        std::vector<DrawItem> items;
        std::vector<Footprint> footprints;
        std::vector<uint32_t> pixels;
        uint64_t lastUse = 0;
    };
    /// The part that `footprints` show in `area`, and whether it is new.
    std::pair<size_t, bool> FindPart(const Rect& area, const std::vector<Footprint>& footprints);
    /// Shows the frame from the pixels kept of its changed parts, if all of them have been kept.
    bool Repeat(const std::vector<Rect>& damage, const std::vector<Footprint>& footprints);
    /// Notes that the drawing no longer holds what the window shows in these areas.
    void AddStale(const std::vector<Rect>& areas);
    /// Forgets the parts least recently seen, down to the budget.
    void ForgetParts();

    bool keepsParts = false;
    std::vector<Part> parts;
    size_t keptBytes = 0;
    uint64_t frames = 0;
    /// Parts to read back once the frame is shown.
    std::vector<size_t> toKeep;
    std::vector<Piece> repeated;
    /// Where what the drawing holds is older than what the window shows.
    std::vector<Rect> stale;
};

}  // namespace Engine::Desktop
