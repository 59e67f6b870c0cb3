#pragma once

#include <SDL.h>

#include <functional>
#include <utility>

#include "engine/desktop/Damage.h"

namespace Engine::Desktop {

/// What `KeptParts` keeps, at the most.
struct KeptLimits {
    /// In pixels.
    float largestPart = 256 * 256;
    size_t mostChangedParts = 4;
    size_t mostParts = 512;
    size_t bytes = 8 << 20;
    /// Beyond this many, the areas that the drawing must catch up on are taken together.
    size_t mostStaleParts = 16;
};

/// Parts of frames as the window showed them, kept so that a small change that comes back exactly as it was shown
/// before, such as a glow that comes and goes, is shown from their pixels instead of being drawn again. Larger changes
/// are drawn, and so are frames that change many parts.
class KeptParts {
public:
    /// Pixels of the window, in rows from its upper left.
    struct Piece {
        SDL_Rect place;
        const std::vector<uint32_t>* pixels;
    };
    /// Reads the pixels of that place of the shown frame as 0xAARRGGBB; false if it cannot.
    using Reader = std::function<bool(const SDL_Rect& place, std::vector<uint32_t>& pixels)>;

    explicit KeptParts(const KeptLimits& limits = {}) : limits(limits) {}

    /// Nothing kept fits a window of another size.
    void Clear();
    /// Before each frame that is drawn: what the last one repeated or was to keep is done with.
    void NewFrame();
    /// Whether a frame that changed these areas of `screen`, and draws these footprints, can be shown from kept pixels.
    /// If so, `Repeated` gives the pieces that show it, and the drawing has those areas to catch up on. If not, the
    /// parts seen for the second time are read back once the frame is shown.
    bool Repeat(const std::vector<Rect>& damage, const std::vector<Footprint>& footprints, const Rect& screen);
    /// When the last frame came back as it was: the pieces that show it, in place of what was drawn.
    const std::vector<Piece>& Repeated() const { return repeated; }
    /// After a drawn frame is shown: keeps the pixels of its parts that have been seen before.
    void KeepShown(const Reader& read);
    /// Where what the drawing holds is older than what the window shows, since the last drawn frame.
    std::vector<Rect> TakeStale() { return std::exchange(stale, {}); }

    size_t Bytes() const { return keptBytes; }

private:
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
    /// Notes that the drawing no longer holds what the window shows in these areas.
    void AddStale(const std::vector<Rect>& areas);
    /// Forgets the parts least recently seen, down to the budget.
    void ForgetParts();

    KeptLimits limits;
    std::vector<Part> parts;
    size_t keptBytes = 0;
    uint64_t frames = 0;
    /// Parts to read back once the frame is shown.
    std::vector<size_t> toKeep;
    std::vector<Piece> repeated;
    std::vector<Rect> stale;
};

}  // namespace Engine::Desktop
