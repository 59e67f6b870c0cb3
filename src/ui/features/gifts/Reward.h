#pragma once

#include "rules/records/Values.h"
#include "ui/toolkit/DialogView.h"

class DailyRewardView;
class MonthlyRewardView;

/// The sign-in dialog: the month's calendar beside the rewards for days running.
class Reward : public DialogView {
public:
    /// A new one, closed.
    static Ref<Reward> GetReward();

    void Show();
    void Close() override;

private:
    friend Engine::TemplateAccess<Reward>;

    void GetRewards(const RewardList& rewards);

    Ref<::MonthlyRewardView> MonthlyRewardView;
    Ref<::DailyRewardView> DailyRewardView;
};
