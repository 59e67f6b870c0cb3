#pragma once

#include "rules/records/StoryConfigs.h"
#include "ui/toolkit/EngineNames.h"

/// One sign (Pai) of the divination. It lies face down until it is turned.
class PaiInfo : public Behaviour {
public:
    /// Writes its face.
    void ShowPaiInfo(const DIVINATION_CONFIG& DivConfig);
    /// Turns it (FanPai) face up.
    void IsFanPai();
    /// Lights it as the one that was picked.
    void Glow();

private:
    friend Engine::TemplateAccess<PaiInfo>;

    /// The faces (QianMian) of the five ranks, best first.
    std::array<Sprite, 5> QianMianSprite;
    Ref<Image> _signFanImage;
    Ref<Text> _signRank;
    Ref<Text> _signName;
    Ref<Text> _signAtt;
};
