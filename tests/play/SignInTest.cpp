/*
 * Plays the daily sign-in dialog through its controls and compares what it shows with the saved
 * records. The clock and the stored run are set before the dialog opens, since today's cell, the
 * running days and the next prize tier follow from them. A press that pays out is followed until
 * the rewards panel is gone, so that later checks meet the dialog itself.
 */
#include "play/ScreenTest.h"
#include "rules/livedata/GameTime.h"

namespace {

using GameTime::Day;

class SignIn : public ScreenTest {
protected:
    void ReopenAt(uint64_t stamp) {
        Press("Reward/Window/Close");
        SetClock(stamp);
        Press("RT_Buttons/SignIn");
    }
    void PressAndCollect(std::string_view path) {
        Press(path);
        Press("GetAwardsPanel/OKButton");
        RunUntil([] { return !IsShown("GetAwardsPanel"); }, "the end of the rewards");
    }
    /// A veteran who has signed in on each of the last days up to today, 15 January.
    void StartWithRun(uint16_t daysRunning, uint16_t claimed) {
        StartAsVeteran({.money = 0}, [=](LiveDataServer& records) {
            records.dailyReward()->DayCount = daysRunning;
            records.dailyReward()->RewardCount = claimed;
        });
        Press("RT_Buttons/SignIn");
    }
};

TEST_F(SignIn, TheRunAndTheCalendarStartAgainWithTheMonth) {
    const uint64_t january30 = StartStamp + 15 * Day;
    SetClock(january30);
    StartAsVeteran({.money = 0, .signedInToday = false});
    // No button was pressed to get here: with today's sign-in outstanding, the dialog is already
    // open.
    Press("Day29");
    Press("Day31");
    EXPECT_EQ(Saved<DAILY_REWARD_DATA>().MonthFlags, 0U) << "only today's cell signs in";
    EXPECT_NE(At<Image>("Day29/Icon")->color, Colors::White);
    EXPECT_TRUE(IsShown("Day30/Beckon"));
    PressAndCollect("Day30");
    EXPECT_TRUE(IsShown("Day30/Signed") && IsShown("SignedIn"));
    EXPECT_FALSE(IsShown("Day30/Beckon") || CanReach("Running/Claim"));
    Press("Day30");
    EXPECT_FALSE(IsShown("GetAwardsPanel"));

    ReopenAt(january30 + Day);
    PressAndCollect("SignToday");
    EXPECT_EQ(TextAt("Running/Count"), "2");
    PressAndCollect("Running/Claim");
    EXPECT_TRUE(IsShown("Tier7"));
    // Bit n stands for day n + 1, so days 30 and 31 set bits 29 and 30.
    EXPECT_EQ(Saved<DAILY_REWARD_DATA>().MonthFlags, 3U << 29);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 50U);

    // The month ends under the open dialog.
    SetClock(january30 + 2 * Day);
    // The cell still belongs to January, but the press signs in 1 February, which restarts both
    // flags and run at 1.
    PressAndCollect("Day31");
    EXPECT_TRUE(IsShown("Day1/Signed") && IsShown("Day29") && IsShown("Tier2"));
    EXPECT_FALSE(IsShown("Day30"));
    EXPECT_EQ(Saved<DAILY_REWARD_DATA>().MonthFlags, 1U);
    EXPECT_EQ(Saved<DAILY_REWARD_DATA>().DayCount, 1);
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 80U);

    ReopenAt(january30 + 4 * Day);
    EXPECT_EQ(TextAt("Running/Count"), "0") << "a day was missed";
}

TEST_F(SignIn, OneClaimTakesEveryTierReached) {
    // The second number is the day mark of the last claimed tier, not a count of claims: 2 leaves
    // tier 7 next.
    StartWithRun(15, 2);
    EXPECT_TRUE(IsShown("Tier7") && IsShown("Prize1/Claimable"));
    PressAndCollect("Running/Claim");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 120U + 200U);
    EXPECT_TRUE(IsShown("Tier28"));
    EXPECT_FALSE(IsShown("Tier7") || IsShown("Prize1/Claimable") || CanReach("Running/Claim"));
}

TEST_F(SignIn, AShorterTierLeavesNoCellBehind) {
    StartWithRun(2, 2);
    EXPECT_TRUE(IsShown("Prize3"));
    // The edit reaches the open dialog, which must hide the cell that the longer tier had filled.
    Players::Edit([](LiveDataServer& records) { records.dailyReward()->RewardCount = 0; });
    EXPECT_TRUE(IsShown("Prize2"));
    EXPECT_FALSE(IsShown("Prize3"));
}

}  // namespace
