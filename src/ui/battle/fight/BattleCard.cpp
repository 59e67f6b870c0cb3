/*
 * Draws one fighter's card and the numbers that pop up on it. A blow sets the bar to the new
 * health at once, while the trail behind it waits and then shrinks to the bar in OnFrame. Steps
 * out of the row are measured from the x stored by ShowCardInfo, which therefore has to run before
 * any step or blow. The card keeps no health of its own: each call brings the current value.
 */
#include "ui/battle/fight/BattleCard.h"

#include <algorithm>
#include <span>

#include "engine/drawing/Canvas.h"

#include "ui/battle/fight/Effects.h"
#include "ui/toolkit/Formats.h"
#include "ui/toolkit/Spriter.h"

TEMPLATE_BEHAVIOUR(DamageNumber, Behaviour, digits, pitch);
TEMPLATE_BEHAVIOUR(BattleCard, ZarnBehaviour, MinorSprite, SlanderSprite, SevereSprite, _cardImage, _hpSlider, trail,
                   InjuredNumberAnimation, CriticalNumberAnimation, JianShe);

namespace {

constexpr double NumberSeconds = 1;
constexpr float MinorFrom = 0.8f;
constexpr Vec2 HeadShake{12, 12};
constexpr float HeadShakeSeconds = 0.2f;
constexpr double DrainDelay = 0.45;
// In shares of the whole bar: a blow that takes 40% drains in 0.4 / 0.8 = 0.5 seconds, once the
// delay is over.
constexpr float DrainPerSecond = 0.8f;

/// Has the art of the image made ready as it would be with each of the sprites.
void PrefetchAs(Image& image, std::span<const Sprite> sprites) {
    const Sprite shown = image.sprite;
    for (const Sprite& sprite : sprites) {
        image.sprite = sprite;
        Engine::Canvas::Prefetch(*image.object);
    }
    // Puts back the sprite that was on show, so making the art ready leaves the image as it was.
    image.sprite = shown;
}

}  // namespace

// The damage must not be negative, as a minus sign has no sprite and `at` would throw. With a
// pitch of 30, the number 120 puts its digits at 0, 30 and 60 from the pattern and makes the
// object 90 wide.
void DamageNumber::Show(int damage) {
    for (const Ref<Object>& copy : std::exchange(copies, {})) {
        copy->Destroy();
    }
    const Ref<Object> pattern = At("Num");
    for (const char digit : std::to_string(damage)) {
        const Ref<Object> copy = pattern->Copy(object);
        copy->name = fmt::format("num{}", copies.size());
        copy->anchoredPosition.x += pitch * static_cast<float>(copies.size());
        copy->Get<Image>()->sprite = digits.at(static_cast<size_t>(digit - '0'));
        copy->SetActive(true);
        copies.push_back(copy);
    }
    object->sizeDelta.x = pitch * static_cast<float>(copies.size());
    Replay(object);
    After(NumberSeconds, [this] { SetActive(false); });
}

void DamageNumber::Prefetch() {
    PrefetchAs(*At<Image>("Num"), digits);
}

void BattleCard::ShowCardInfo(Health health, bool isDuizhang, const std::string& codeName, const std::string& name,
                              int level) {
    // Read while the card stands in its row; every later step, and the return, is an offset from
    // here.
    startX = object->anchoredPosition.x;
    SetText("NameText", name);
    SetText("LevelText", LevelText(level));
    At("DuiZhang")->SetActive(isDuizhang);
    Spriter::LoadSwordImage(_cardImage, "fight_head", codeName);
    ShowHpSliderSta(health);
    // Starts the trail level with the bar, so that nothing drains before the first blow.
    trail->anchorMax.x = _hpSlider->Value();
    SetActive(true);
}

void BattleCard::ChuLieAnimation(float distance, float seconds) {
    StepTo(distance, seconds);
}

void BattleCard::ReturnStartPosition(float seconds) {
    StepTo(0, seconds);
}

void BattleCard::StepTo(float offset, float seconds) {
    // Two steps at once would both write x. The new one starts from wherever the card is now, so
    // cutting a step short causes no jump.
    Stop(step);
    step = Start(Step(startX + offset, seconds));
}

Sequence BattleCard::Step(float targetX, float seconds) {
    const float fromX = object->anchoredPosition.x;
    const int64_t frames = Time::FramesFor(seconds);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        object->anchoredPosition.x = Lerp(fromX, targetX, static_cast<float>(frame) / static_cast<float>(frames));
    }
}

void BattleCard::ShowRole(Role role) {
    At("Attacker")->SetActive(role == Role::Attacker);
    At("Target")->SetActive(role == Role::Target);
}

void BattleCard::BeiDaAnimation(Health health, int attack, bool baoji, bool isJianShe) {
    Tween::Shake(_cardImage, HeadShake, HeadShakeSeconds);
    Replay(At("Flash"));
    if (isJianShe) {
        Replay(JianShe);
    }
    ShowHpSliderSta(health);
    // A further blow during the wait starts the delay afresh, so the trail shows the loss of both
    // together.
    drainFrom = Time::Now() + DrainDelay;
    (baoji ? CriticalNumberAnimation : InjuredNumberAnimation)->Show(attack);
}

void BattleCard::PrefetchBlows() {
    InjuredNumberAnimation->Prefetch();
    CriticalNumberAnimation->Prefetch();
    PrefetchAs(*_hpSlider->At<Image>("Fill_Area/Fill"), std::array{MinorSprite, SlanderSprite, SevereSprite});
}

void BattleCard::ShowHpSliderSta(Health health) {
    const float share = health.Share();
    _hpSlider->SetValue(share);
    // Health may be below zero after a blow, so the text stops at 0.
    SetText("HpText", fmt::format("{}/{}", std::max(health.now, 0), health.max));
    At("Wounded")->SetActive(health.IsLow() && !health.IsGone());
    At("Fallen")->SetActive(health.IsGone());
    if (health.IsGone()) {
        _cardImage->At<Image>("fight_head/Image")->color = Colors::Grey;
    } else if (share < 1) {
        // For example, 85 of 100 shows the minor fill; below 0.8 it is the severe one if the
        // health counts as low, and the middle one if not. A full bar keeps the fill it has.
        _hpSlider->At<Image>("Fill_Area/Fill")->sprite = share >= MinorFrom ? MinorSprite
                                                         : health.IsLow()   ? SevereSprite
                                                                            : SlanderSprite;
    }
}

void BattleCard::OnFrame() {
    if (Time::Now() >= drainFrom) {
        // The bar's value is the floor, so the trail stops there, and it jumps up with the bar if
        // that is ever higher.
        trail->anchorMax.x = std::max(_hpSlider->Value(), trail->anchorMax.x - DrainPerSecond * Time::Delta);
    }
}
