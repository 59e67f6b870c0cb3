#include "engine/desktop/Renderer.h"

#include <array>
#include <ranges>

#include "engine/desktop/Viewport.h"

namespace Engine::Desktop {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr float SmallestTile = 4;
constexpr float SmallestSide = 0.05f;
/// How far aligning to pixels may move an edge.
constexpr float AlignmentReach = 2;
/// Painting one more part of a layer costs about as much as this many pixels.
constexpr float LayerPartCost = 48 * 48;
/// A picture under a panel shows round its edges in at most this many rectangles.
constexpr size_t MostVisibleParts = 4;
/// OpenGL may notice a window's new size some frames late.
constexpr int WholeFramesAfterLoss = 3;

template <class Kind>
const Kind* As(const DrawItem* item) {
    return std::get_if<Kind>(&item->what);
}

bool IsSliced(const Sprite& sprite) {
    return sprite && !sprite->tile && sprite->slice != Insets{};
}

/// Borders shrink, in proportion, to fit a rectangle that is smaller than they are.
float BorderScale(const Insets& slice, Vec2 size) {
    return std::min(size.x / std::max(size.x, slice.left + slice.right),
                    size.y / std::max(size.y, slice.top + slice.bottom));
}

Rect Rounded(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
}

/// Takes what a cover hides out of the parts of an area: a part that it overlaps leaves a band above and below it and
/// one on either side. A part stays whole where cutting it would leave more parts than are worth keeping apart.
void Uncover(std::vector<Rect>& parts, const Rect& cover) {
    for (size_t index = 0; index < parts.size();) {
        const Rect part = parts[index];
        const Rect hidden = part.Intersection(cover);
        const std::array bands{Rect{part.min, {part.max.x, hidden.min.y}}, Rect{{part.min.x, hidden.max.y}, part.max},
                               Rect{{part.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                               Rect{{hidden.max.x, hidden.min.y}, {part.max.x, hidden.max.y}}};
        const auto left =
            static_cast<size_t>(std::ranges::count_if(bands, [](const Rect& band) { return !band.Empty(); }));
        if (hidden.Empty() || parts.size() - 1 + left > MostVisibleParts) {
            ++index;
            continue;
        }
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(index));
        for (const Rect& band : bands) {
            if (!band.Empty()) {
                parts.insert(parts.begin() + static_cast<ptrdiff_t>(index++), band);
            }
        }
    }
}

bool IsTiled(const Sprite& sprite) {
    return sprite && sprite->tile;
}

/// Where a point of a sliced raster falls when it is drawn at `size` with its borders scaled by `scale`, as
/// `Brush::Slice` draws it.
Vec2 SlicedAt(const Raster& raster, Vec2 scale, Vec2 size, Vec2 point) {
    const auto along = [](float at, float length, float extent, float before, float after, float scale) {
        const std::array<float, 4> from{0, before, after, extent};
        const std::array<float, 4> to{0, before * scale, std::max(before * scale, length - (extent - after) * scale),
                                      length};
        size_t band = 0;
        while (band < 2 && at > from[band + 1]) {
            ++band;
        }
        const float span = from[band + 1] - from[band];
        return span > 0 ? to[band] + (at - from[band]) * (to[band + 1] - to[band]) / span : to[band];
    };
    return {along(point.x, size.x, raster.extent.x, raster.centre.min.x, raster.centre.max.x, scale.x),
            along(point.y, size.y, raster.extent.y, raster.centre.min.y, raster.centre.max.y, scale.y)};
}

Placement PlacementAt(const Rect& pixels) {
    return {Transform{.origin = pixels.min}, pixels.Size(), {1, 1}};
}

}  // namespace

Renderer::Renderer(Compositor& compositor)
    : compositor(compositor), cache(compositor), keepsFrames(compositor.KeepsFrames()) {}

bool Renderer::Draw(DrawList list, const Rect& viewport, FrameKind kind, const DrawList& held) {
    const bool whole = wholeFramesLeft > 0 || viewport != screen || kind == FrameKind::Still;
    if (!whole && cache.Settled() && prefetches.empty() && list == shown) {
        return false;
    }
    kept.NewFrame();
    if (viewport != screen) {
        kept.Clear();
    }
    wholeFramesLeft = std::max(0, wholeFramesLeft - 1);
    screen = viewport;
    canvasToScreen = CanvasTo(screen);
    cache.BeginFrame(kind, screen.Size());
    std::vector<Stroke> strokes = Plan(list);
    for (const DrawList& ahead : std::exchange(prefetches, {})) {
        for (const DrawItem& item : ahead) {
            PlanAhead(item, !veiled);
        }
    }
    for (const DrawItem& item : held) {
        PlanAhead(item, !veiled);
    }
    cache.Collect();

    for (LayerFrame& layer : layerFrames) {
        layer.footprints = Resolve(layer.strokes);
        layer.opaque = std::ranges::any_of(layer.strokes,
                                           [&layer](const Stroke& stroke) { return Hides(stroke.opaque, layer.seen); });
        MarkHidden(layer.strokes, layer.footprints);
    }
    std::vector<Footprint> footprints = Resolve(strokes);
    KeepUnderLayers(strokes, footprints);
    MarkHidden(strokes, footprints);
    std::vector<Rect> damage;
    if (!whole) {
        damage = FindDamage(shownFootprints, footprints);
        KeepPlaces(strokes, footprints);
    }
    FindLayerDamage(whole, damage);
    if (!layerFrames.empty()) {
        // What a layer shows again may overlap what changed around it.
        damage = Coalesced(damage, LayerPartCost);
    }
    changed = damage;
    painted = 0;
    // The kept parts of the window know nothing of what a layer holds.
    if (!whole && keepsParts && cache.Settled() && !ReachesLayers(damage) && kept.Repeat(damage, footprints, screen)) {
        cache.EndFrame();
        KeepFrame(std::move(list), std::move(footprints));
        return true;
    }
    if (whole || (!keepsFrames && !damage.empty())) {
        compositor.Clear();
        damage = {screen};
        changed.clear();
    } else {
        // What was shown from kept pixels is drawn now, so that the drawing holds it again.
        const std::vector<Rect> stale = kept.TakeStale();
        damage.insert(damage.end(), stale.begin(), stale.end());
        changed = damage;
    }
    kept.TakeStale();
    masked = false;
    dimmer = FindDimmer(strokes);
    PaintLayers();
    if (dimmer) {
        PaintDimmed(strokes, damage);
    } else {
        for (const Rect& area : damage) {
            PaintArea(strokes, area);
        }
    }
    if (!masked) {
        layers.clear();
    }
    compositor.Finish();
    cache.EndFrame();
    KeepFrame(std::move(list), std::move(footprints));
    return !damage.empty();
}

/// A flat black veil over the whole screen, such as a fade's, darkens all beneath it alike: what it veils is painted
/// darker instead, and the veil itself not at all, which spares blending it over every pixel. Not over a kept layer,
/// whose pixels are painted without it.
const Renderer::Stroke* Renderer::FindDimmer(const std::vector<Stroke>& strokes) const {
    if (strokes.empty() || !layerFrames.empty()) {
        return nullptr;
    }
    const Stroke& top = strokes.back();
    const auto* picture = As<PictureDraw>(top.item);
    const Color tint = top.item->tint;
    const bool black = tint.r == 0 && tint.g == 0 && tint.b == 0;
    const bool whole = Hides(top.place.toScreen.Bounds({{}, top.place.size}), screen) && Hides(top.clip, screen);
    if (!picture || picture->sprite || picture->additive || picture->part != Whole || !black || tint.a <= 0 ||
        tint.a >= 1 || !top.place.Upright() || !whole) {
        return nullptr;
    }
    return &top;
}

void Renderer::KeepFrame(DrawList list, std::vector<Footprint> footprints) {
    shown = std::move(list);
    shownFootprints = std::move(footprints);
    shownLayerItems = std::move(layerItems);
    for (size_t index = 0; index < layerFrames.size(); ++index) {
        keptLayers[index].footprints = std::move(layerFrames[index].footprints);
    }
}

void Renderer::FindLayerDamage(bool whole, std::vector<Rect>& damage) {
    keptLayers.resize(layerFrames.size());
    for (size_t index = 0; index < layerFrames.size(); ++index) {
        LayerFrame& layer = layerFrames[index];
        KeptLayer& keptLayer = keptLayers[index];
        if (layer.frame.Empty()) {
            keptLayer.Forget();
            continue;
        }
        const bool fresh = !keptLayer.Fit(compositor, layer.frame.Size()) || whole;
        if (fresh) {
            keptLayer.Forget();
        }
        layer.repaint = keptLayer.Uncover(layer.seen);
        if (!keptLayer.Pixels().surface) {
            // No room for it: it shows nothing rather than something else.
            keptLayer.Forget();
            layer.repaint.clear();
        }
        if (fresh) {
            continue;
        }
        // What the surface holds of another layer, or of this one as it was, differs only where their footprints do.
        for (const Rect& change : FindDamage(keptLayer.footprints, layer.footprints)) {
            const Rect area = change.Intersection(layer.seen);
            if (!area.Empty()) {
                layer.repaint.push_back(area);
                damage.push_back({area.min + layer.offset, area.max + layer.offset});
            }
        }
        KeepPlaces(layer.strokes, layer.footprints);
    }
}

bool Renderer::ReachesLayers(const std::vector<Rect>& damage) const {
    return std::ranges::any_of(layerFrames, [&damage](const LayerFrame& layer) {
        return !layer.repaint.empty() || std::ranges::any_of(damage, [&layer](const Rect& area) {
            return !area.Intersection(layer.frame).Empty();
        });
    });
}

void Renderer::PaintLayers() {
    for (size_t index = 0; index < layerFrames.size(); ++index) {
        const LayerFrame& layer = layerFrames[index];
        Raster& pixels = keptLayers[index].Pixels();
        pixels.centreCoverage = layer.opaque ? Coverage::Opaque : Coverage::Mixed;
        if (layer.repaint.empty()) {
            continue;
        }
        base = pixels.surface.get();
        Target(0);
        for (const Rect& area : Coalesced(layer.repaint, LayerPartCost)) {
            for (const auto& [piece, pieceShift] : keptLayers[index].Pieces(area)) {
                shift = pieceShift;
                PaintArea(layer.strokes, piece);
            }
        }
        base = nullptr;
        shift = {};
        Target(0);
    }
}

/// Copies the layer's pixels to the window, in a piece for each place where they wrap around the surface.
void Renderer::Compose(const Stroke& stroke, const Rect& clip) {
    const LayerFrame& layer = layerFrames[*stroke.layer];
    KeptLayer& keptLayer = keptLayers[*stroke.layer];
    const Raster& pixels = keptLayer.Pixels();
    if (!pixels.surface) {
        return;
    }
    const Rect area = clip.Intersection(layer.frame);
    for (const auto& [piece, pieceShift] : keptLayer.Pieces({area.min - layer.offset, area.max - layer.offset})) {
        SetClip({piece.min + layer.offset, piece.max + layer.offset});
        const Vec2 corner = layer.offset - pieceShift;
        Brush(compositor, Placed(PlacementAt({corner, corner + pixels.extent})), Colors::White, Blend::Over)
            .Stretch(pixels, true);
    }
}

/// Light added, or a tint above white, is capped by the window's pixels before the veil darkens them, which darkening
/// it first would not do.
bool Renderer::Capped(const Stroke& stroke) {
    const auto* picture = As<PictureDraw>(stroke.item);
    const Color tint = stroke.item->tint;
    return (picture && picture->additive) || std::max({tint.r, tint.g, tint.b}) > 1;
}

void Renderer::PaintDimmed(const std::vector<Stroke>& strokes, const std::vector<Rect>& damage) {
    std::vector<Rect> capped;
    for (const Stroke& stroke : strokes) {
        if (Capped(stroke)) {
            capped.push_back(stroke.bounds);
        }
    }
    capped = Coalesced(capped, LayerPartCost);
    for (const Rect& area : damage) {
        PaintArea(strokes, area);
    }
    // Where such strokes are, all is painted again as it is drawn, the veil and all.
    dimmer = nullptr;
    for (const Rect& area : damage) {
        for (const Rect& part : capped) {
            if (const Rect both = part.Intersection(area); !both.Empty()) {
                PaintArea(strokes, both);
            }
        }
    }
}

Color Renderer::Dimmed(Color tint) const {
    if (dimmer) {
        // Blending is linear in colour: each stroke darkened darkens all that they make, by as much as the veil would.
        const float light = 1 - dimmer->item->tint.a;
        tint.r *= light;
        tint.g *= light;
        tint.b *= light;
    }
    return tint;
}

Placement Renderer::Placed(Placement place) const {
    place.toScreen.origin += shift;
    return place;
}

void Renderer::KeepShown() {
    kept.KeepShown([this](const SDL_Rect& place, std::vector<uint32_t>& pixels) {
        pixels.resize(static_cast<size_t>(place.w) * place.h);
        return compositor.Read(place, pixels.data());
    });
}

void Renderer::Invalidate() {
    wholeFramesLeft = WholeFramesAfterLoss;
}

void Renderer::Prefetch(DrawList list) {
    if (!list.empty()) {
        prefetches.push_back(std::move(list));
    }
}

/// Texts are left out: they are painted at once when they are drawn, and nothing waits for them.
void Renderer::PlanAhead(const DrawItem& item, bool unwaited) {
    const auto* picture = As<PictureDraw>(&item);
    const auto* mask = As<BeginMask>(&item);
    if (!(picture && picture->sprite) && !(mask && mask->sprite)) {
        return;
    }
    Stroke stroke{&item, Placement::Of(item.rect, canvasToScreen * item.transform)};
    stroke.extent = stroke.place.size;
    if (stroke.extent.x <= SmallestSide || stroke.extent.y <= SmallestSide) {
        return;
    }
    stroke.sprite = picture ? picture->sprite : mask->sprite;
    const bool upright = stroke.place.Upright();
    PlanPicture(stroke, picture ? picture->hidden : std::string(),
                {.crisp = upright && !(picture && picture->additive), .untrimmed = mask != nullptr, .ahead = unwaited});
}

/// Leaves out everything behind an item that hides the whole screen. Behind a veil, the flat colour on top of all
/// that a fade shows while the screen is black, the art is made ready all the same: the fade is about to uncover it,
/// and a frame that waits for it, or for what is drawn ahead, shows nothing but the veil.
std::vector<Renderer::Stroke> Renderer::Plan(const DrawList& list) {
    std::vector<Stroke> strokes;
    strokes.reserve(list.size());
    layerFrames.clear();
    layerItems.clear();
    // The strokes that show the layers point at these.
    // Each may keep what lies under it too.
    layerItems.reserve(2 * std::ranges::count_if(list, [](const DrawItem& item) { return As<BeginLayer>(&item); }));
    int maskDepth = 0;
    veiled = false;
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        if (As<EndLayer>(&*item)) {
            const auto head = std::find_if(item, list.rend(), [](const DrawItem& at) { return As<BeginLayer>(&at); });
            strokes.push_back(PlanLayer(*head, {head.base(), item.base() - 1}));
            item = head;
        } else {
            maskDepth += As<EndMask>(&*item) ? 1 : As<BeginMask>(&*item) ? -1 : 0;
            strokes.push_back(Plan(*item));
        }
        if (Covers(strokes.back()) && maskDepth == 0) {
            veiled = strokes.size() == 1 && !strokes.front().sprite;
            if (veiled) {
                std::for_each(std::next(item), list.rend(), [this](const DrawItem& hidden) { Plan(hidden); });
            }
            break;
        }
    }
    std::ranges::reverse(strokes);
    return strokes;
}

