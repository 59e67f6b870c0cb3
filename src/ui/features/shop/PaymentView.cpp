/*
 * Switches one window between four pages and keeps its purse and claim dot current. A tab's change
 * arrives at OnSwitchTable, which shows the matching page and hides the others. The first frame
 * subscribes to rewards, avatar updates and platform answers, which then reach the window
 * whichever page is up.
 */
#include "ui/features/shop/PaymentView.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/entry/main/PopUp.h"
#include "ui/features/shop/MonthlyCard.h"
#include "ui/features/shop/PaymentPanel.h"
#include "ui/features/shop/StorePanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(FirstPayment, ZarnBehaviour);
TEMPLATE_BEHAVIOUR(PaymentView, ZarnBehaviour, tab, FirstPay, PayPanel, StoPanel, monthlyCard, ClickTabAudio, moneyText,
                   claimDot, OnSwitchTable, OnFirstPay, OnClose);

Ref<PaymentView> PaymentView::GetView() {
    auto view = PrefabResource::Load<PaymentView>("Payment", MainUI()->dialogView);
    view->OnClose();
    return view;
}

void PaymentView::OnFirstFrame() {
    Game::Events()._GetRewards.AddListener(this, &PaymentView::GetRewards);
    Game::OnUpdate<AVATAR_DATA>(this, &PaymentView::ShowPurse);
    // The month card pays through this panel too, so answers are needed even while the recharge
    // page is hidden.
    PayPanel->ListenToPlatform();
}

void PaymentView::UIUpdate(int tabIndex) {
    Get<PopUp>()->Open();
    ShowPurse();
    // The tab is set silently and the page switched by hand, so the switch happens once even if
    // that tab was already on.
    tab.at(tabIndex)->SetOn(true, Notify::No);
    OnSwitchTable(tabIndex);
}

void PaymentView::OnSwitchTable(int tabIndex) {
    if (!tab.at(tabIndex)->IsOn()) {
        return;  // The tab that is being left reports too.
    }
    FirstPay->UIUpdate(tabIndex == FirstPaymentTab);
    PayPanel->UIUpdate(tabIndex == RechargeTab);
    StoPanel->UIUpdate(tabIndex == StoreTab);
    monthlyCard->UIUpdate(tabIndex == MonthlyCardTab);
    Sound::PlayEffect(ClickTabAudio);
}

void PaymentView::OnFirstPay() {
    // Here the tab does notify, and OnSwitchTable changes the page.
    tab.at(RechargeTab)->SetOn(true);
}

void PaymentView::OnClose() {
    PayPanel->OnClose();
    StoPanel->OnClose();
    Get<PopUp>()->Close();
}

void PaymentView::GetRewards(const RewardList& rewards) {
    Get<PopUp>()->AnnounceRewards(rewards, " x ");
}

void PaymentView::ShowPurse() {
    moneyText->text = std::to_string(Game::Player()->Money);
    claimDot->SetActive(MonthlyCard::HasRewards());
}
