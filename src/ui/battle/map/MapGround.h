#pragma once

#include <map>

#include "ui/battle/map/WayPointGroup.h"

/// What lies under a level's way points: the landscape of its age, a patch of land for each, and the roads between.
class MapGround : public Behaviour {
public:
    void Lay(const WayPointGroup& group, int age);
    /// Marks that share of a road, 0 to 1, as walked.
    void Walk(int from, int to, float share);

private:
    friend Engine::TemplateAccess<MapGround>;

    void LayLand(Vec2 position, int age, int variant);
    std::vector<Ref<Image>> LayRoad(Vec2 from, Vec2 to);

    /// Hidden patterns, copied for each way point and for each stretch of road.
    Ref<Object> land;
    Ref<Object> dash;
    Sprite walkedDash;
    std::map<std::pair<int, int>, std::vector<Ref<Image>>> roads;
};
