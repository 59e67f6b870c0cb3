/*
 * Gives way points their medallion and, unless they are unknown, a marker as their first child.
 * Reveal chooses the pair by node kind, and Arrive builds on it to play the marker's animation and
 * particles.
 */
#include "ui/battle/map/MapMarkers.h"

TEMPLATE_BEHAVIOUR(MapMarkers, Behaviour, HuiPointSprite, ZiYuanPointSprite, FightPointSprite, BossPointSprite,
                   CheckPoint_Huo, CheckPoint_Dao, CheckPoint_Box, CheckPoint_MapBoss);

namespace {

Ref<Object> Dress(const Ref<Object>& point, const Sprite& medallion, const Prefab& marker) {
    point->Get<Image>()->sprite = medallion;
    // An existing first child is taken to be the marker, so revealing a cleared node again on
    // arrival adds no second one.
    return point->ChildCount() > 0 ? point->Child(0) : Instantiate(marker.path, point);
}

}  // namespace

void MapMarkers::MarkStart(const Ref<Object>& point) const {
    Dress(point, FightPointSprite, CheckPoint_Huo);
}

void MapMarkers::MarkUnknown(const Ref<Object>& point) const {
    // No marker is made here, which leaves the point childless for a later Reveal.
    point->Get<Image>()->sprite = HuiPointSprite;
}

Ref<Object> MapMarkers::Reveal(const Ref<Object>& point, NodeKind kind) const {
    if (kind == NodeKind::Resource) {
        return Dress(point, ZiYuanPointSprite, CheckPoint_Box);
    }
    if (kind == NodeKind::Boss) {
        return Dress(point, BossPointSprite, CheckPoint_MapBoss);
    }
    return Dress(point, FightPointSprite, CheckPoint_Dao);
}

void MapMarkers::Arrive(const Ref<Object>& point, NodeKind kind) const {
    const Ref<Object> marker = Reveal(point, kind);
    marker->Get<Animator>()->Play("Arrive");
    marker->At<Particles>("Effect")->Play();
}
