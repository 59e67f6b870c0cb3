#pragma once

#include "rules/records/FeatureConfigs.h"
#include "ui/toolkit/ZarnBehaviour.h"

/// A cell of the sign-in dialog: a day of the calendar, or one reward for days running.
class RewardItem : public Behaviour {
public:
    /// A reward of item 0 leaves the cell bare.
    void UIUpdate(const DAILY_REWARD_CONFIG& reward, bool showParticle, Callback clickFun);

private:
    friend Engine::TemplateAccess<RewardItem>;

    enum Effect { TodayEffect, ClaimableEffect };

    void ShowRunningDays(bool claimable);
    void ShowDayOfMonth(uint16_t day, bool showParticle);
    void OnClick();

    Ref<Image> bgImage;
    Ref<Image> giftImage;
    /// Today's frame.
    Ref<Object> highlight;
    /// The mark of a day that was signed.
    Ref<Object> select;
    Ref<Text> countText;
    /// Its parent is its backdrop.
    Ref<Text> dayText;
    std::vector<Ref<Object>> particles;
    Callback ClickAction;
};
