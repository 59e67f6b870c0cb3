/*
 * Fills the two halves of the sign-in dialog from the check-in records and the reward
 * configuration. Both refill themselves whenever the daily reward record changes, so a button only
 * sends a request through CheckIn and the new state appears with the update. The calendar shows
 * one cell for each day of the month; the other half shows the rewards of one tier at a time.
 */
#include "ui/features/gifts/RewardViews.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/features/gifts/RewardItem.h"
#include "ui/toolkit/Rows.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(MonthlyRewardView, ZarnBehaviour, itemPrefab, scrollRect, signedInBtn, signInBtn, monthText, SignIn);
TEMPLATE_BEHAVIOUR(DailyRewardView, ZarnBehaviour, itemPrefab, scrollRect, getRewardsBtn, dayCountText, days,
                   GetRewards);

namespace {

// Must stay in ascending order for the search in NextTier, and match the headings in `days` one to
// one.
constexpr std::array<uint16_t, 4> Tiers = {2, 7, 14, 28};

DAILY_REWARD_CONFIG RewardOfDay(uint16_t day) {
    const auto* rewards = Game::Content().GetDialyReward(DAILY_REWARD_CONFIG::DayOfMonthTag, day);
    if (rewards && !rewards->empty()) {
        return *rewards->front();
    }
    // A day without a configured reward still gets its tag and index, which RewardItem needs to
    // draw it as a calendar day.
    DAILY_REWARD_CONFIG nothing;
    nothing.Tag = DAILY_REWARD_CONFIG::DayOfMonthTag;
    nothing.Index = day;
    return nothing;
}

const auto* RewardsForDaysRunning(int days) {
    return Game::Content().GetDialyReward(DAILY_REWARD_CONFIG::RunningDaysTag, static_cast<uint16_t>(days));
}

// Looks for a configured reward among the days not yet claimed. With 2 claimed and 8 running it
// tries 3 to 8, so a reward at 7 is found; with claimed equal to running there is nothing to try.
bool IsClaimable(int claimed, int daysRunning) {
    for (int days = claimed + 1; days <= daysRunning; ++days) {
        if (RewardsForDaysRunning(days)) {
            return true;
        }
    }
    return false;
}

/// The first tier that has not been claimed, or else the last.
uint16_t NextTier(uint16_t claimed) {
    // The search is for a tier strictly greater than `claimed`: 0 gives 2, 7 gives 14, and 28
    // finds none and stays at 28.
    const auto next = std::ranges::upper_bound(Tiers, claimed);
    return next == Tiers.end() ? Tiers.back() : *next;
}

}  // namespace

void RewardView::OnFirstFrame() {
    Game::OnUpdate<DAILY_REWARD_DATA>(this, &RewardView::UIUpdate);
}

void RewardView::OnClose() {
    SetActive(false);
    DestroyRows(rewardItems, scrollRect);
}

void RewardView::CheckIn(uint16_t day) {
    Game::Server().CheckIn(day);
    MainUI()->BeginWaitSendMessage();
}

void MonthlyRewardView::UIUpdate() {
    SetActive(true);
    const Zarn::DateTime now = LiveDataCommon::FromTimestamp(Game::Now());
    const bool isSigned = Game::Data().IsMonthCheckin(Game::Now(), static_cast<uint16_t>(now.Day()));
    signedInBtn->SetActive(isSigned);
    signInBtn->SetActive(!isSigned);
    monthText->text = fmt::format("{}月签到", now.Month());

    const int dayCount = Zarn::DateTime::DaysInMonth(now.Year(), now.Month());
    ShowRows(rewardItems, dayCount, itemPrefab, scrollRect);
    const Callback signIn = [this] { SignIn(); };
    for (uint16_t day = 1; day <= dayCount; ++day) {
        // Days count from 1 and cells from 0. Only today's cell gets the sign-in action; the
        // others receive an empty callback.
        rewardItems[day - 1]->UIUpdate(RewardOfDay(day), true, day == now.Day() ? signIn : Callback());
    }
}

void MonthlyRewardView::SignIn() {
    CheckIn(0);
}

void DailyRewardView::UIUpdate() {
    SetActive(true);
    const uint16_t daysRunning = Game::Data().GetDailyCheckinTimes(Game::Now());
    // Used as a number of days, on the same scale as daysRunning and the tiers, not as a count of
    // claims.
    const uint16_t claimed = Require(Game::Data().dailyReward()).RewardCount;
    const bool claimable = IsClaimable(claimed, daysRunning);
    dayCountText->text = std::to_string(daysRunning);
    getRewardsBtn->interactable = claimable;

    const uint16_t tier = NextTier(claimed);
    for (size_t i = 0; i < Tiers.size(); ++i) {
        days.at(i)->SetActive(Tiers[i] == tier);
    }
    const auto* rewards = RewardsForDaysRunning(tier);
    const size_t count = rewards ? rewards->size() : 0;
    ShowRows(rewardItems, count, itemPrefab, scrollRect);
    for (size_t i = 0; i < count; ++i) {
        // These cells cannot be clicked; claiming goes through the button, and they merely share
        // its claimable state.
        rewardItems[i]->UIUpdate(*(*rewards)[i], claimable, {});
    }
}

void DailyRewardView::GetRewards() {
    // Sends the days running rather than the tier on show, so one request covers what has been
    // earned so far.
    CheckIn(Game::Data().GetDailyCheckinTimes(Game::Now()));
}
