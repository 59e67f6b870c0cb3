// Every call that the main screen makes to the windows and screens of the other folders.

#include "framework/platform/ClientApi.h"
#include "ui/entry/AnnouncementView.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/entry/login/ServerPanel.h"
#include "ui/entry/main/MainUIManager.h"
#include "ui/features/gifts/GiftBox.h"
#include "ui/features/gifts/Reward.h"
#include "ui/features/shop/PaymentView.h"
#include "ui/swords/forge/ForgeManager.h"
#include "ui/swords/pickers/ItemView.h"
#include "ui/swords/pickers/ShayiView.h"
#include "ui/toolkit/Screen.h"

// Called from OnCreated, so both pickers are there before the first frame; CloseFeatureScreen uses
// shayiView without a test.
void MainUIManager::CreatePickers() {
    itemView = ItemView::GetItemView();
    shayiView = ShayiView::GetItemView();
}

void MainUIManager::CreateSignIn() {
    reward = Reward::GetReward();
}

void MainUIManager::ShowReward() {
    // OnFirstFrame normally creates the dialog; this covers a call that finds the reference empty.
    if (!reward) {
        CreateSignIn();
    }
    reward->Show();
}

void MainUIManager::ShowPaymentView(int tabIndex) {
    // Created on first use and then kept; each call still passes on the wanted tab.
    if (!paymentView) {
        paymentView = PaymentView::GetView();
    }
    paymentView->UIUpdate(tabIndex);
}

void MainUIManager::ShowGiftBox() {
    GiftBox::GetGiftBox()->Show();
}

void MainUIManager::ShowAnnouncementView() {
    AnnouncementView::OpenAnnouncementView();
}

void MainUIManager::ListenForNetworkErrors() {
    Game::Client().NetworkError.AddListener(this, NetErrorBox::OnNetworkError, true);
    NetErrorBox::ListenForSaveErrors(this);
}

void MainUIManager::ReportSignIn() {
    // The exchange empties the server id as it is read, so one login is reported once, even if the
    // main scene starts again later. An empty id means that there is nothing to report.
    if (const std::string serverId = std::exchange(ServerPanel::AnalyticsServerId, {}); !serverId.empty()) {
        const auto player = Game::Player();
        Analytics::SignIn(serverId, player->Name.value_or(""), player->Level, ClientApi::PlatformUserID());
    }
}

Ref<Object> MainUIManager::SmithFigure() {
    const Ref<ForgeManager> forge = ForgeManager::Instance();
    // Gives null while there is no ForgeManager, so callers must test the result.
    return forge ? forge->forgeView->At("PeopleImage") : nullptr;
}
