#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/battle/LevelRun.h"
#include "ui/battle/map/WayPointGroup.h"
#include "ui/toolkit/ZarnBehaviour.h"

class MapGround;
class MapMarkers;

/// The walk through a story level: a flag goes from node to node, lets chance choose where the road forks, and starts
/// whatever it finds. The walk is hidden during a fight, and the preferences hold the node that it has reached.
class MapPointLogic : public ZarnBehaviour {
public:
    /// Starts or resumes the walk, after the talk that opens a new age if that is due.
    void StartMove();

    Ref<WayPointGroup> CurrentWayPointGroup;

private:
    friend Engine::TemplateAccess<MapPointLogic>;

    void OnCreated() override;
    void OnFirstFrame() override;
    /// Marks (QueDing) the start and the nodes cleared in earlier runs.
    void QueDingPointState();

    void StartMoveFlag();
    void WalkOn();
    void PlaceFlag();
    void CalcNextStep();
    /// The turning disc (TaiJi) of a fork, and then the move.
    Sequence ShowTaiJi(int nextStep);
    Sequence MoveFlag(int NextPoint);

    void StartFight(int reachedPoint);
    /// The sound effect (YinXiao) of an arrival.
    void PlayYinXiao();
    /// Begins (KaiShi) what the reached node holds.
    void KaiShi();
    bool TalkBeforeFight();
    void OpenDivination();
    void GetAwards(const RewardList& rewards);
    void ShowAwards(RewardList rewards);

    const MAP_NODE_CONFIG& Node(int point) const;

    Ref<MapGround> ground;
    Ref<MapMarkers> markers;
    Ref<Object> Flag;
    /// The seconds from one way point to the next.
    float MoveFlagTime = 1;
    /// The eight trigrams (GuaXiang).
    std::array<Sprite, 8> GuaXiangSprites;

    LevelRun run;
    /// The team's captain.
    const CARD_CONFIG* cardConfig = nullptr;
    int CurrentPoint = 0;
};