Renderer::Stroke Renderer::Plan(const DrawItem& item, std::optional<Rect> layerSeen) {
    const auto* text = As<TextDraw>(&item);
    const Rect rect = text ? Grown(item.rect, ArtCache::TextMargin(text->block)) : item.rect;
    const Rect clip = Rounded(canvasToScreen.Bounds(item.clip));
    Stroke stroke{&item, Placement::Of(rect, canvasToScreen * item.transform),
                  layerSeen ? clip : clip.Intersection(screen)};
    stroke.extent = stroke.place.size;
    if (stroke.extent.x > SmallestSide && stroke.extent.y > SmallestSide) {
        stroke.bounds = Rounded(Grown(stroke.place.Bounds(), AlignmentReach)).Intersection(stroke.clip);
    }
    if (stroke.bounds.Empty()) {
        return stroke;
    }
    stroke.ahead = layerSeen && stroke.bounds.Intersection(*layerSeen).Empty();
    const bool upright = stroke.place.Upright();
    if (text) {
        stroke.art = cache.Text(text->block, item.rect.Size(), {stroke.extent});
    } else if (const auto* picture = As<PictureDraw>(&item)) {
        stroke.sprite = picture->sprite;
        PlanPicture(stroke, picture->hidden, {.crisp = upright && !picture->additive, .ahead = stroke.ahead});
    } else if (const auto* mask = As<BeginMask>(&item)) {
        stroke.sprite = mask->sprite;
        PlanPicture(stroke, {}, {.crisp = upright, .untrimmed = true, .ahead = stroke.ahead});
    } else if (const auto* surface = As<SurfaceDraw>(&item)) {
        stroke.art = cache.Surface(*surface, stroke.extent);
    }
    return stroke;
}

