#include "ui/battle/map/MapGround.h"

#include <fmt/core.h>

#include <numbers>

TEMPLATE_BEHAVIOUR(MapGround, Behaviour, land, dash, walkedDash);

namespace {

/// Each age has this many patches of land for the way, and one more, numbered 0, for its end.
constexpr int LandVariants = 3;
constexpr float DashSpacing = 26;
constexpr int CurveSamples = 400;

/// An S-curve that leaves and arrives level.
Vec2 OnRoad(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t * t * (3 - 2 * t))};
}

/// A visible copy of a pattern, as far from `position` as the pattern is from the centre.
Ref<Object> Place(const Ref<Object>& pattern, Vec2 position) {
    Ref<Object> copy = pattern->Copy(pattern->Parent());
    copy->anchoredPosition += position;
    copy->SetActive(true);
    return copy;
}

}  // namespace

void MapGround::Lay(const WayPointGroup& group, int age) {
    Get<Image>()->sprite = Sprite::Load(fmt::format("Backdrop/walk{}", age));
    for (int point = 0; point < group.Count(); ++point) {
        const Vec2 position = group.Point(point)->anchoredPosition;
        const std::vector<int> successors = group.GetNextWayPoints(point);
        LayLand(position, age, successors.empty() ? 0 : 1 + point % LandVariants);
        for (const int next : successors) {
            roads[{point, next}] = LayRoad(position, group.Point(next)->anchoredPosition);
        }
    }
}

void MapGround::LayLand(Vec2 position, int age, int variant) {
    Place(land, position)->Get<Image>()->sprite = Sprite::Load(fmt::format("Backdrop/land{}_{}", age, variant));
}

std::vector<Ref<Image>> MapGround::LayRoad(Vec2 from, Vec2 to) {
    std::vector<Ref<Image>> dashes;
    Vec2 start = from;
    for (int sample = 1; sample <= CurveSamples; ++sample) {
        const Vec2 end = OnRoad(from, to, static_cast<float>(sample) / CurveSamples);
        const Vec2 step = end - start;
        if (step.Length() >= DashSpacing) {
            const Ref<Object> stretch = Place(dash, (start + end) / 2);
            stretch->rotation = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
            dashes.push_back(stretch->Get<Image>());
            start = end;
        }
    }
    return dashes;
}

void MapGround::Walk(int from, int to, float share) {
    const std::vector<Ref<Image>>& dashes = roads[{from, to}];
    const auto walked = static_cast<size_t>(Lerp(0, static_cast<float>(dashes.size()), share));
    for (size_t i = 0; i < walked; ++i) {
        dashes[i]->sprite = walkedDash;
        dashes[i]->object->BringToFront();
    }
}
