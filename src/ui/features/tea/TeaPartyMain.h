#pragma once

#include "rules/records/ItemRecords.h"
#include "ui/toolkit/ZarnBehaviour.h"

class Awakening;
class IntimacyMeter;
class SeceneSel;
class SwordSel;
class TeaPartyChat;

/// The tea-party screen. The player picks a host and a scene here, and buys what the party lacks.
class TeaPartyMain : public ZarnBehaviour {
public:
    /// The hour at which the server renews the day's tea parties.
    static constexpr int ResetHour = 2;

    /// None while the screen is not open.
    static Ref<TeaPartyMain> Instance() { return instance; }

    /// Comes back after a chat, with the same host.
    void Show();
    void DisplayUpgradeParticle();

    Ref<SwordSel> swordSel;

private:
    friend Engine::TemplateAccess<TeaPartyMain>;

    void OnCreated() override;
    void OnFirstFrame() override { Start(StartUp()); }
    Sequence StartUp();
    void Restore();

    /// Null while there is none.
    std::shared_ptr<CARD_DATA> Host() const;
    /// A Guid that is none of the player's swords leaves the place empty.
    void SelectSword(Guid uuid);
    void ShowPortrait();
    void SwordUpdate();
    void TeaPartyUpdate();

    void OnClickSword();
    void SetCard();
    void FullUpTeaPartCount();
    void UnlockScene();
    void Begin();
    void GoToTeaParty();

    static inline Ref<TeaPartyMain> instance;

    Ref<AudioSource> TeaPartyAudio;
    Ref<TeaPartyChat> teaPartyChat;
    Ref<SeceneSel> seceneSel;
    Ref<IntimacyMeter> intimacy;
    Ref<Awakening> awakening;
    Ref<Text> resetHour;
    Ref<Text> teaPartCount;
    /// Shown while there is a host: the name, and an effect.
    Ref<Object> hostTag;
    Ref<Text> hostName;
    Ref<Particles> intimacyP;
    /// The effect at the end of a tea party.
    Ref<Object> ultimate;

    Guid cardUuid;
};
