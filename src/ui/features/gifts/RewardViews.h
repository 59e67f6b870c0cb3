#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

class RewardItem;

/// One half of the sign-in dialog: a grid of cells that follows the sign-in record.
class RewardView : public ZarnBehaviour {
public:
    /// Shows the view, and fills it.
    virtual void UIUpdate() = 0;
    void OnClose();

protected:
    /// Day 0 signs in; any other claims the rewards for up to that many days running.
    static void CheckIn(uint16_t day);

    Ref<RewardItem> itemPrefab;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<RewardItem>> rewardItems;

private:
    void OnFirstFrame() override;
};

/// The calendar. The whole month is in view at once.
class MonthlyRewardView : public RewardView {
public:
    void UIUpdate() override;

private:
    friend Engine::TemplateAccess<MonthlyRewardView>;

    void SignIn();

    /// One or the other is shown, as today is signed or not.
    Ref<Object> signedInBtn;
    Ref<Object> signInBtn;
    Ref<Text> monthText;
};

/// The next rewards for signing in on several days running.
class DailyRewardView : public RewardView {
public:
    void UIUpdate() override;

private:
    friend Engine::TemplateAccess<DailyRewardView>;

    void GetRewards();

    Ref<Button> getRewardsBtn;
    Ref<Text> dayCountText;
    /// The heading of each tier.
    std::vector<Ref<Object>> days;
};
