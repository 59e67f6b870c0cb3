#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class ExpeditionMapSelect;
class GetAwardsPanel;
class TeamPages;

/// Leads the player through a first expedition: sending it, hurrying it and collecting it. The list and the panel tell
/// it what happens; it does nothing once it is done, and gives up where the next control cannot be pressed.
class ExpeditionTutorial : public Behaviour {
public:
    void OnListOpened();
    /// `teamOut` when a team is on its way there.
    void OnPanelOpened(bool teamOut);
    /// The departure button has been pressed; the team leaves once its effects have played and the server agrees.
    void OnDeparture();
    /// The record shows the team on its way.
    void OnSetOut();
    void OnQuickMarchAsked(bool canPay);
    /// The player said no to the quick march that the tutorial led to.
    void OnQuickMarchDeclined();
    void OnArrival();
    /// None when the team has brought nothing back.
    void OnRewards(const Ref<GetAwardsPanel>& rewards);
    void OnRewardsTaken();
    /// The server has refused what the panel asked.
    void OnRefused();

private:
    friend Engine::TemplateAccess<ExpeditionTutorial>;

    void PointAtFirst();
    /// Whether a team is on the first expedition, or back from it and not yet collected.
    static bool IsFirstOut();
    void ExplainTeams();
    /// Once the team is out, points at its quick march; ends the tutorial if there is none to take.
    void PointAtQuickMarch();
    /// Whether the team was on its way out; if the talk is over, it is taken up again.
    bool TeamHasLeft();
    /// Answers whether the button can be pressed; if not, the tutorial has ended.
    bool PointAt(const Ref<Button>& button);
    void Finish();

    Ref<ExpeditionMapSelect> list;
    Ref<TeamPages> teams;
    Ref<Button> fightButton;
    Ref<Button> quickFightButton;
    Ref<Button> endExpedButton;

    /// From the press of the departure button until the team is out, back or refused.
    bool teamLeaving = false;
    /// The talk about the departure is over before the team has left.
    bool pointWhenOut = false;
};
