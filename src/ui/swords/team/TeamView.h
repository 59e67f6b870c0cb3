#pragma once

#include "ui/swords/team/TeamSlot.h"

class CardView;

/// The team screen's first panel: four tabs, and the five positions of the team on the chosen one.
class TeamView : public ZarnBehaviour {
public:
    /// None while the screen is closed.
    static Ref<TeamView> Instance() { return instance; }

    /// By position; 0 is the captain.
    std::vector<Ref<TeamSlot>> teamSlots;

private:
    friend Engine::TemplateAccess<TeamView>;

    void OnCreated() override { instance = this; }
    void OnFirstFrame() override;

    /// Hears every tab that goes on or off.
    void ChangeTeam(bool isOn);
    void OfferTeam(int team);
    void OnUnlockTeamResult(int teamCount);
    void OnAvatarDataUpdated();

    void ChangeMember(int position);
    void SetTeamMember(size_t position);
    void ShowSwordInfo(int position);

    void BeginTeamTutorial();
    void BeginGemTutorial();
    void GuideThroughPicker(int position);

    static inline Ref<TeamView> instance;

    /// Shown while the team is on an expedition.
    Ref<Object> IsExpediting;
    Ref<CardView> cardView;
    std::vector<Ref<Toggle>> tab;
    uint16_t CurrentTeamIndex = 0;
};
