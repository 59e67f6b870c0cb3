/*
 * Turns the children of a map layout into numbered way points and answers where they lie and which
 * follow which. ProcessWayPoints has to run first, since the other methods work on the list it
 * collects. The layout stores only parents, so successors are found by searching.
 */
#include "ui/battle/map/WayPointGroup.h"

#include "framework/core/Error.h"

TEMPLATE_BEHAVIOUR(WayPoint, Behaviour, ParentPoint);
TEMPLATE_BEHAVIOUR(WayPointGroup, Behaviour);

void WayPointGroup::ProcessWayPoints() {
    WayPoints.clear();
    // The order of the children fixes the indices, so reordering them in a layout changes which
    // node each point stands for.
    for (const Ref<Object>& child : object->Children()) {
        if (const Ref<WayPoint> point = child->Get<WayPoint>()) {
            WayPoints.push_back(point);
        }
    }
    if (WayPoints.size() < 2) {
        throw Zarn::Error("{} invalid waypoints", object->name);
    }
    if (!WayPoints.front()->ParentPoint.empty()) {
        throw Zarn::Error("start point cannot set parent");
    }
    for (const Ref<WayPoint>& point : WayPoints) {
        // Catches an unset entry in a list of parents; a list with no entries passes.
        if (std::ranges::count(point->ParentPoint, Ref<WayPoint>()) > 0) {
            throw Zarn::Error("way point parent is empty");
        }
    }
}

Ref<Object> WayPointGroup::Point(int index) const {
    if (index < 0 || index >= Count()) {
        throw Zarn::Error("{} has no way point {}", object->name, index);
    }
    return WayPoints[static_cast<size_t>(index)]->object;
}

Vec2 WayPointGroup::GetWayPoint(int Index) const {
    const Ref<Object> point = Point(Index);
    // The flag stands right of the point's position by a third of its width: a point at x 300 that
    // is 90 wide puts it at 330.
    return point->anchoredPosition + Vec2{point->Size().x / 3, 0};
}

std::vector<int> WayPointGroup::GetNextWayPoints(int Index) const {
    const Ref<WayPoint> from = Point(Index)->Get<WayPoint>();
    std::vector<int> successors;
    for (int other = 0; other < Count(); ++other) {
        for (const Ref<WayPoint>& parent : WayPoints[static_cast<size_t>(other)]->ParentPoint) {
            // A point that names itself as parent is skipped, so the walk cannot step onto the
            // spot.
            if (other != Index && parent == from) {
                successors.push_back(other);
            }
        }
    }
    return successors;
}