/// What lies below an item that hides all the layer's pixels that show is left out, as below one that hides the screen.
Renderer::Stroke Renderer::PlanLayer(const DrawItem& head, std::span<const DrawItem> inside) {
    LayerFrame& layer = layerFrames.emplace_back();
    layer.frame = Rounded(canvasToScreen.Bounds(head.clip)).Intersection(screen);
    const Vec2 moved = canvasToScreen * As<BeginLayer>(&head)->offset - canvasToScreen * Vec2{};
    layer.offset = {std::round(moved.x), std::round(moved.y)};
    layer.seen = {layer.frame.min - layer.offset, layer.frame.max - layer.offset};
    layer.strokes.reserve(inside.size());
    int maskDepth = 0;
    for (auto item = inside.rbegin(); item != inside.rend(); ++item) {
        maskDepth += As<EndMask>(&*item) ? 1 : As<BeginMask>(&*item) ? -1 : 0;
        if (Hides(OpaquePart(layer.strokes.emplace_back(Plan(*item, layer.seen))), layer.seen) && maskDepth == 0) {
            layer.opaque = true;
            break;
        }
    }
    std::ranges::reverse(layer.strokes);
    // Compared with the last frame's by the whole pixels that it is moved by.
    const DrawItem& shows = layerItems.emplace_back(DrawItem{BeginLayer{layer.offset}, {}, {}, {}, head.clip});
    Stroke stroke{&shows, PlacementAt(layer.frame), layer.frame};
    stroke.bounds = layer.frame;
    stroke.layer = layerFrames.size() - 1;
    return stroke;
}

