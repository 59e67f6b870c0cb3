/*
 * Draws the rows of the forge screen, one for each slot. The caller picks a state, ShowState
 * switches the row's parts on or off to match it, and ShowTime fills in the countdown and the bar.
 * Neither works out the state or the time itself, so a row stays as the last call left it.
 */
#include "ui/swords/forge/ForgeView.h"

#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ForgeItem, Behaviour, timeTable, restTime, hourLabelText, minuteLabelText, secondLabelText, progress,
                   acceleraBtn, forgeBtn, finishBtn, extenBtn, swordImage, hasSwordImage, particle, disableMask);
TEMPLATE_BEHAVIOUR(ForgeView, Behaviour, rowTemplate, geneCount, ForgeItems);

namespace {

// An idle slot has no progress bar, so its timer stands lower.
constexpr Vec2 TimerPlace{204, 2};
constexpr Vec2 IdleTimerPlace{204, -25};
constexpr Vec2 CaptionPlace{613, -46};
constexpr Vec2 IdleCaptionPlace{613, -65};

constexpr Vec2 FirstRowPlace{-453, -162};
constexpr float RowGap = 30;

}  // namespace

void ForgeItem::ShowState(DisplayType state, bool offersExtension) {
    using enum DisplayType;
    // The enumerators are compared as a range: forging must stay the first and exten the last, or
    // valid states would throw here.
    if (state < forging || state > exten) {
        throw Zarn::Error("ForgeManager.SetDisplayType~ Unknown parameters");
    }
    const bool holdsSword = state == forging || state == finished;
    particle->SetActive(state == forging);
    swordImage->SetActive(state == idle);
    hasSwordImage->SetActive(holdsSword);
    progress->SetActive(holdsSword);
    disableMask->SetActive(state == exten);

    acceleraBtn->SetActive(state == forging);
    forgeBtn->SetActive(state == idle);
    finishBtn->SetActive(state == finished);
    extenBtn->SetActive(state == exten && offersExtension);

    timeTable->SetActive(state != exten);
    restTime->SetActive(state != exten);
    timeTable->anchoredPosition = state == idle ? IdleTimerPlace : TimerPlace;
    restTime->anchoredPosition = state == idle ? IdleCaptionPlace : CaptionPlace;
}

void ForgeItem::ShowTime(uint64_t secondsLeft, uint64_t seconds) {
    // 9045 seconds read 02, 30 and 45. Only minutes and seconds wrap at 60; the hours go on past
    // 24.
    hourLabelText->text = fmt::format("{:02}", secondsLeft / 3600);
    minuteLabelText->text = fmt::format("{:02}", secondsLeft / 60 % 60);
    secondLabelText->text = fmt::format("{:02}", secondsLeft % 60);
    // With 900 of 3600 seconds left, the bar stands at 0.75. No time left is a full bar without
    // dividing, which also covers a total of 0.
    progress->SetValue(secondsLeft == 0 ? 1 : 1 - static_cast<float>(secondsLeft) / static_cast<float>(seconds));
}

void ForgeView::Generate() {
    ForgeItems.clear();
    for (int i = 0; rowTemplate && i < geneCount; ++i) {
        const Ref<Object> row = Instantiate(rowTemplate.path, object);
        row->name = fmt::format("forgeItem_{}", i);
        row->anchorMin = row->anchorMax = {1, 1};
        // Offsets count from the parent's top right corner, so they are negative. For rows 200
        // high, the first stands at -162 and the second at -392.
        row->anchoredPosition = FirstRowPlace - Vec2{0, static_cast<float>(i) * (row->Size().y + RowGap)};
        ForgeItems.push_back(row->At<ForgeItem>("."));
    }
}

// Changes nothing in the row, whatever time is given.
void ForgeView::SetForgeState(size_t slot, uint64_t /*restTime*/) const {
    if (slot >= ForgeItems.size()) {
        throw Zarn::Error("out of range of slots!");
    }
}
