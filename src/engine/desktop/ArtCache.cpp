#include "engine/desktop/ArtCache.h"

#include "engine/desktop/Pictures.h"
#include "engine/desktop/Reclaimer.h"
#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

using namespace std::chrono_literals;

/// How long a live frame waits for pictures that are new on the screen.
constexpr auto Patience = 20ms;
// Collect starts a picture at 1/8 and EndFrame adds 1/8 a frame, so it is opaque after seven more
// steps. Eighths are exact in binary, so the sum reaches 1 without rounding.
constexpr float FadeStep = 1.f / 8;
constexpr int FramesBetweenEvictions = 15;
/// Texts are quick to paint again, and many are never seen twice.
constexpr int TextLifeInFrames = 180;

// Memory, in screenfuls.
constexpr float Budget = ArtCache::KeptScreenfuls;
constexpr float LargestExactRaster = 5;
constexpr float LargestPassingRaster = 1.5f;
/// Letting go of this much art leaves holes in the heap worth giving back.
constexpr float ReclaimAfter = 1;
/// Pictures being painted side by side, each with its own scratch surfaces: more at once would only raise the peak.
constexpr float PaintedAtOnce = 2;

// Finds the stretchable middle of a sliced picture in raster pixels. A sprite 100 wide with insets
// of 10, rastered at 250, is scaled by 2.5, so its centre runs from 25 to 225.
Rect CentreOf(const Sprite& sprite, Vec2 extent) {
    const Insets& slice = sprite->slice;
    const Vec2 scale{extent.x / sprite->size.x, extent.y / sprite->size.y};
    Rect centre{{std::round(slice.left * scale.x), std::round(slice.top * scale.y)},
                {extent.x - std::round(slice.right * scale.x), extent.y - std::round(slice.bottom * scale.y)}};
    // However small the raster, there must be a pixel to stretch.
    centre.min = {std::min(centre.min.x, extent.x - 1), std::min(centre.min.y, extent.y - 1)};
    // With insets of 50 and 50 on a sprite 100 wide, a raster of 1 pixel rounds to a minimum of 1
    // and a maximum of 0; the two clamps turn that into 0 to 1.
    centre.max = {std::max(centre.max.x, centre.min.x + 1), std::max(centre.max.y, centre.min.y + 1)};
    return centre;
}

/// Returns the pixels that it let go of.
template <class Artworks>
float DropUnusedSince(Artworks& artworks, int64_t frame) {
    float dropped = 0;
    for (auto& [key, artwork] : artworks) {
        // A pending raster stays however old it is, because `painting` points to it until Collect
        // has received its picture.
        artwork.rasters.remove_if([frame, &dropped](const Raster& raster) {
            const bool unused = raster.lastUsed < frame && !raster.pending.valid();
            dropped += unused ? raster.Pixels() : 0;
            return unused;
        });
    }
    std::erase_if(artworks, [](const auto& entry) { return entry.second.rasters.empty(); });
    return dropped;
}

template <class Artworks>
float PixelsOf(const Artworks& artworks) {
    float pixels = 0;
    for (const auto& [key, artwork] : artworks) {
        for (const Raster& raster : artwork.rasters) {
            pixels += raster.Pixels();
        }
    }
    return pixels;
}

template <class Artworks>
void CountPixels(const Artworks& artworks, std::map<int64_t, float, std::greater<>>& byLastUse) {
    for (const auto& [key, artwork] : artworks) {
        for (const Raster& raster : artwork.rasters) {
            byLastUse[raster.lastUsed] += raster.Pixels();
        }
    }
}

}  // namespace

Vec2 WholePixels(Vec2 extent) {
    constexpr float Slack = 0.02f;
    // 100.01 stays 100 and 100.5 becomes 101; an empty extent still gets one pixel.
    return {std::max(1.f, std::ceil(extent.x - Slack)), std::max(1.f, std::ceil(extent.y - Slack))};
}

void ArtCache::BeginFrame(FrameKind kind, Vec2 screenSize) {
    frameKind = kind;
    screenPixels = screenSize.x * screenSize.y;
    workers.Limit(PaintedAtOnce * screenPixels);
    // Starts out true, and is taken back during the frame by whatever is inexact, missing or still
    // fading.
    settled = true;
}