/// What lies under a layer in its frame is kept as a layer of its own, that does not move, so that moving the layer
/// copies that too instead of painting it again. Not within a mask, nor over another layer, whose pixels its strokes
/// do not tell.
void Renderer::KeepUnderLayers(std::vector<Stroke>& strokes, std::vector<Footprint>& footprints) {
    size_t maskDepth = 0;
    for (size_t index = 0; index < strokes.size(); ++index) {
        maskDepth += As<BeginMask>(strokes[index].item) ? 1 : 0;
        maskDepth -= As<EndMask>(strokes[index].item) ? 1 : 0;
        const Stroke& above = strokes[index];
        if (!above.layer || maskDepth > 0 || above.bounds.Empty() || layerFrames[*above.layer].opaque) {
            continue;
        }
        LayerFrame under{.frame = above.bounds, .seen = above.bounds};
        for (size_t below = 0; below < index; ++below) {
            const Stroke& stroke = strokes[below];
            const bool marks = As<BeginMask>(stroke.item) || As<EndMask>(stroke.item);
            if (marks || !stroke.bounds.Intersection(under.frame).Empty()) {
                under.strokes.push_back(stroke);
                under.footprints.push_back(footprints[below]);
            }
        }
        const bool overLayers =
            std::ranges::any_of(under.strokes, [](const Stroke& stroke) { return stroke.layer.has_value(); });
        if (under.strokes.empty() || overLayers) {
            continue;
        }
        // Else the window paints what lies under it anyway.
        if (!HideUnder(under)) {
            continue;
        }
        MarkHidden(under.strokes, under.footprints);
        layerFrames.push_back(std::move(under));
        const DrawItem& shows = layerItems.emplace_back(DrawItem{BeginLayer{}, {}, {}, {}, above.item->clip});
        std::vector<Stroke> stroke{{&shows, PlacementAt(layerFrames.back().frame), layerFrames.back().frame}};
        stroke.front().bounds = layerFrames.back().frame;
        stroke.front().layer = layerFrames.size() - 1;
        const std::vector<Footprint> shown = Resolve(stroke);
        strokes.insert(strokes.begin() + static_cast<ptrdiff_t>(index), stroke.front());
        footprints.insert(footprints.begin() + static_cast<ptrdiff_t>(index), shown.front());
        ++index;
    }
}

