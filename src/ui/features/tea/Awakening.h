#pragma once

#include "rules/records/ItemConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The awakening (JueXing) of a sword whose intimacy is full: its everyday portrait gives way to its true form.
class Awakening : public Behaviour {
public:
    void Play(const CARD_CONFIG& sword) { Start(Run(sword)); }
    void JueXingPanelBack();

private:
    friend Engine::TemplateAccess<Awakening>;

    Sequence Run(CARD_CONFIG sword);
    void OpenPanel(const CARD_CONFIG& sword);

    /// Has the portrait holders "stand" and "ult", an animator and an audio source.
    Ref<Object> JueXingPanel;
    Ref<Text> nameText;
    /// The opening burst (Bao), the gathering motes (LiZi) and the blade lights (DaoGuang).
    Ref<Particles> JueXingBao;
    Ref<Particles> JueXingLiZi;
    Ref<Particles> JueXingDaoGuang;
};
