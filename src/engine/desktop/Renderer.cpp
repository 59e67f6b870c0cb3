#include "engine/desktop/Renderer.h"

#include <ranges>

#include "engine/desktop/Viewport.h"

namespace Engine::Desktop {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr float SmallestTile = 4;
constexpr float SmallestSide = 0.05f;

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

Placement PlacementAt(const Rect& pixels) {
    return {Transform{.origin = pixels.min}, pixels.Size(), {1, 1}};
}

}  // namespace

void Renderer::Draw(const DrawList& list, const Rect& viewport, FrameKind kind) {
    screen = viewport;
    canvasToScreen = CanvasTo(screen);
    cache.BeginFrame(kind, screen.Size());
    std::vector<Stroke> strokes = Plan(list);
    for (const Sprite& sprite : std::exchange(prefetches, {})) {
        cache.Prefetch(sprite, sprite->size * canvasToScreen.Scale());
    }
    cache.Collect();

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (Stroke& stroke : strokes | std::views::reverse) {
        cache.Substitute(stroke.art);
        Paint(stroke);
    }
    cache.EndFrame();
}

void Renderer::Prefetch(const Sprite& sprite) {
    if (sprite) {
        prefetches.push_back(sprite);
    }
}

/// From front to back, as far as the first item that hides all behind it.
std::vector<Renderer::Stroke> Renderer::Plan(const DrawList& list) {
    std::vector<Stroke> strokes;
    strokes.reserve(list.size());
    int maskDepth = 0;
    for (const DrawItem& item : list | std::views::reverse) {
        maskDepth += As<EndMask>(&item) ? 1 : As<BeginMask>(&item) ? -1 : 0;
        if (Covers(strokes.emplace_back(Plan(item))) && maskDepth == 0) {
            break;
        }
    }
    return strokes;
}

Renderer::Stroke Renderer::Plan(const DrawItem& item) {
    const auto* text = As<TextDraw>(&item);
    const Rect rect = text ? Grown(item.rect, ArtCache::TextMargin(text->block)) : item.rect;
    Stroke stroke{&item, Placement::Of(rect, canvasToScreen * item.transform),
                  Rounded(canvasToScreen.Bounds(item.clip)).Intersection(screen)};
    stroke.extent = stroke.place.size;
    stroke.visible = stroke.extent.x > SmallestSide && stroke.extent.y > SmallestSide &&
                     !stroke.place.Bounds().Intersection(stroke.clip).Empty();
    if (!stroke.visible) {
        return stroke;
    }
    const bool upright = stroke.place.Upright();
    if (text) {
        stroke.art = cache.Text(text->block, item.rect.Size(), {stroke.extent});
    } else if (const auto* picture = As<PictureDraw>(&item)) {
        stroke.sprite = picture->sprite;
        PlanPicture(stroke, picture->hidden, {.crisp = upright && !picture->additive});
    } else if (const auto* mask = As<BeginMask>(&item)) {
        stroke.sprite = mask->sprite;
        PlanPicture(stroke, {}, {.crisp = upright, .untrimmed = true});
    } else if (const auto* surface = As<SurfaceDraw>(&item)) {
        stroke.art = cache.Surface(*surface, stroke.extent);
    }
    return stroke;
}

void Renderer::PlanPicture(Stroke& stroke, const std::string& hidden, ArtCache::Request request) {
    const Sprite& sprite = stroke.sprite;
    if (!sprite) {
        return;
    }
    if (sprite->tile) {
        const Vec2 tile = sprite->size * stroke.place.scale;
        stroke.extent = {std::max(tile.x, SmallestTile), std::max(tile.y, SmallestTile)};
    } else if (IsSliced(sprite)) {
        stroke.extent = sprite->size * stroke.place.scale * BorderScale(sprite->slice, stroke.item->rect.Size());
    }
    request.extent = stroke.extent;
    stroke.art = cache.Picture(sprite, hidden, request);
}

