#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/desktop/Artwork.h"
#include "engine/desktop/Typesetter.h"
#include "engine/desktop/Workers.h"

namespace Engine::Desktop {

/// A live frame shows what is ready in time; a still waits for everything, at its exact size.
enum class FrameKind { Live, Still };

/// The rasters of all pictures, texts and surfaces, within a memory budget that grows with the window.
class ArtCache {
public:
    struct Request {
        /// On the screen, in pixels.
        Vec2 extent;
        /// Drawn upright and plainly, so that it gains from matching the screen's pixels.
        bool crisp = true;
        /// A mask needs its transparent margins too.
        bool untrimmed = false;
        /// For a later frame, which is not held up by it; the first frame that shows it waits for it as for new art.
        bool ahead = false;
    };

    /// The answer to a request; good until the frame ends.
    struct Choice {
        Artwork* artwork = nullptr;
        Raster* raster = nullptr;
        /// Made for this very size, which is not changing.
        bool exact = false;
    };

    /// A picture painted before there was a window to draw it in, for the first frame, which shows it over all.
    struct Early {
        std::string file;
        /// In pixels, trimmed as a picture is.
        Vec2 extent;
        std::future<Bitmap> bitmap;
    };

    /// Rasters beyond this many screenfuls are let go of, those unused the longest first.
    static constexpr float KeptScreenfuls = 7;

    explicit ArtCache(Compositor& compositor) : compositor(compositor) {}

    /// The first request for the picture at that extent takes it in place of painting it, and its frame waits for it
    /// however long it takes: it was begun before anything else could be shown.
    void Expect(Early early) { this->early = std::move(early); }

    void BeginFrame(FrameKind kind, Vec2 screenSize);
    /// Leaves a new raster to the workers.
    Choice Picture(const Sprite& sprite, const std::string& hidden, const Request& request);
    /// The extent takes in `TextMargin` on every side.
    Choice Text(const TextBlock& block, Vec2 size, const Request& request);
    Choice Surface(const SurfaceDraw& draw, Vec2 extent);
    /// Gives the workers a moment for what this frame has asked for, and takes in what they have finished.
    void Collect();
    /// Puts another size, or none, in the place of a raster that is not finished. Art that is `shown` with none fades
    /// in once it comes; art asked for ahead is ready before it is seen, and comes whole.
    void Substitute(Choice& choice, bool shown = true);
    void EndFrame();

    /// False if the same frame would look better when drawn again.
    bool Settled() const { return settled; }
    /// Of all the rasters that it keeps.
    float Pixels() const;

    /// How far glyphs and outline may reach out of a text's rectangle.
    static float TextMargin(const TextBlock& block) { return block.outline + block.fontSize / 2; }

private:
    struct SurfaceRaster {
        std::weak_ptr<Engine::Surface> surface;
        uint64_t version = 0;
        Raster raster;
    };

    Choice Choose(Artwork& artwork, const Request& request, Vec2 exactExtent);
    void Receive(const Artwork& artwork, Raster& raster);
    /// Gives the raster the early picture if it is the one asked for.
    bool TakeEarly(const std::string& file, const Request& request, Raster& raster);
    void Evict();

    Compositor& compositor;
    std::map<std::tuple<std::string, std::string, bool>, Artwork, std::less<>> pictures;
    std::unordered_map<TextBlock, Artwork, TextBlockHash> texts;
    std::map<const Engine::Surface*, SurfaceRaster> surfaces;
    /// Being painted; and of those, the ones that this frame has nothing to show for.
    std::vector<Choice> painting;
    std::vector<Raster*> awaited;
    /// Waited for to the end.
    std::vector<Raster*> awaitedWhole;
    std::optional<Early> early;
    std::vector<Artwork*> fading;
    Workers workers;

    FrameKind frameKind = FrameKind::Live;
    int64_t frame = 1;
    float screenPixels = 1;
    /// Since memory was last given back.
    float droppedPixels = 0;
    /// Rasters have come since the last eviction.
    bool grown = false;
    bool settled = true;
};

/// Rounds up to whole pixels, so that pictures laid side by side leave no gap.
Vec2 WholePixels(Vec2 extent);

}  // namespace Engine::Desktop
