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
    void OnPanelOpened();
    void OnDeparture();
    void OnQuickMarchAsked(bool canPay);
    void OnQuickMarchDeclined();
    void OnArrival();
    /// None when the team has brought nothing back.
    void OnRewards(const Ref<GetAwardsPanel>& rewards);
    void OnRewardsTaken();

private:
    friend Engine::TemplateAccess<ExpeditionTutorial>;

    void ExplainTeams();
    /// Answers whether the button can be pressed; if not, the tutorial has ended.
    bool PointAt(const Ref<Button>& button);
    void Finish();

    Ref<ExpeditionMapSelect> list;
    Ref<TeamPages> teams;
    Ref<Button> fightButton;
    Ref<Button> quickFightButton;
    Ref<Button> endExpedButton;
};