bool Renderer::Covers(const Stroke& stroke) const {
    const auto* picture = As<PictureDraw>(stroke.item);
    if (!picture || !stroke.visible || picture->additive || picture->part != Whole || stroke.item->tint.a < 1 ||
        !stroke.place.Upright() || Rounded(stroke.place.Bounds()).Intersection(stroke.clip) != screen) {
        return false;
    }
    return !stroke.sprite || (!IsSliced(stroke.sprite) && stroke.art.raster->centreCoverage == Coverage::Opaque &&
                              stroke.art.artwork->opacity >= 1);
}

void Renderer::Paint(Stroke& stroke) {
    if (As<BeginMask>(stroke.item)) {
        OpenLayer(stroke);
    } else if (As<EndMask>(stroke.item)) {
        CloseLayer();
    } else if (stroke.visible) {
        const auto* picture = As<PictureDraw>(stroke.item);
        Color tint = stroke.item->tint;
        tint.a *= stroke.art.artwork ? stroke.art.artwork->opacity : 1;
        SetClip(masks.empty() ? stroke.clip : stroke.clip.Intersection(masks.back()->clip));
        Paint(stroke, tint, picture && picture->additive ? Blend::Add : Blend::Over, picture ? picture->part : Whole);
    }
}

void Renderer::Paint(Stroke& stroke, Color tint, Blend blend, const Rect& part) {
    const auto [artwork, raster, exact] = stroke.art;
    const bool stretched = raster && !IsSliced(stroke.sprite) && !(stroke.sprite && stroke.sprite->tile);
    const bool aligned = exact && stroke.place.Upright();
    if (aligned && stretched) {
        stroke.place.SnapTo(raster->extent);
    } else if (aligned || !artwork) {
        stroke.place.SnapCorners();
    }
    const Brush brush(renderer, stroke.place, tint, blend, part);
    if (!raster) {
        if (!artwork) {
            brush.Fill();
        }
    } else if (stretched) {
        brush.Stretch(*raster, aligned);
    } else if (const Vec2 extent = aligned ? raster->extent : stroke.extent; stroke.sprite->tile) {
        brush.Tile(*raster, extent);
    } else {
        brush.Slice(*raster, {extent.x / raster->extent.x, extent.y / raster->extent.y});
    }
}

void Renderer::OpenLayer(Stroke& mask) {
    const bool ready = mask.visible && (!mask.sprite || mask.art.raster);
    mask.clip = ready ? Rounded(Grown(mask.place.Bounds(), 1)).Intersection(mask.clip) : Rect{};
    if (!masks.empty()) {
        mask.clip = mask.clip.Intersection(masks.back()->clip);
    }
    layers.resize(std::max(layers.size(), masks.size() + 1));
    Raster& layer = layers[masks.size()];
    if (layer.extent != screen.max) {
        layer.extent = screen.max;
        layer.box = {{}, screen.max};
        layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              static_cast<int>(screen.max.x), static_cast<int>(screen.max.y)));
    }
    masks.push_back(&mask);
    SDL_SetRenderTarget(renderer, layer.texture.get());
    SetClip(mask.clip);
    Brush(renderer, PlacementAt(mask.clip), Colors::Clear, Blend::Replace).Fill();
}

void Renderer::CloseLayer() {
    Stroke& mask = *masks.back();
    masks.pop_back();
    if (!mask.clip.Empty()) {
        SetClip(mask.clip);
        Paint(mask, Colors::White, Blend::Mask, Whole);
        Brush(renderer, mask.place, Colors::Clear, Blend::Replace).FillOutside();
    }
    SDL_SetRenderTarget(renderer, masks.empty() ? nullptr : layers[masks.size() - 1].texture.get());
    const Raster& layer = layers[masks.size()];
    SetClip(mask.clip);
    Brush(renderer, PlacementAt(layer.box), Colors::White, Blend::Over).Stretch(layer, true);
}

void Renderer::SetClip(const Rect& clip) {
    // An empty rectangle would switch clipping off, so one pixel outside the window stands for it.
    const SDL_Rect pixels = clip.Empty() ? SDL_Rect{-1, -1, 1, 1} : ToSdl(clip);
    SDL_RenderSetClipRect(renderer, &pixels);
}

}  // namespace Engine::Desktop
