#pragma once

#include "ui/battle/map/PaiInfo.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The divination before a fight: the player turns (FanPai) one of five signs, and may pay to see them all first.
class FanPaiManager : public ZarnBehaviour {
public:
    static constexpr size_t SignCount = 5;

private:
    friend Engine::TemplateAccess<FanPaiManager>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void ShowSignInfo();
    void UpdateMoney();
    void Teach();

    /// The peek (KuiShi): its button, and the player's answer.
    void KuiShi();
    void KuiShiEvent(bool confirmed);
    void ClickPaiButton(size_t painum);
    /// Turns the signs, and hands the picked one to the fight.
    Sequence PaiFan(size_t painum);

    std::array<Ref<PaiInfo>, SignCount> _paiButton;
    Ref<Button> _kuiShiButton;
    Ref<Text> _kuiShiText;
    /// The seconds between the steps of turning.
    float FanPaiTime = 1;

    /// By button; none when the table has nothing to draw.
    std::array<const DIVINATION_CONFIG*, SignCount> _paiConfig{};
    bool _isOnceClick = true;
    bool _isKuiShi = false;
};
