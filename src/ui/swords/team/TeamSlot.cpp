/*
 * Draws one team position and keeps its action points current. UIUpdate binds the slot to a sword
 * through CardUuid and a store listener, and OnExecuUpdate then redraws the points on each notice.
 * OnFillUpExecu asks to pay for a refill and keeps the question's ticket, by which OnExecuUpdate
 * can take the question back.
 */
#include "ui/swords/team/TeamSlot.h"

#include <limits>

#include "rules/livedata/Prices.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/swords/pickers/StaminaColor.h"
#include "ui/swords/team/SwordLook.h"
#include "ui/toolkit/Cells.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(TeamSlot, ZarnBehaviour, EmptyPic, SwordPic, ClickArea, DetailBtn, AddBtn, CardLevel, Execu,
                   ExpSlider, ExecuSlider, welcomeEffect, refillEffect, OnFillUpExecu);

namespace {

constexpr Color Orange{1, 0.7647059f, 0, 1};

}  // namespace

void TeamSlot::UIUpdate(const std::shared_ptr<CARD_DATA>& card, bool isAway) {
    for (const Ref<Button>& control : {AddBtn, ClickArea, DetailBtn}) {
        control->interactable = !isAway;
    }
    for (const Ref<Object>& part : {SwordPic->object, DetailBtn->object, AddBtn->object, Execu->object}) {
        part->SetActive(card != nullptr);
    }
    EmptyPic->SetActive(!card);
    // Drops the listener for the former sword, so that the slot hears only the one it shows, or
    // nothing when empty.
    ClearAllListener();
    if (!card) {
        ShowEmpty();
        return;
    }

    // Set before OnExecuUpdate is called below, which finds its sword by this Guid.
    CardUuid = card->Uuid;
    Game::Store().AddUpdateListener(CardUuid, this, &TeamSlot::OnExecuUpdate);
    SwordPic->Show(Game::Content().RequireCardConfig(card->ItemId), SwordLook::PoseOf(*card));
    CardLevel->text = LevelText(card->Level);
    ExpSlider->SetValue(SwordLook::ExpShare(*card));
    OnExecuUpdate();
}

void TeamSlot::ShowEmpty() {
    CardUuid = {};
    CardLevel->text = "Lv.-";
    ExpSlider->SetValue(0);
    ExecuSlider->SetValue(0);
}

void TeamSlot::OnExecuUpdate() {
    // Looks the record up anew on each call instead of keeping the one given to UIUpdate. If it is
    // gone, the last display stays.
    const std::shared_ptr<CARD_DATA> CardInfo = LiveDataCommon::UpdateSwordExe(Game::Data().GetCardData(CardUuid));
    if (!CardInfo) {
        return;
    }
    const float full = Game::Content().valueConfig.AddExecu;
    // `full` is a float, so the share keeps its fraction: 40 points of 100 give 0.4.
    ExecuSlider->SetValue(CardInfo->CurExecu / full);
    ExecuSlider->fill->Get<Image>()->color = StaminaColor(ExecuSlider->Value(), Orange);
    Execu->text = fmt::format("{}/{}", CardInfo->CurExecu, full);
    // Refilled by the new day, there is nothing left to pay for.
    if (CardInfo->CurExecu >= full) {
        MainUI()->panelConfirm->Withdraw(refillQuestion);
    }
}

void TeamSlot::Welcome() {
    welcomeEffect->Play();
    Sound::PlayEffect("Music/YinXiao/stamp");
}

void TeamSlot::OnFillUpExecu() {
    if (CardUuid.IsEmpty() || Game::Content().valueConfig.AddExecu < 1) {
        return;
    }
    const std::shared_ptr<CARD_DATA> card = Game::Data().GetCardData(CardUuid);
    // Points at or above the full mark do not stop a refill; only the largest value that the field
    // can hold does.
    if (!card || card->CurExecu == std::numeric_limits<decltype(card->CurExecu)>::max()) {
        return;  // The server would refuse: there is no room for more.
    }
    const uint32_t price = Prices::ActionPoints();
    // Copies the Guid, as the slot may show another sword by the time the player answers.
    const Callback refill = WhileAlive([this, sword = CardUuid] {
        refillEffect->Play();
        Sound::PlayEffect("Music/YinXiao/exp");
        Game::Server().FullUpExecu(sword);
        MainUI()->BeginWaitSendMessage();
    });
    refillQuestion = MainUI()->AskToPay(PriceText(GameText::FullUpExecu, price), price, refill).ticket;
}
