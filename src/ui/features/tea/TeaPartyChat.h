#pragma once

#include "rules/records/FeatureConfigs.h"
#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class Dialog;
class FadeMask;
class SeceneSel;
class SwordSel;
class TeaPartyChatScene;
class TeaPartyMain;

/// The tea party itself: between two fades, the host and four companions go through one talk drawn at random. The
/// server hears of it only when it is over.
class TeaPartyChat : public Behaviour {
public:
    /// Holds one tea party with that host.
    void UIUpdate(const CARD_DATA& cardData, const CARD_CONFIG& cardConfig);

    /// The host, then the companions.
    std::vector<const CARD_CONFIG*> talkers;

private:
    friend Engine::TemplateAccess<TeaPartyChat>;

    void Open(uint32_t hostId);
    /// Draws the companions of that host, and seats them.
    void SetOthers(uint32_t followerID);
    void BeginTalk();
    void LightSpeaker(size_t talker);
    void Close();
    void FinishTutorial();
    void Report(Guid host);

    Ref<Text> nameText;
    Ref<TeaPartyMain> teaPartyMain;
    Ref<FadeMask> fadeMask;
    Ref<Dialog> dialog;
    Ref<SwordSel> swordSel;
    Ref<SeceneSel> seceneSel;
    Ref<TeaPartyChatScene> teaPartyChatScene;
};
