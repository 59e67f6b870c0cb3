/*
 * Joins the two sign-in views into one dialog: Show fills both and listens for rewards, Close
 * hides both and stops listening. A newly loaded dialog is closed at once, so the caller must call
 * Show.
 */
#include "ui/features/gifts/Reward.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/entry/main/PopUp.h"
#include "ui/features/gifts/RewardViews.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(Reward, ZarnBehaviour, MonthlyRewardView, DailyRewardView, Close);

Ref<Reward> Reward::GetReward() {
    auto dialog = PrefabResource::Load<Reward>("Reward", MainUI()->dialogView);
    dialog->Close();
    return dialog;
}

void Reward::Show() {
    // Keeps a repeated Show from registering the reward handler twice.
    ClearAllListener();
    Game::Events()._GetRewards.AddListener(this, &Reward::GetRewards);
    Get<PopUp>()->Open();
    MonthlyRewardView->UIUpdate();
    DailyRewardView->UIUpdate();
}

void Reward::Close() {
    MonthlyRewardView->OnClose();
    DailyRewardView->OnClose();
    Get<PopUp>()->Close();
    ClearAllListener();
}

void Reward::GetRewards(const RewardList& rewards) {
    Get<PopUp>()->ShowRewards(rewards, true);
}
