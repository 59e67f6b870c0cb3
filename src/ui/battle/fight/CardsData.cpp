/*
 * Fills one sword's slot on the result screen, then plays what the sword gained. Show paints
 * portrait, bars and texts at once from the record after the fight, and keeps only the gain and
 * whether the level rose. OnFirstFrame reads those two to start the counter and the level-up sign,
 * so Show has to run before the first frame for anything to play.
 */
#include "ui/battle/fight/CardsData.h"

#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(CardsData, ZarnBehaviour);

namespace {

constexpr uint64_t CounterSteps = 10;
constexpr double LevelUpDelay = 1;

uint32_t SwordUpExp(uint16_t level) {
    return Game::Content().GetCardLevelConfig(level).UpExp;
}

}  // namespace

void CardsData::Show(const CARD_DATA& sword, Experience before, Health health, bool isCaptain) {
    At("NoFightImage")->SetActive(false);
    At("Sword")->SetActive(true);
    At("Sword/DuiZhang")->SetActive(isCaptain);
    ShowPortrait(sword, health);
    SetText("Sword/CardLevel", fmt::format("Lv.<color=#FFFF00>{}</color>", sword.Level));

    At<Slider>("Sword/HPSlider")->SetValue(health.Share());
    SetText("Sword/HPSlider/HPText", fmt::format("{}/{}", health.now, health.max));
    At<Slider>("Sword/XingDongLiSlider")->SetValue(static_cast<float>(sword.CurExecu) / CARD_DATA::FullExecu);
    SetText("Sword/XingDongLiSlider/XingDongLiText",
            fmt::format("<color=#FFFF00>{}</color>/{}", sword.CurExecu, CARD_DATA::FullExecu));
    At<Slider>("Sword/EXPSlider")->SetValue(ExpShare(sword.CurExp, SwordUpExp(sword.Level)));

    // With 40 of 100 points at level 3 before and 10 points at level 4 now, the gain is 10 - 40 +
    // 100 = 70.
    gain = before.GainUpTo(Experience::Of(sword), SwordUpExp);
    risen = before.level < sword.Level;
}

void CardsData::OnFirstFrame() {
    if (gain > 0) {
        Start(CountExp(gain));
    }
    if (risen) {
        After(LevelUpDelay, [this] { ShowLevelUp(); });
    }
}

void CardsData::ShowPortrait(const CARD_DATA& sword, Health health) {
    const CARD_CONFIG& config = Game::Content().RequireCardConfig(sword.ItemId);
    const int stars = StarsOf(config.ItemRarity);
    At<Image>("Sword/Ground")->sprite = Sprite::Load(fmt::format("Kit/card_ground_{}", stars));
    At<Image>("Sword/Frame")->sprite = Sprite::Load(fmt::format("Kit/card_frame_{}", stars));
    Spriter::LoadSwordImage(At("Sword/Window/CardImage"), "smallbust_stand", config.CodeName,
                            health.IsGone() ? Colors::Grey : Colors::White);
    At("Sword/Fallen")->SetActive(health.IsGone());
    At<Stars>("Sword/Hua")->Show(config.ItemRarity);
    SetText("Sword/CardName", config.Name);
}

Sequence CardsData::CountExp(uint32_t gain) {
    // Both ends are included, so the count takes eleven frames whatever the gain.
    for (uint64_t step = 0; step <= CounterSteps; ++step) {
        // Multiplying first keeps small gains from rounding to 0, and the 64-bit step keeps the
        // product from overflowing. A gain of 25 shows 7 at step 3 and exactly 25 at step 10.
        SetText("Sword/EXPSlider/EXPText", fmt::format("EXP+{}", gain * step / CounterSteps));
        co_await NextFrame();
    }
}

void CardsData::ShowLevelUp() {
    At("Fight_shengji_zi")->SetActive(true);
    Sound::PlayEffect(Get<AudioSource>());
}