void Renderer::MarkHidden(const std::vector<Stroke>& strokes, std::vector<Footprint>& footprints) {
    std::vector<Rect> covers;
    for (size_t index = strokes.size(); index-- > 0;) {
        Footprint& footprint = footprints[index];
        footprint.visible.reset();
        for (const Rect& cover : covers) {
            if (cover.Intersection(footprint.bounds).Empty()) {
                continue;
            }
            if (!footprint.visible) {
                footprint.visible.emplace(1, footprint.bounds);
            }
            Uncover(*footprint.visible, cover);
        }
        // A pixel less all round: a cover that has moved less than half a pixel is drawn where it was.
        if (const Rect cover = Grown(strokes[index].opaque, -1); !cover.Empty()) {
            covers.push_back(cover);
        }
    }
}

/// Leaves out of a layer what lies below a stroke that hides all of it that shows. False if there is none.
bool Renderer::HideUnder(LayerFrame& layer) {
    size_t maskDepth = 0;
    size_t top = 0;
    for (size_t index = 0; index < layer.strokes.size(); ++index) {
        maskDepth += As<BeginMask>(layer.strokes[index].item) ? 1 : 0;
        maskDepth -= As<EndMask>(layer.strokes[index].item) ? 1 : 0;
        if (maskDepth == 0 && Hides(layer.strokes[index].opaque, layer.seen)) {
            top = index;
            layer.opaque = true;
        }
    }
    layer.strokes.erase(layer.strokes.begin(), layer.strokes.begin() + static_cast<ptrdiff_t>(top));
    layer.footprints.erase(layer.footprints.begin(), layer.footprints.begin() + static_cast<ptrdiff_t>(top));
    return layer.opaque;
}

