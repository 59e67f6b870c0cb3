/*
 * Draws one reward cell in either of two styles, chosen by the reward's tag: a calendar day or a
 * reward for days running. Cells are refilled in place, so both styles set the shared parts, such
 * as tint, mark and effects, anew.
 */
#include "ui/features/gifts/RewardItem.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(RewardItem, Behaviour, bgImage, giftImage, highlight, select, countText, dayText, particles,
                   OnClick);

namespace {

constexpr Color MissedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void RewardItem::UIUpdate(const DAILY_REWARD_CONFIG& reward, bool showParticle, Callback clickFun) {
    ClickAction = std::move(clickFun);
    // A cell without an action gives no press feedback, and OnClick does nothing for it.
    Get<Button>()->feedback = ClickAction != nullptr;
    countText->text = reward.ItemId == 0 ? "" : fmt::format("×{}", reward.Count);
    giftImage->sprite = Spriter::GetSprite(reward.ItemId);
    if (reward.Tag == DAILY_REWARD_CONFIG::RunningDaysTag) {
        ShowRunningDays(showParticle);
    } else if (reward.Tag == DAILY_REWARD_CONFIG::DayOfMonthTag) {
        ShowDayOfMonth(reward.Index, showParticle);
    }
}

void RewardItem::ShowRunningDays(bool claimable) {
    select->SetActive(false);
    giftImage->color = bgImage->color = Colors::White;
    dayText->object->Parent()->SetActive(false);
    particles.at(TodayEffect)->SetActive(false);
    particles.at(ClaimableEffect)->SetActive(claimable);
}

void RewardItem::ShowDayOfMonth(uint16_t day, bool showParticle) {
    const int today = LiveDataCommon::FromTimestamp(Game::Now()).Day();
    const bool isSigned = Game::Data().IsMonthCheckin(Game::Now(), day);
    dayText->text = fmt::format("{}天", day);
    dayText->object->Parent()->SetActive(true);
    select->SetActive(isSigned);
    // Grey marks a day that was missed. If today is the 10th, an unsigned 8th is grey, while a
    // signed 8th, the 10th and the 12th stay white.
    giftImage->color = bgImage->color = isSigned || day >= today ? Colors::White : MissedTint;
    highlight->SetActive(day == today);
    // The effect invites a sign-in, so it goes out as soon as today is signed.
    particles.at(TodayEffect)->SetActive(showParticle && day == today && !isSigned);
    particles.at(ClaimableEffect)->SetActive(false);
}

void RewardItem::OnClick() {
    // A copy, because signing in refills this cell.
    if (const Callback action = ClickAction) {
        action();
    }
}
