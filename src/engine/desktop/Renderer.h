#pragma once

#include <optional>
#include <span>

#include "engine/desktop/ArtCache.h"
#include "engine/desktop/Brush.h"
#include "engine/desktop/Damage.h"
#include "engine/desktop/KeptLayer.h"
#include "engine/desktop/KeptParts.h"

namespace Engine::Desktop {

/// Draws draw lists. It first asks for the art of all items, so that the workers paint side by side, and then draws.
class Renderer {
public:
    explicit Renderer(Compositor& compositor);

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
    /// Takes a picture painted for the first frame.
    void Expect(ArtCache::Early early) { cache.Expect(std::move(early)); }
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
        /// For the stroke that shows a layer: which of this frame's layers.
        std::optional<size_t> layer;
        /// Out of sight in its layer: its art is for a later frame.
        bool ahead = false;
    };

    /// A layer as this frame draws it. Its strokes are placed in its own pixels: where the window's would be if it
    /// were not moved.
    struct LayerFrame {
        std::vector<Stroke> strokes;
        std::vector<Footprint> footprints;
        /// The part of the window that shows it.
        Rect frame;
        /// From its own pixels to the window's, in whole pixels.
        Vec2 offset;
        /// Its own pixels that the frame shows.
        Rect seen;
        bool opaque = false;
        /// The areas of its own pixels to paint.
        std::vector<Rect> repaint;
    };

    std::vector<Stroke> Plan(const DrawList& list);
    /// `layerSeen`: placed in a layer's own pixels, which the screen does not bound, of which the frame shows these;
    /// the art of what lies outside them is asked for ahead, for the frames that scroll it into view.
    Stroke Plan(const DrawItem& item, std::optional<Rect> layerSeen = {});
    /// Plans what lies between a `BeginLayer` and its end, and gives the stroke that shows it in the window.
    Stroke PlanLayer(const DrawItem& head, std::span<const DrawItem> inside);
    void KeepUnderLayers(std::vector<Stroke>& strokes, std::vector<Footprint>& footprints);
    static bool HideUnder(LayerFrame& layer);
    /// Notes in each footprint the part that no opaque stroke drawn after it hides: only there are its changes seen.
    static void MarkHidden(const std::vector<Stroke>& strokes, std::vector<Footprint>& footprints);
    void PlanPicture(Stroke& stroke, const std::string& hidden, ArtCache::Request request);
    Rect OpaquePart(const Stroke& stroke) const;
    /// Whether the stroke hides the whole screen.
    bool Covers(const Stroke& stroke) const;
    static bool Hides(const Rect& opaque, const Rect& area);
    std::vector<Footprint> Resolve(std::vector<Stroke>& strokes);
    /// Gives the strokes that are drawn where the window shows them their places from their footprints.
    void KeepPlaces(std::vector<Stroke>& strokes, const std::vector<Footprint>& footprints) const;
    /// Settles what of each layer is painted, and adds to `damage` the parts of the window that show what changed.
    void FindLayerDamage(bool whole, std::vector<Rect>& damage);
    bool ReachesLayers(const std::vector<Rect>& damage) const;
    void PaintLayers();
    /// What the window shows now.
    void KeepFrame(DrawList list, std::vector<Footprint> footprints);
    void Compose(const Stroke& stroke, const Rect& clip);
    /// Moved from where the target's pixels are drawn to where they lie on it.
    Placement Placed(Placement place) const;
    static void Align(Stroke& stroke);
    const Stroke* FindDimmer(const std::vector<Stroke>& strokes) const;
    static bool Capped(const Stroke& stroke);
    /// Paints the damage under the dimmer, which it leaves unset.
    void PaintDimmed(const std::vector<Stroke>& strokes, const std::vector<Rect>& damage);
    /// As the dimmer, if there is one, leaves it.
    Color Dimmed(Color tint) const;
    void PaintArea(const std::vector<Stroke>& strokes, const Rect& area);
    void Paint(const Stroke& stroke, Color tint, Blend blend, const Rect& part);
    void OpenLayer(const Rect& area);
    void CloseLayer(const Stroke& mask, const Rect& area);
    void SetClip(const Rect& clip);

    Compositor& compositor;
    ArtCache cache;
    Rect screen;
    Transform canvasToScreen;
    /// Unless `unwaited`, the frame waits for it as for its own.
    void PlanAhead(const DrawItem& item, bool unwaited);

    std::vector<DrawList> prefetches;
    std::vector<LayerFrame> layerFrames;
    /// What the strokes that show the layers draw, of this frame and of the one that the window shows.
    std::vector<DrawItem> layerItems;
    std::vector<DrawItem> shownLayerItems;
    /// The pixels of each layer of the frame that the window shows, in order.
    std::vector<KeptLayer> keptLayers;
    /// Where drawing goes when no mask is open, and what takes the drawing's pixels to that target's.
    Surface* base = nullptr;
    Vec2 shift;
    /// This frame shows nothing but a veil over the whole screen.
    bool veiled = false;
    /// What is drawn under a mask, over the part of the window that the mask's area covers: the surface is as large as
    /// the largest such part since a frame last drew a mask.
    struct Layer {
        Raster raster;
        /// The window's pixel at the surface's corner.
        Vec2 origin;
    };
    /// Draws into the window, or into the layer of a depth of masks from 1.
    void Target(size_t depth);

    /// A layer for each depth that masks have reached, and how many of them are open.
    std::vector<Layer> layers;
    size_t openLayers = 0;
    bool masked = false;
    /// The veil that this frame paints as a darkening of what lies beneath it, if any.
    const Stroke* dimmer = nullptr;

    /// Whether the last frame is still there to be drawn over. That is so without a GPU, which is where it matters.
    bool keepsFrames;
    int wholeFramesLeft = 1;
    DrawList shown;
    std::vector<Footprint> shownFootprints;
    std::vector<Rect> changed;
    float painted = 0;

    bool keepsParts = false;
    KeptParts kept;
};

}  // namespace Engine::Desktop