void Renderer::PlanPicture(Stroke& stroke, const std::string& hidden, ArtCache::Request request) {
    const Sprite& sprite = stroke.sprite;
    if (!sprite) {
        return;
    }
    if (IsTiled(sprite)) {
        const Vec2 tile = sprite->size * stroke.place.scale;
        stroke.extent = {std::max(tile.x, SmallestTile), std::max(tile.y, SmallestTile)};
    } else if (IsSliced(sprite)) {
        stroke.extent = sprite->size * stroke.place.scale * BorderScale(sprite->slice, stroke.item->rect.Size());
    }
    request.extent = stroke.extent;
    stroke.art = cache.Picture(sprite, hidden, request);
}

/// The pixels that it leaves opaque whatever lies beneath them; empty when it may let some of that show.
Rect Renderer::OpaquePart(const Stroke& stroke) const {
    if (stroke.layer) {
        return layerFrames[*stroke.layer].opaque ? stroke.bounds : Rect{};
    }
    const auto* picture = As<PictureDraw>(stroke.item);
    if (!picture || stroke.bounds.Empty() || picture->additive || picture->part != Whole || stroke.item->tint.a < 1 ||
        !stroke.place.Upright()) {
        return {};
    }
    Rect local{{}, stroke.place.size};
    if (const Raster* raster = stroke.art.raster; stroke.sprite) {
        if (!raster || raster->centreCoverage != Coverage::Opaque || stroke.art.artwork->opacity < 1) {
            return {};
        }
        if (IsSliced(stroke.sprite)) {
            // Smoothing reaches half a pixel of the raster beyond each edge: a whole one is left out.
            const Vec2 scale{stroke.extent.x / raster->extent.x, stroke.extent.y / raster->extent.y};
            local = {SlicedAt(*raster, scale, local.max, raster->opaque.min + Vec2{1, 1}),
                     SlicedAt(*raster, scale, local.max, raster->opaque.max - Vec2{1, 1})};
        }
    }
    // The whole pixels whose centres it takes in, with a little to spare.
    constexpr float Inside = 0.49f;
    const Rect bounds = stroke.place.toScreen.Bounds(local);
    const Rect pixels{{std::ceil(bounds.min.x - Inside), std::ceil(bounds.min.y - Inside)},
                      {std::floor(bounds.max.x + Inside), std::floor(bounds.max.y + Inside)}};
    return local.Empty() || pixels.Empty() ? Rect{} : pixels.Intersection(stroke.clip);
}

