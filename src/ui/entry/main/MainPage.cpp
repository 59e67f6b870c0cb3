/*
 * Runs the main page's controls: it sets the reminder dots, folds the two button groups, and hides
 * or shows everything at a tap on the lantern. The lantern starts one of two sequences that move
 * the top bar frame by frame, and `_isSwitchMainUI` decides which. Buttons are disabled before
 * hiding begins and enabled once showing has ended.
 */
#include "ui/entry/main/MainPage.h"

#include "rules/quests/QuestManager.h"
#include "ui/entry/main/LeaderPortrait.h"
#include "ui/features/shop/MonthlyCard.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MainPage, ZarnBehaviour, animatorLBButton, animatorRTButton, topBar, leader, looseButtons,
                   ShowLBButton, ShowRTButton, DengLongClick);

namespace {

constexpr auto IsOpen = "IsOpen";
constexpr auto IsPlay = "IsPlay";
constexpr float TopBarShownY = 540;
constexpr float TopBarHiddenY = 753;
constexpr float TopBarStep = 10;

bool IsSwordReady(FORGE_STAGE_DATA& forge) {
    for (uint16_t slot = 0; slot < FORGE_STAGE_DATA::SlotCount; ++slot) {
        // An `ItemId` of 0 marks an empty slot, whose end time means nothing.
        if (forge.Slot(slot).ItemId != 0 && forge.Slot(slot).EndTime < Game::Now()) {
            return true;
        }
    }
    return false;
}

bool IsQuestDone() {
    for (const auto& [id, quest] : Game::Quests().GetAllQuests()) {
        if (quest->Check()) {
            return true;
        }
    }
    return false;
}

bool IsExpeditionBack() {
    const auto expeditions = Game::Data().expeditionData();
    // Without expedition data there is nothing to report, so the answer is false.
    return expeditions && std::ranges::any_of(expeditions->Items, [](const EXPEDITION_DATA_ITEM& item) {
               return item.ExpedID != 0 && item.EndTime <= Game::Now();
           });
}

}  // namespace

void MainPage::UpdateAllReminder() {
    At("RT_Buttons/Recharge/DianImage")->SetActive(MonthlyCard::HasRewards());
    At("RT_Buttons/Gift/DianImage")->SetActive(!Game::Data().GetGifts().empty());
    // Until the forge data is there, its dot stays as it was.
    if (const auto forge = Game::Data().forgeStageData()) {
        At("Forge/DianImage")->SetActive(IsSwordReady(*forge));
    }
    At("LB_Buttons/Quest/DianImage")->SetActive(IsQuestDone());
    At("LB_Buttons/ExpeditionBtn/DianImage")->SetActive(IsExpeditionBack());
}

void MainPage::ShowLBButton() {
    animatorLBButton->SetBool(IsOpen, !animatorLBButton->GetBool(IsOpen));
}

void MainPage::ShowRTButton() {
    animatorRTButton->SetBool(IsOpen, !animatorRTButton->GetBool(IsOpen));
}

void MainPage::OpenGroups(bool open) {
    animatorLBButton->SetBool(IsOpen, open);
    animatorRTButton->SetBool(IsOpen, open);
}

void MainPage::DengLongClick() {
    // Stops a slide in progress, so that two sequences never move the bar against each other.
    Stop(switching);
    switching = Start(_isSwitchMainUI ? HideControls() : ShowControls());
}

Sequence MainPage::HideControls() {
    EnableButtons(false);
    // Starts from the present height, so an interrupted slide goes on from there. From 540 to 753
    // it takes 22 frames: 21 steps of 10 and a last one of 3.
    for (float y = topBar->LocalPosition().y; y < TopBarHiddenY;) {
        y = std::min(y + TopBarStep, TopBarHiddenY);
        topBar->SetLocalPosition({0, y});
        co_await NextFrame();
    }
    // The flag changes only after the slide, so a tap during hiding starts the hiding again from
    // the height reached.
    OpenControls(false);
    leader->HideSwitchButton();
}

Sequence MainPage::ShowControls() {
    // Here the flag changes first, so a tap while the bar comes down turns it back up.
    OpenControls(true);
    for (float y = topBar->LocalPosition().y; y > TopBarShownY;) {
        y = std::max(y - TopBarStep, TopBarShownY);
        topBar->SetLocalPosition({0, y});
        co_await NextFrame();
    }
    leader->OfferSwitchButton();
    // Left to the end, so that no button reacts while the bar is still moving.
    EnableButtons(true);
}

void MainPage::OpenControls(bool open) {
    // The flag and the animators change together; `OnCreated` uses this to put them in step at the
    // start.
    _isSwitchMainUI = open;
    Get<Animator>()->SetBool(IsPlay, open);
    OpenGroups(open);
}

void MainPage::EnableButtons(bool enable) {
    // The braced list copies the vectors, but their `Ref`s still lead to the same buttons.
    for (const auto& buttons : {animatorLBButton->object->GetAllBelow<Button>(),
                                animatorRTButton->object->GetAllBelow<Button>(), looseButtons}) {
        for (const Ref<Button>& button : buttons) {
            button->interactable = enable;
        }
    }
}
