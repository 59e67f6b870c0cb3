#pragma once

#include "ui/toolkit/EngineNames.h"

/// One stop on a level's map.
class WayPoint : public Behaviour {
public:
    /// The way points from which this one is reached.
    std::vector<Ref<WayPoint>> ParentPoint;
};

/// The root of a level's map. Way point 0 is the start, and way point k stands for node k.
class WayPointGroup : public Behaviour {
public:
    /// Collects the children that are way points, and throws if they make no map.
    void ProcessWayPoints();
    /// Where the flag stands on that way point.
    Vec2 GetWayPoint(int Index) const;
    /// The successors, in ascending order.
    std::vector<int> GetNextWayPoints(int Index) const;

    int Count() const { return static_cast<int>(WayPoints.size()); }
    /// Throws for an index outside the map.
    Ref<Object> Point(int index) const;

private:
    std::vector<Ref<WayPoint>> WayPoints;
};
