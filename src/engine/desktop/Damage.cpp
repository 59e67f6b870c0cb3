#include "engine/desktop/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Desktop {
namespace {

/// How many items may vanish in a row before the rest of the frame counts as changed too.
constexpr ptrdiff_t LookAhead = 256;
constexpr size_t MostRectangles = 32;
/// Drawing one more rectangle costs about as much as this many pixels.
constexpr float RectangleCost = 48 * 48;
/// A turned, moved or grown picture is drawn again once a corner of it has gone this many pixels from where it was
/// drawn; until then the window shows it there.
constexpr float HeldReach = 0.5f;
constexpr std::array<Vec2, 4> Corners{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};

/// Merges it with others for as long as that is cheaper than drawing them apart, or there are too many.
void Add(std::vector<Rect>& damage, Rect rect, float rectangleCost = RectangleCost) {
    if (rect.Empty()) {
        return;
    }
    const auto waste = [&rect](const Rect& other) { return rect.Union(other).Area() - rect.Area() - other.Area(); };
    while (!damage.empty()) {
        const auto best = std::ranges::min_element(damage, {}, waste);
        if (waste(*best) > rectangleCost && damage.size() < MostRectangles) {
            break;
        }
        rect = rect.Union(*best);
        damage.erase(best);
    }
    damage.push_back(rect);
}

/// Everything but where it is.
bool SameArt(const Footprint& one, const Footprint& other) {
    return one.rasterExtent == other.rasterExtent && one.exact == other.exact && one.opacity == other.opacity &&
           one.maskDepth == other.maskDepth && one.clip == other.clip && one.extent == other.extent &&
           one.item->what == other.item->what && one.item->tint == other.item->tint;
}

}  // namespace

bool Footprint::operator==(const Footprint& other) const {
    // An exact raster is copied pixel for pixel to a whole pixel: it looks the same until it has moved by a whole
    // pixel, and a slow drift leaves most frames as they were.
    return SameArt(*this, other) && toScreen == other.toScreen && size == other.size;
}

bool Footprint::Holds(const Footprint& other) const {
    if (*this == other) {
        return true;
    }
    if (exact || !SameArt(*this, other)) {
        return false;
    }
    return std::ranges::all_of(Corners, [&](Vec2 corner) {
        const Vec2 moved = other.toScreen * (other.size * corner) - toScreen * (size * corner);
        return std::hypot(moved.x, moved.y) < HeldReach;
    });
}

std::vector<Rect> FindDamage(const std::vector<Footprint>& before, std::vector<Footprint>& after) {
    std::vector<Rect> damage;
    std::vector<std::pair<Footprint*, const Footprint*>> held;
    auto unmatched = before.begin();
    // What covers a hidden item, or uncovers it, is drawn again where it lies.
    const auto addSeen = [&damage](const Footprint& footprint) {
        if (!footprint.visible) {
            Add(damage, footprint.bounds);
            return;
        }
        for (const Rect& part : *footprint.visible) {
            Add(damage, part);
        }
    };
    const auto dropUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched) {
            addSeen(*unmatched);
        }
    };
    for (Footprint& footprint : after) {
        const auto limit = unmatched + std::min(LookAhead, before.end() - unmatched);
        const auto match =
            std::find_if(unmatched, limit, [&footprint](const Footprint& shown) { return shown.Holds(footprint); });
        if (match == limit) {
            addSeen(footprint);
            continue;
        }
        dropUpTo(match);
        if (!(*match == footprint)) {
            held.emplace_back(&footprint, &*match);
        }
        ++unmatched;
    }
    dropUpTo(before.end());
    for (auto [now, shown] : held) {
        const Rect reach = now->bounds.Union(shown->bounds);
        if (std::ranges::none_of(damage, [&reach](const Rect& area) { return area.Intersection(reach) == reach; })) {
            now->bounds = shown->bounds;
            now->toScreen = shown->toScreen;
            now->size = shown->size;
        }
    }
    return damage;
}

std::vector<Rect> Coalesced(const std::vector<Rect>& parts, float partCost) {
    std::vector<Rect> fewer;
    for (const Rect& part : parts) {
        Add(fewer, part, partCost);
    }
    return fewer;
}

}  // namespace Engine::Desktop
