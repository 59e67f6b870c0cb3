#pragma once

#include <array>

#include "ui/battle/fight/Health.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// The damage of one blow as a row of digit sprites, copied from the child "Num", that shows for a second.
class DamageNumber : public Behaviour {
public:
    void Show(int damage);
    /// Has the art of all ten digits made ready.
    void Prefetch();

private:
    friend Engine::TemplateAccess<DamageNumber>;

    std::array<Sprite, 10> digits;
    float pitch = 0;
    std::vector<Ref<Object>> copies;
};

/// One fighter's row in a fight: its head, level and health bar. It steps out for an attack and shows the blows taken.
class BattleCard : public ZarnBehaviour {
public:
    enum class Role { Waiting, Attacker, Target };

    /// The captain (DuiZhang) and the enemies' leader carry a mark.
    void ShowCardInfo(Health health, bool isDuizhang, const std::string& codeName, const std::string& name, int level);
    /// Steps out of the row (ChuLie) by that distance along x.
    void ChuLieAnimation(float distance, float seconds);
    void ReturnStartPosition(float seconds);
    void ShowRole(Role role);
    /// Shows a blow taken (BeiDa), which may be critical (Baoji) or a splash (JianShe).
    void BeiDaAnimation(Health health, int attack, bool baoji, bool isJianShe);
    /// Has the art of what a blow may show made ready: every digit, and the bar in each of its colours.
    void PrefetchBlows();
    /// Brings the bar up to date without a blow.
    void FinallyResult(Health health) { ShowHpSliderSta(health); }

private:
    friend Engine::TemplateAccess<BattleCard>;

    void OnFrame() override;
    void StepTo(float offset, float seconds);
    Sequence Step(float targetX, float seconds);
    void ShowHpSliderSta(Health health);

    /// The bar's fill for a light, a middle and a severe hurt.
    Sprite MinorSprite;
    Sprite SlanderSprite;
    Sprite SevereSprite;
    Ref<Object> _cardImage;
    Ref<Slider> _hpSlider;
    /// The pale stretch of the bar that drains after a blow.
    Ref<Object> trail;
    Ref<DamageNumber> InjuredNumberAnimation;
    Ref<DamageNumber> CriticalNumberAnimation;
    Ref<Object> JianShe;

    float startX = 0;
    SequenceId step{};
    double drainFrom = 0;
};
