/*
 * Runs the gift window: one shared instance, loaded on first request and dropped on Close, that
 * switches between the gift list and the code entry. Rewards arrive through an event that is heard
 * only between Show and Close, and are announced in the pop-up.
 */
#include "ui/features/gifts/GiftBox.h"

#include "framework/platform/ClientApi.h"
#include "rules/records/ItemIds.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/entry/main/PopUp.h"
#include "ui/features/gifts/GiftBoxView.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(CouponView, ZarnBehaviour, input, OnClickOK);
TEMPLATE_BEHAVIOUR(GiftBox, ZarnBehaviour, tab, tabAudioSource, GiftBoxView, CouponView, ClickTab, Close);

void CouponView::OnClickOK() {
    if (input->Value().empty()) {
        MainUI()->ShowConfirm(GameText::PleaseInputCode);
        return;
    }
    // The main screen owns the call, so that a late answer is shown even if the box has been closed.
    ClientApi::Coupon(MainUI().Pointer(), input->Value(),
                      [](const std::string&, const std::string& message) { MainUI()->ShowConfirm(message); });
}

Ref<GiftBox> GiftBox::GetGiftBox() {
    if (!_instance) {
        _instance = PrefabResource::Load<GiftBox>("GiftBox", MainUI()->dialogView);
    }
    return _instance;
}

void GiftBox::Show() {
    // Show may be called on a box that is already open; without this the rewards would be
    // announced twice.
    ClearAllListener();
    Game::Events()._GetRewards.AddListener(this, &GiftBox::GetRewards);
    Get<PopUp>()->Open();
    // Set without notifying, since ShowPage is called directly below and no tab sound is wanted.
    tab.at(GiftsTab)->SetOn(true, Notify::No);
    ShowPage(GiftsTab);
}

void GiftBox::Close() {
    ClearAllListener();
    Get<PopUp>()->Close();
    // Emptied before the object is destroyed, so that the next GetGiftBox loads a new one.
    _instance = {};
    object->Destroy();
}

void GiftBox::ClickTab(int tabIndex) {
    // A toggle that has just been switched off is ignored; only the one now on changes the page.
    if (tab.at(tabIndex)->IsOn()) {
        Sound::PlayEffect(tabAudioSource);
        ShowPage(tabIndex);
    }
}

void GiftBox::ShowPage(int tabIndex) {
    if (tabIndex == CodeTab) {
        GiftBoxView->OnHide();
        CouponView->Show();
    } else {
        GiftBoxView->Show();
        CouponView->OnHide();
    }
}

void GiftBox::GetRewards(const RewardList& rewards) {
    Get<PopUp>()->AnnounceRewards(rewards, " × ");
    for (const auto& [itemId, count] : rewards) {
        if (itemId == ItemIds::Money) {
            Analytics::Reward(count, "礼盒赠送");
        }
    }
}
