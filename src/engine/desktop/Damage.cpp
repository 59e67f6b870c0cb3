#include "engine/desktop/Damage.h"

namespace Engine::Desktop {
namespace {

/// How many items may vanish in a row before the rest of the frame counts as changed too.
constexpr ptrdiff_t LookAhead = 256;
constexpr size_t MostRectangles = 32;
/// Drawing one more rectangle costs about as much as this many pixels.
constexpr float RectangleCost = 48 * 48;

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

}  // namespace

bool Footprint::operator==(const Footprint& other) const {
    if (rasterExtent != other.rasterExtent || exact != other.exact || opacity != other.opacity ||
        maskDepth != other.maskDepth) {
        return false;
    }
    if (!exact) {
        return bounds == other.bounds && *item == *other.item;
    }
    // Copied pixel for pixel to a whole pixel, it looks the same until it has moved by a whole pixel: a slow drift
    // leaves most frames as they were.
    return snapped == other.snapped && size == other.size && clip == other.clip && item->what == other.item->what &&
           item->tint == other.item->tint;
}

std::vector<Rect> FindDamage(const std::vector<Footprint>& before, const std::vector<Footprint>& after) {
    std::vector<Rect> damage;
    auto unmatched = before.begin();
    const auto dropUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched) {
            Add(damage, unmatched->bounds);
        }
    };
    for (const Footprint& footprint : after) {
        const auto limit = unmatched + std::min(LookAhead, before.end() - unmatched);
        if (const auto match = std::find(unmatched, limit, footprint); match != limit) {
            dropUpTo(match);
            ++unmatched;
        } else {
            Add(damage, footprint.bounds);
        }
    }
    dropUpTo(before.end());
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