bool Renderer::Covers(const Stroke& stroke) const {
    return Hides(OpaquePart(stroke), screen);
}

bool Renderer::Hides(const Rect& opaque, const Rect& area) {
    return !opaque.Empty() && opaque.Intersection(area) == area;
}

/// Settles which raster each stroke is drawn from, and exactly where.
std::vector<Footprint> Renderer::Resolve(std::vector<Stroke>& strokes) {
    std::vector<Footprint> footprints;
    footprints.reserve(strokes.size());
    size_t maskDepth = 0;
    for (Stroke& stroke : strokes) {
        cache.Substitute(stroke.art, !stroke.ahead);
        Align(stroke);
        const auto [artwork, raster, exact] = stroke.art;
        if (artwork && !raster) {
            stroke.bounds = {};
        }
        maskDepth += As<BeginMask>(stroke.item) ? 1 : 0;
        maskDepth -= As<EndMask>(stroke.item) ? 1 : 0;
        stroke.opaque = maskDepth == 0 ? OpaquePart(stroke) : Rect{};
        const bool repeats = IsSliced(stroke.sprite) || IsTiled(stroke.sprite);
        footprints.push_back({stroke.bounds, stroke.item, raster ? raster->extent : Vec2{}, exact,
                              artwork ? artwork->opacity : 1, maskDepth, stroke.place.toScreen, stroke.place.size,
                              stroke.clip, repeats ? stroke.extent : Vec2{}});
    }
    return footprints;
}

void Renderer::KeepPlaces(std::vector<Stroke>& strokes, const std::vector<Footprint>& footprints) const {
    for (size_t index = 0; index < strokes.size(); ++index) {
        Stroke& stroke = strokes[index];
        const Footprint& footprint = footprints[index];
        if (stroke.place.toScreen != footprint.toScreen || stroke.place.size != footprint.size) {
            stroke.place.toScreen = footprint.toScreen;
            stroke.place.size = footprint.size;
            stroke.bounds = footprint.bounds;
            stroke.opaque = footprint.maskDepth == 0 ? OpaquePart(stroke) : Rect{};
        }
    }
}

void Renderer::Align(Stroke& stroke) {
    auto& [artwork, raster, exact] = stroke.art;
    exact &= stroke.place.Upright();
    if (exact) {
        stroke.extent = raster->extent;
    }
    if (exact && !IsSliced(stroke.sprite) && !IsTiled(stroke.sprite)) {
        stroke.place.SnapTo(raster->extent);
    } else if (exact || !artwork) {
        stroke.place.SnapCorners();
    }
}

