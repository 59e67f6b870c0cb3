#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class TeamDrop;

/// The player's usable teams, one to a page, turned by two arrows or by swiping: Parts/TeamStrip.
class TeamPages : public ZarnBehaviour {
public:
    /// Shows the teams as they are now, and rests on the first.
    void Fill();
    /// Marks the teams that are on an expedition.
    void ShowAwayMarks();
    /// Jumps to that team's page, and turns no more pages until `Release`.
    void HoldOn(uint16_t team);
    void Release();

    /// The team shown or sliding into view, counted from 0.
    uint16_t TeamIndex() const { return teamIndex; }
    bool IsSliding() const { return _isStartMove; }
    Ref<Object> Page(uint16_t team) const { return _teamObjList->Child(team); }
    static bool IsAway(uint16_t team);

    /// The player has turned to another team.
    Signal<> onPageChanged;

private:
    friend Engine::TemplateAccess<TeamPages>;

    void OnFixedStep() override;
    /// Named for the way that the pages move: to the next team, and to the previous.
    void LeftButtonClick() { SlideTo(teamIndex + 1); }
    void RightButtonClick() { SlideTo(teamIndex - 1); }
    void SlideTo(int team);
    void JumpTo(uint16_t team);
    void ShowTitleAndArrows();
    Vec2 RestingPlace() const;

    /// The parent of the pages, which slides.
    Ref<Object> _teamObjList;
    Ref<TeamDrop> swipe;
    /// The seconds of one slide.
    float _moveTime = 0.3f;

    int teamCount = 0;
    uint16_t teamIndex = 0;
    bool _isStartMove = false;
    bool held = false;
};
