/*
 * Draws the ground of a level and recolours the roads as the flag moves. Lay goes through the way
 * points once, placing a patch of land at each and a row of dashes along each road to a successor.
 * Each dash remembers the share of the road at which it counts as passed, so Walk only has to
 * compare that number with the walker's share. OnRoad gives the curve for both the dashes and the
 * flag, which keeps them together.
 */
#include "ui/battle/map/MapGround.h"

#include <fmt/core.h>

#include <numbers>

TEMPLATE_BEHAVIOUR(MapGround, Behaviour, land, dash, walkedDash);

namespace {

/// Each age has this many patches of land for the way, and one more, numbered 0, for its end.
constexpr int LandVariants = 3;
constexpr float DashSpacing = 26;
constexpr int CurveSamples = 400;

/// A visible copy of a pattern, as far from `position` as the pattern is from the centre.
Ref<Object> Place(const Ref<Object>& pattern, Vec2 position) {
    // The copy keeps the pattern's parent and is moved relative to the pattern, so an offset in
    // the pattern's own position carries over to every copy.
    Ref<Object> copy = pattern->Copy(pattern->Parent());
    copy->anchoredPosition += position;
    copy->SetActive(true);
    return copy;
}

}  // namespace

Vec2 MapGround::OnRoad(Vec2 from, Vec2 to, float share) {
    // The height follows 3s² - 2s³: a quarter of the way along, it has covered about 0.16 of the
    // climb, at half exactly half.
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share * share * (3 - 2 * share))};
}

void MapGround::Lay(const WayPointGroup& group, int age) {
    Get<Image>()->sprite = Sprite::Load(fmt::format("Backdrop/walk{}", age));
    for (int point = 0; point < group.Count(); ++point) {
        const Vec2 position = group.Point(point)->anchoredPosition;
        const std::vector<int> successors = group.GetNextWayPoints(point);
        // Points 0, 1, 2 and 3 get variants 1, 2, 3 and 1; a point without successors gets 0.
        LayLand(position, age, successors.empty() ? 0 : 1 + point % LandVariants);
        for (const int next : successors) {
            roads[{point, next}] = LayRoad(position, group.Point(next)->anchoredPosition);
        }
    }
}

void MapGround::LayLand(Vec2 position, int age, int variant) {
    Place(land, position)->Get<Image>()->sprite = Sprite::Load(fmt::format("Backdrop/land{}_{}", age, variant));
}

std::vector<MapGround::Dash> MapGround::LayRoad(Vec2 from, Vec2 to) {
    std::vector<Dash> dashes;
    // The dashes whose far end no sample has passed yet, with their centres.
    std::vector<std::pair<size_t, Vec2>> ahead;
    // On a level road 400 long with a dash 40 wide, the first dash is laid at about sample 26 with
    // its centre near 13. It is passed near sample 33, a share of about 0.08.
    const float halfDash = dash->Size().x / 2;
    Vec2 start = from;
    for (int sample = 1; sample <= CurveSamples; ++sample) {
        const float share = static_cast<float>(sample) / CurveSamples;
        const Vec2 end = OnRoad(from, to, share);
        // Earlier dashes are tested before a new one is laid, so a dash can be passed from the
        // sample after its own at the earliest. One still waiting when the samples end keeps the
        // default of 1 and turns only on arrival.
        std::erase_if(ahead, [&](const std::pair<size_t, Vec2>& waiting) {
            const bool passed = (end - waiting.second).Length() >= halfDash;
            if (passed) {
                dashes[waiting.first].passedAt = share;
            }
            return passed;
        });
        const Vec2 step = end - start;
        if (step.Length() >= DashSpacing) {
            const Vec2 centre = (start + end) / 2;
            const Ref<Object> stretch = Place(dash, centre);
            stretch->rotation = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
            ahead.emplace_back(dashes.size(), centre);
            dashes.push_back({stretch->Get<Image>()});
            start = end;
        }
    }
    return dashes;
}

void MapGround::Walk(int from, int to, float share) {
    for (const Dash& passed : roads[{from, to}]) {
        // Walk is called again for each frame of a move; the sprite test lets a dash be changed
        // and brought to the front only once.
        if (passed.passedAt <= share && passed.image->sprite != walkedDash) {
            passed.image->sprite = walkedDash;
            passed.image->object->BringToFront();
        }
    }
}