ArtCache::Choice ArtCache::Choose(Artwork& artwork, const Request& request, Vec2 exactExtent) {
    const bool isNew = artwork.rasters.empty();
    // A still frame counts every extent as held, so a crisp request gets its exact raster there at
    // once. In a live frame, one whose size is still changing makes do with a passing raster under
    // the lower limit.
    const bool holds = artwork.Holds(request.extent, frame) || frameKind == FrameKind::Still;
    const bool exact = request.crisp && holds;
    const float maxPixels = screenPixels * (exact ? LargestExactRaster : LargestPassingRaster);
    Raster& raster = artwork.Choose(exact || isNew ? exactExtent : request.extent, exact || isNew, maxPixels);
    raster.lastUsed = frame;
    settled &= holds || !request.crisp;
    // The chosen raster may have another extent than the one asked for, so exactness is judged by
    // what came back.
    return {&artwork, &raster, exact && SameExtent(raster.extent, exactExtent)};
}

ArtCache::Choice ArtCache::Picture(const Sprite& sprite, const std::string& hidden, const Request& request) {
    // The hidden part and the trimming change the painted pixels, so they belong to the key along
    // with the file.
    const auto key = std::tie(sprite->file, hidden, request.untrimmed);
    auto entry = pictures.find(key);
    if (entry == pictures.end()) {
        entry = pictures.try_emplace(key).first;
        entry->second.name = sprite->path;
    }
    const Choice choice = Choose(entry->second, request, WholePixels(request.extent));
    Raster& raster = *choice.raster;
    if (raster.surface) {
        return choice;
    }
    if (raster.pending.valid()) {
        // A picture begun ahead of need is now wanted on the screen. Clearing `unseen` lets it
        // join the awaited list just once, and only if no other raster could stand in for it.
        if (!request.ahead && std::exchange(raster.unseen, false) && !choice.artwork->Nearest(raster.extent)) {
            awaited.push_back(&raster);
        }
        return choice;
    }
    raster.unseen = request.ahead;
    const Vec2 extent = raster.extent;
    raster.centre = CentreOf(sprite, extent);
    const bool painted = hidden.empty() && TakeEarly(sprite->file, request, raster);
    if (!painted) {
        // The job runs on another thread, perhaps after this call has returned, so it works on
        // copies and never touches the raster; the result comes back through `pending`.
        raster.pending = workers.Add(extent.x * extent.y, [=, file = sprite->file, size = sprite->size] {
            Bitmap bitmap = Pictures::Rasterise(file, size, hidden, extent);
            if (!request.untrimmed) {
                bitmap.Trim();
            }
            return bitmap;
        });
    }
    painting.push_back(choice);
    if (!request.ahead && !choice.artwork->Nearest(extent)) {
        (painted ? awaitedWhole : awaited).push_back(&raster);
    }
    return choice;
}

bool ArtCache::TakeEarly(const std::string& file, const Request& request, Raster& raster) {
    // The early picture was painted trimmed and at one extent, so it serves only a request that
    // matches in both. It is handed over once, as a future that may still be running.
    if (!early || early->file != file || request.untrimmed || !SameExtent(early->extent, raster.extent)) {
        return false;
    }
    raster.pending = std::move(early->bitmap);
    early.reset();
    return true;
}

ArtCache::Choice ArtCache::Text(const TextBlock& block, Vec2 size, const Request& request) {
    const Choice choice = Choose(texts[block], request, request.extent);
    Raster& raster = *choice.raster;
    if (!raster.surface) {
        const float margin = TextMargin(block);
        Bitmap bitmap = Bitmap::Paint(raster.extent, [&](cairo_t* cairo) {
            // The raster covers the text and a margin on both sides: a text 100 wide with a margin
            // of 4, in a raster of 216, is scaled by 216 / 108 = 2.
            cairo_scale(cairo, raster.extent.x / (size.x + 2 * margin), raster.extent.y / (size.y + 2 * margin));
            cairo_translate(cairo, margin, margin);
            Typesetter::Instance().Paint(cairo, block);
        });
        bitmap.Trim();
        raster.Upload(compositor, bitmap);
        grown = true;
    }
    return choice;
}

ArtCache::Choice ArtCache::Surface(const SurfaceDraw& draw, Vec2 extent) {
    auto* painted = dynamic_cast<PaintedSurface*>(draw.surface.get());
    if (!painted) {
        return {};
    }
    extent = WholePixels(extent);
    auto& [surface, version, raster] = surfaces[draw.surface.get()];
    // The key is a bare address, which a new surface may reuse after the old one is gone; the
    // expired check keeps it from getting the old one's pixels.
    if (surface.expired() || version != draw.version || raster.extent != extent) {
        surface = draw.surface;
        version = draw.version;
        raster.extent = extent;
        raster.centre = {{}, extent};
        raster.Upload(compositor, painted->Paint(extent));
    }
    // Without an artwork, a surface neither fades nor counts towards the budget; EndFrame drops it
    // once its owner lets go.
    return {nullptr, &raster, true};
}