void Renderer::PaintArea(const std::vector<Stroke>& strokes, const Rect& area) {
    // What lies under a stroke that hides all of the area is not seen: painting starts from the topmost such stroke.
    const auto top = std::ranges::find_if(strokes | std::views::reverse,
                                          [&area](const Stroke& stroke) { return Hides(stroke.opaque, area); });
    if (top == strokes.rend()) {
        SetClip(area);
        // A layer lets what lies under it show where it has nothing.
        Brush(compositor, Placed(PlacementAt(area)), base ? Colors::Clear : Colors::Black, Blend::Replace).Fill();
        painted += area.Area();
    }
    // The open masks, and the part of the area that is left within each.
    std::vector<std::pair<const Stroke*, Rect>> masks;
    for (const Stroke& stroke :
         std::ranges::subrange(top == strokes.rend() ? strokes.begin() : std::prev(top.base()), strokes.end())) {
        const Rect reach = stroke.bounds.Intersection(masks.empty() ? area : masks.back().second);
        if (As<BeginMask>(stroke.item)) {
            masks.emplace_back(&stroke, reach);
            OpenLayer(reach);
        } else if (As<EndMask>(stroke.item)) {
            CloseLayer(*masks.back().first, masks.back().second);
            masks.pop_back();
        } else if (!reach.Empty() && !(dimmer && (&stroke == dimmer || Capped(stroke)))) {
            const auto* picture = As<PictureDraw>(stroke.item);
            Color tint = Dimmed(stroke.item->tint);
            tint.a *= stroke.art.artwork ? stroke.art.artwork->opacity : 1;
            const Rect clip = stroke.clip.Intersection(masks.empty() ? area : masks.back().second);
            painted += clip.Intersection(reach).Area();
            if (stroke.layer) {
                Compose(stroke, clip);
                continue;
            }
            SetClip(clip);
            Paint(stroke, tint, picture && picture->additive ? Blend::Add : Blend::Over,
                  picture ? picture->part : Whole);
        }
    }
}

void Renderer::Paint(const Stroke& stroke, Color tint, Blend blend, const Rect& part) {
    const Brush brush(compositor, Placed(stroke.place), tint, blend, part);
    const Raster* raster = stroke.art.raster;
    if (!raster) {
        brush.Fill();
    } else if (IsTiled(stroke.sprite)) {
        brush.Tile(*raster, stroke.extent);
    } else if (IsSliced(stroke.sprite)) {
        brush.Slice(*raster, {stroke.extent.x / raster->extent.x, stroke.extent.y / raster->extent.y});
    } else {
        brush.Stretch(*raster, stroke.art.exact);
    }
}

void Renderer::OpenLayer(const Rect& area) {
    if (area.Empty()) {
        return;
    }
    masked = true;
    layers.resize(std::max(layers.size(), openLayers + 1));
    Layer& layer = layers[openLayers++];
    layer.origin = {std::floor(area.min.x + shift.x), std::floor(area.min.y + shift.y)};
    const Vec2 size = Vec2{std::ceil(area.max.x + shift.x), std::ceil(area.max.y + shift.y)} - layer.origin;
    Raster& raster = layer.raster;
    if (raster.extent.x < size.x || raster.extent.y < size.y) {
        raster.extent = {std::max(raster.extent.x, size.x), std::max(raster.extent.y, size.y)};
        raster.box = {{}, raster.extent};
        raster.surface = compositor.Make(static_cast<int>(raster.extent.x), static_cast<int>(raster.extent.y), true);
    }
    Target(openLayers);
    SetClip(area);
    Brush(compositor, Placed(PlacementAt(area)), Colors::Clear, Blend::Replace).Fill();
}

void Renderer::CloseLayer(const Stroke& mask, const Rect& area) {
    if (area.Empty()) {
        return;
    }
    SetClip(area);
    Paint(mask, Colors::White, Blend::Mask, Whole);
    Brush(compositor, Placed(mask.place), Colors::Clear, Blend::Replace).FillOutside();

    const Layer& layer = layers[--openLayers];
    Target(openLayers);
    SetClip(area);
    Brush(compositor, PlacementAt({layer.origin, layer.origin + layer.raster.extent}), Colors::White, Blend::Over)
        .Stretch(layer.raster, true);
}

void Renderer::Target(size_t depth) {
    if (depth == 0) {
        compositor.Target(base);
        return;
    }
    const Layer& layer = layers[depth - 1];
    // The window's pixels, shifted so that the layer's part of them falls on the surface.
    const SDL_Rect shifted{-static_cast<int>(layer.origin.x), -static_cast<int>(layer.origin.y),
                           static_cast<int>(screen.max.x), static_cast<int>(screen.max.y)};
    compositor.Target(layer.raster.surface.get(), &shifted);
}

void Renderer::SetClip(const Rect& clip) {
    const SDL_Rect pixels = ToSdl({clip.min + shift, clip.max + shift});
    compositor.Clip(&pixels);
}

}  // namespace Engine::Desktop
