/*
 * Recognises small changes that come back, and shows them from stored pixels. Repeat matches each
 * changed area, with the footprints that reach it, against the stored parts. The first sight of a
 * part records it, the second marks it so that KeepShown reads its pixels back, and from then on
 * it can be repeated. Areas shown that way gather in the stale list, which the drawing later takes
 * to catch up.
 */
#include "engine/desktop/KeptParts.h"

#include <algorithm>

#include "engine/desktop/Viewport.h"

namespace Engine::Desktop {

void KeptParts::Clear() {
    parts.clear();
    keptBytes = 0;
    toKeep.clear();
    repeated.clear();
}

void KeptParts::NewFrame() {
    repeated.clear();
    toKeep.clear();
}

bool KeptParts::Repeat(const std::vector<Rect>& damage, const std::vector<Footprint>& footprints, const Rect& screen) {
    const auto kept = [&](const Rect& area) {
        // An area that reaches past the screen is turned down, as the window has no pixels for all
        // of it.
        return area.Area() <= limits.largestPart && area.Intersection(screen) == area;
    };
    if (damage.empty() || damage.size() > limits.mostChangedParts || !std::ranges::all_of(damage, kept)) {
        return false;
    }
    // Parts go before the search, never after it: erasing one shifts the indices that `found` and
    // `toKeep` hold. The budget can thus be exceeded until the next call.
    ForgetParts();
    ++frames;
    std::vector<std::pair<size_t, bool>> found;
    for (const Rect& area : damage) {
        found.push_back(FindPart(area, footprints));
    }
    // Empty pixels mean not read back yet. One such part is enough to have the whole frame drawn.
    const bool allKept =
        std::ranges::all_of(found, [this](const auto& part) { return !parts[part.first].pixels.empty(); });
    if (!allKept) {
        // A part seen for the second time is likely to come again: its pixels are kept once it is drawn.
        for (const auto& [index, fresh] : found) {
            if (!fresh && parts[index].pixels.empty()) {
                toKeep.push_back(index);
            }
        }
        return false;
    }
    for (size_t i = 0; i < damage.size(); ++i) {
        repeated.push_back({ToSdl(damage[i]), &parts[found[i].first].pixels});
    }
    AddStale(damage);
    return true;
}

void KeptParts::AddStale(const std::vector<Rect>& areas) {
    for (const Rect& area : areas) {
        // An area inside one already noted adds nothing.
        if (std::ranges::none_of(stale, [&area](const Rect& old) { return old.Intersection(area) == area; })) {
            stale.push_back(area);
        }
    }
    // A glow that is shown again and again from kept pixels leaves the same few areas.
    if (stale.size() > limits.mostStaleParts) {
        Rect all = stale.front();
        for (const Rect& area : stale) {
            all = all.Union(area);
        }
        stale = {all};
    }
}

std::pair<size_t, bool> KeptParts::FindPart(const Rect& area, const std::vector<Footprint>& footprints) {
    // What paints in the area; the masks are all taken in, for their nesting.
    std::vector<const Footprint*> reaching;
    for (const Footprint& footprint : footprints) {
        const bool mask = std::holds_alternative<BeginMask>(footprint.item->what) ||
                          std::holds_alternative<EndMask>(footprint.item->what);
        if (mask || !footprint.bounds.Intersection(area).Empty()) {
            reaching.push_back(&footprint);
        }
    }
    for (size_t index = 0; index < parts.size(); ++index) {
        Part& part = parts[index];
        if (part.area == area &&
            std::ranges::equal(part.footprints, reaching,
                               [](const Footprint& kept, const Footprint* now) { return kept == *now; })) {
            part.lastUse = frames;
            return {index, false};
        }
    }
    Part& part = parts.emplace_back();
    part.area = area;
    part.lastUse = frames;
    // Reserved in full, because the footprints point into `items` and growth would move what they
    // point to.
    part.items.reserve(reaching.size());
    for (const Footprint* footprint : reaching) {
        part.items.push_back(*footprint->item);
        part.footprints.push_back(*footprint);
        part.footprints.back().item = &part.items.back();
    }
    return {parts.size() - 1, true};
}

void KeptParts::ForgetParts() {
    while (!parts.empty() && (keptBytes > limits.bytes || parts.size() > limits.mostParts)) {
        // With the default limits a part of 256 by 256 pixels takes 256 KiB, so 32 of them fill
        // the 8 MiB and a 33rd makes the oldest go.
        const auto oldest = std::ranges::min_element(parts, {}, &Part::lastUse);
        keptBytes -= oldest->pixels.size() * sizeof(uint32_t);
        parts.erase(oldest);
    }
}

void KeptParts::KeepShown(const Reader& read) {
    for (const size_t index : std::exchange(toKeep, {})) {
        Part& part = parts[index];
        // After a failed read the part stays without pixels, so its next showing asks for them
        // again.
        if (!read(ToSdl(part.area), part.pixels)) {
            part.pixels.clear();
            continue;
        }
        // A window with an alpha channel would let the desktop show through.
        for (uint32_t& pixel : part.pixels) {
            pixel |= 0xFF000000;
        }
        keptBytes += part.pixels.size() * sizeof(uint32_t);
    }
}

}  // namespace Engine::Desktop
