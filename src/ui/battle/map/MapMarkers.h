#pragma once

#include "ui/battle/map/NodeKind.h"
#include "ui/toolkit/EngineNames.h"

/// Dresses the way points of a level's map. A node keeps its kind hidden until it has been reached.
class MapMarkers : public Behaviour {
public:
    void MarkStart(const Ref<Object>& point) const;
    void MarkUnknown(const Ref<Object>& point) const;
    /// Shows what the node is, unless it does already, and answers its marker.
    Ref<Object> Reveal(const Ref<Object>& point, NodeKind kind) const;
    /// The same, with the flourish of an arrival.
    void Arrive(const Ref<Object>& point, NodeKind kind) const;

private:
    friend Engine::TemplateAccess<MapMarkers>;

    /// The medallions of an unknown (Hui, grey), a resource (ZiYuan), a fight and a boss node.
    Sprite HuiPointSprite;
    Sprite ZiYuanPointSprite;
    Sprite FightPointSprite;
    Sprite BossPointSprite;
    /// The markers that stand on them: the start's fire (Huo), a fight's blades (Dao), a chest and a boss.
    Prefab CheckPoint_Huo;
    Prefab CheckPoint_Dao;
    Prefab CheckPoint_Box;
    Prefab CheckPoint_MapBoss;
};
