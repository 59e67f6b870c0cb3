#pragma once

#include "play/ScreenTest.h"

/// The steps that the tests of the team screen and of its sword card share.
class TeamScreenTest : public ScreenTest {
protected:
    static constexpr uint32_t Purse = 1000;

    void OpenTeams(const Veteran& veteran, const std::function<void(LiveDataServer&)>& change = {}) {
        StartAsVeteran(veteran, change);
        Enter("LB_Buttons/Team");
    }

    void PickerOk() { Press("Bottom/OkBtn"); }

    /// Confirms the question, and expects it to have named what it cost.
    void ConfirmAndPay(uint32_t price) {
        const uint32_t before = Game::Player()->Money;
        EXPECT_THAT(Question(), testing::HasSubstr(fmt::format("花费{}符", price)));
        Confirm();
        EXPECT_EQ(before - Saved<AVATAR_DATA>().Money, price);
    }

    void Dismiss(std::string_view notice) {
        EXPECT_EQ(Question(), notice);
        EXPECT_FALSE(IsShown("ConfirmPanel/Cancel"));
        Confirm();
    }

    /// Reads each talk, and taps the one control that the tutorial then leaves in reach.
    void FollowGuide(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            TapThroughTalks();
            const std::vector<Survey::Control> inReach = Survey::Controls();
            ASSERT_EQ(inReach.size(), 1) << control;
            EXPECT_THAT(inReach[0].path, testing::HasSubstr(control));
            Tap(inReach[0].position);
            WaitForSwitch();
        }
    }

    CARD_DATA SavedSword(uint32_t itemId = Players::Starter) const {
        const std::vector<CARD_DATA> swords = AllSaved<CARD_DATA>();
        return swords.at(static_cast<size_t>(std::ranges::find(swords, itemId, &CARD_DATA::ItemId) - swords.begin()));
    }
};
