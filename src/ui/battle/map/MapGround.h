#pragma once

#include <map>

#include "ui/battle/map/WayPointGroup.h"

/// What lies under a level's way points: the landscape of its age, a patch of land for each, and the roads between.
class MapGround : public Behaviour {
public:
    void Lay(const WayPointGroup& group, int age);
    /// Marks as walked the dashes of a road that a walker at that share of it, 0 to 1, has passed.
    void Walk(int from, int to, float share);

    /// The point at that share of the road between two way points: an S-curve that leaves and arrives level.
    static Vec2 OnRoad(Vec2 from, Vec2 to, float share);

private:
    friend Engine::TemplateAccess<MapGround>;

    void LayLand(Vec2 position, int age, int variant);
    /// A dash, and the share of its road at which a walker has passed its far end.
    struct Dash {
        Ref<Image> image;
        float passedAt = 1;
    };

    std::vector<Dash> LayRoad(Vec2 from, Vec2 to);

    /// Hidden patterns, copied for each way point and for each stretch of road.
    Ref<Object> land;
    Ref<Object> dash;
    Sprite walkedDash;
    std::map<std::pair<int, int>, std::vector<Dash>> roads;
};
