/*
 * Builds a button for each expedition, five to an era, then keeps them in step with
 * `EXPEDITION_DATA`. A change of the record sets which are open and clears the marks; every frame
 * then redraws the countdown or the dot from the record's times. A click hands over to the
 * expedition's own panel and hides the list.
 */
#include "ui/features/expedition/ExpeditionMapSelect.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/features/expedition/ExpeditionPanel.h"
#include "ui/features/expedition/ExpeditionTutorial.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ExpeditionMapSelect, ZarnBehaviour, _expeditionPanel, tutorial, BackGround);

namespace {

constexpr int ExpeditionsPerEra = 5;
constexpr uint16_t ExpeditionCount = 25;

}  // namespace

size_t ExpeditionMapSelect::EraOf(uint16_t expedId) {
    // Expeditions 1 to 5 give era 0, 6 gives 1 and 25 gives 4. An id of 0 would wrap round to a
    // huge number.
    return (expedId - 1U) / ExpeditionsPerEra;
}

void ExpeditionMapSelect::OnFirstFrame() {
    // In ascending order and before the first update, since `ButtonOf` finds expedition n at
    // position n - 1.
    for (uint16_t expedId = 1; expedId <= ExpeditionCount; ++expedId) {
        AddExpedition(expedId);
    }
    UpdateExpeditionShowButton();
    Game::OnUpdate<EXPEDITION_DATA>(this, &ExpeditionMapSelect::UpdateExpeditionShowButton);
    tutorial->OnListOpened();
}

void ExpeditionMapSelect::AddExpedition(uint16_t expedId) {
    const EXPEDITION_CONFIG& config = Game::Content().GetExpeditionConfig(expedId);
    const Ref<Object> era = At(fmt::format("Grid/MapPanel{}", EraOf(expedId)));
    era->At<Text>("MapNameImage/MapNameText")->text = config.ShiDaiName;

    // Expedition 7 is `PanelButton1` of `MapPanel1`.
    const auto button = era->At<Button>(fmt::format("PanelButton{}", (expedId - 1) % ExpeditionsPerEra));
    button->At<Text>("NameBg/NameText")->text = config.ExpedName;
    button->onClick.Add(this, [this, expedId] { PanelButtonClick(expedId); });
    _mapSelect.push_back(button);
}

void ExpeditionMapSelect::UpdateExpeditionShowButton() {
    const auto expeditions = Game::Data().expeditionData();
    for (uint16_t expedId = 1; expedId <= ExpeditionCount; ++expedId) {
        const Ref<Button> button = ButtonOf(expedId);
        // Without a record, every expedition is locked.
        button->interactable = expeditions && expedId <= expeditions->MaxExpedID;
        button->At("Open")->SetActive(button->interactable);
        button->At("Locked")->SetActive(!button->interactable);
        for (const auto* mark : {"TimeBg", "TimeText", "Dian"}) {
            button->At(mark)->SetActive(false);
        }
    }
}

void ExpeditionMapSelect::OnFrame() {
    const auto expeditions = Game::Data().expeditionData();
    if (!expeditions) {
        return;
    }
    for (const EXPEDITION_DATA_ITEM& item : expeditions->Items) {
        // An id of 0 marks an entry with no expedition; `ButtonOf(0)` would throw.
        if (item.ExpedID != 0) {
            UpdateTime(item, Game::Now());
        }
    }
}

void ExpeditionMapSelect::UpdateTime(const EXPEDITION_DATA_ITEM& item, uint64_t now) {
    // Equal times mean that the team has arrived. With start 100 and end 160, time 130 shows 30
    // seconds left and time 161 shows the dot, even before the record changes.
    const bool travelling = item.StartTime != item.EndTime && item.EndTime >= now;
    if (travelling && now < item.StartTime) {
        return;
    }
    const Ref<Button> button = ButtonOf(item.ExpedID);
    button->At("TimeBg")->SetActive(travelling);
    button->At("TimeText")->SetActive(travelling);
    button->At("Dian")->SetActive(!travelling);
    if (travelling) {
        button->At<Text>("TimeText")->text = DurationText(item.EndTime - now);
    }
}

void ExpeditionMapSelect::PanelButtonClick(uint16_t ExpedID) {
    Sound::PlayEffect(BackGround);
    MainUI()->ShowTopBar(true, false);
    _expeditionPanel->SetActive(true);
    _expeditionPanel->ShowMapLevelInfo(ExpedID);
    SetActive(false);
}