void ArtCache::Receive(const Artwork& artwork, Raster& raster) {
    try {
        raster.Upload(compositor, raster.pending.get());
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("The picture {} cannot be drawn: {}", artwork.name, error.what()));
        raster.Upload(compositor, Bitmap(Vec2{1, 1}));
    }
}

void ArtCache::Collect() {
    for (const Raster* raster : std::exchange(awaitedWhole, {})) {
        raster->pending.wait();
    }
    // One deadline serves all the awaited pictures: ten slow ones hold the frame up for 20 ms
    // together, not 20 ms each.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (const Raster* raster : std::exchange(awaited, {})) {
        raster->pending.wait_until(deadline);
    }
    std::erase_if(painting, [this](const Choice& choice) {
        // In any other kind of frame nothing is put off: Receive blocks until the worker is done.
        if (frameKind == FrameKind::Live && choice.raster->pending.wait_for(0s) != std::future_status::ready) {
            return false;
        }
        Receive(*choice.artwork, *choice.raster);
        grown = true;
        if (choice.artwork->opacity == 0) {
            choice.artwork->opacity = FadeStep;
            fading.push_back(choice.artwork);
        }
        return true;
    });
}

void ArtCache::Substitute(Choice& choice, bool shown) {
    if (!choice.raster || choice.raster->surface) {
        return;
    }
    settled = false;
    choice.exact = false;
    choice.raster = choice.artwork->Nearest(choice.raster->extent);
    if (choice.raster) {
        choice.raster->lastUsed = frame;
    } else if (shown) {
        choice.artwork->opacity = 0;
    }
}

void ArtCache::EndFrame() {
    // Tested before the fades advance, so the frame in which the last one ends is still unsettled
    // and one more is drawn at full opacity.
    settled &= fading.empty();
    std::erase_if(fading, [](Artwork* artwork) { return (artwork->opacity += FadeStep) >= 1; });
    std::erase_if(surfaces, [](const auto& entry) { return entry.second.surface.expired(); });
    // A new screen's art comes in a few frames, on top of the old screen's: what goes over the budget goes at once,
    // rather than at the next round, so that the two are never kept together.
    const bool round = frame % FramesBetweenEvictions == 0;
    // Eviction waits for the fades to end, because `fading` holds pointers to artworks that it
    // might erase. `grown` spares adding up all pixels in frames that brought nothing new.
    if (fading.empty() && (round || (grown && Pixels() > Budget * screenPixels))) {
        if (round) {
            early.reset();  // Not the picture that the window opened on after all.
        }
        Evict();
    }
    ++frame;
}

float ArtCache::Pixels() const {
    return PixelsOf(pictures) + PixelsOf(texts);
}

void ArtCache::Evict() {
    grown = false;
    std::map<int64_t, float, std::greater<>> pixelsByLastUse;
    CountPixels(pictures, pixelsByLastUse);
    CountPixels(texts, pixelsByLastUse);
    // Goes back from the latest use, a whole frame's art at a time. With a budget of 4 screenfuls
    // and uses of 3, 0.5 and 1, the first two are kept and the third goes. If the latest alone is
    // over, the limit stays at this frame, whose own art is never dropped.
    int64_t oldestKept = frame;
    float kept = 0;
    for (const auto& [lastUse, pixels] : pixelsByLastUse) {
        kept += pixels;
        if (kept > Budget * screenPixels) {
            break;
        }
        oldestKept = lastUse;
    }
    droppedPixels += DropUnusedSince(pictures, oldestKept);
    // Texts go by age as well: at frame 1000, one last used at 819 is dropped even within the
    // budget, and one from 820 may stay.
    droppedPixels += DropUnusedSince(texts, std::max(oldestKept, frame - TextLifeInFrames));
    // The count runs on over several evictions, so many small ones also lead to a reclaim in the
    // end.
    if (droppedPixels >= ReclaimAfter * screenPixels) {
        droppedPixels = 0;
        // The fonts go with the art that was drawn with them; the workers let go of theirs before their next picture.
        Pictures::ForgetFonts();
        Reclaimer::Shared().Ask();
    }
}

}  // namespace Engine::Desktop
