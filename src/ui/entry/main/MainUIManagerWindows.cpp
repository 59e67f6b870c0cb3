// Every call that the main screen makes to the windows and screens of the other folders.

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

void MainUIManager::CreatePickers() {}

void MainUIManager::CreateSignIn() {}

void MainUIManager::ShowReward() {}

void MainUIManager::ShowPaymentView(int /*tabIndex*/) {}

void MainUIManager::ShowGiftBox() {}

void MainUIManager::ShowAnnouncementView() {}

void MainUIManager::ListenForNetworkErrors() {}

void MainUIManager::ReportSignIn() {}

Ref<Object> MainUIManager::SmithFigure() {
    return {};
}
