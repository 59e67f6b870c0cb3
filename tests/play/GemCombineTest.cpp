/*
 * Plays the gem screen through its controls and compares the stacks saved afterwards. Each test
 * seeds a veteran with gem stacks by item id, then questions the sorter directly, combines with or
 * without auto-selection, or follows the tutorial. The tutorial's progress lives in a preference
 * flag, which is rewound before the screen is entered and read back to tell how far it got.
 */
#include "play/ScreenTest.h"
#include "ui/swords/gems/GemSorter.h"

using testing::ElementsAre;

namespace {

/// Item ids to counts. Ids 2001 to 2006 are the fragment and the five levels of the first type, 2011 on of the second.
using Stacks = std::map<uint32_t, uint32_t>;

constexpr uint32_t StartingGem = 2001;

class GemCombineTest : public ScreenTest {
protected:
    void StartWith(const Stacks& stacks, bool signedInToday = true) {
        StartAsVeteran({.gems = 0, .signedInToday = signedInToday}, [&](LiveDataServer& records) {
            // The veteran's own stack of 2001 is emptied first, so that a count given for 2001 is
            // the whole of it.
            records.GetGemData(StartingGem)->Count = 0;
            for (const auto& [itemId, count] : stacks) {
                records.AddGem(itemId, count);
            }
        });
    }

    void Pick(std::string_view row) {
        Press(row);
        Press("OkBtn");
    }

    Stacks SavedStacks() const {
        Stacks stacks;
        for (const GEM_DATA& stack : AllSaved<GEM_DATA>()) {
            stacks[stack.ItemId] = stack.Count;
        }
        return stacks;
    }

    void OpenPickerInTutorial() {
        Rewind(SelfPlayerPrefs::IsFirstGem);
        Enter("GemCombine");
        TapThroughTalks();
        EXPECT_FALSE(CanReach("AutoSelectBtn"));
        Press("Left/RefinerySlot");
        TapThroughTalks();
    }
};

TEST_F(GemCombineTest, TheSorterFiltersAndOrdersThreeWays) {
    StartWith({{2001, 9}, {2003, 1}, {2012, 4}, {2013, 2}, {2002, 5}});
    // Five of 2002 become one 2003, so from here on 2002 is an emptied stack and 2003 holds 2. The
    // orders below depend on both.
    Game::Server().RubyCombine(Game::Data().GetGemData(2002)->Uuid);
    const auto ids = [](int countLimit, int levelLimit, size_t tab) {
        const PickerTabs tabs = GemSorter::GetItemValues(countLimit, levelLimit);
        std::vector<uint32_t> result;
        for (const Guid uuid : tabs.at(tab).second) {
            result.push_back(Game::Data().GetGemData(uuid)->ItemId);
        }
        return result;
    };
    // Falling level, then falling id. The emptied 2002 is still listed.
    EXPECT_THAT(ids(-1, 0, 0), ElementsAre(2013, 2003, 2012, 2002, 2001));
    // Both limits are inclusive: level 1 keeps 2012 and drops the fragment 2001, and count 1 drops
    // the emptied 2002.
    EXPECT_THAT(ids(1, 1, 1), ElementsAre(2013, 2012, 2003));
    // Falling count, 9, 4, 2, 2 and 0, with the tie going to the higher id.
    EXPECT_THAT(ids(0, 0, 2), ElementsAre(2001, 2012, 2013, 2003, 2002));
}

TEST_F(GemCombineTest, AutoSelectionCombinesTheLowestFullStackOnce) {
    StartWith({{2001, 4}, {2003, 20}, {2012, 12}});
    Enter("GemCombine");
    // Four fragments are too few and 2003 is of a higher level, so 2012 is chosen. At five apiece,
    // its 12 make two of 2013 and leave 2.
    Press("AutoSelectBtn");
    EXPECT_EQ(TextAt("Left/Name"), "碧髓");
    EXPECT_EQ(TextAt("Right/Facts/Count"), "2");

    Press("CombineBtn");
    EXPECT_FALSE(CanReach("CombineBtn"));
    EXPECT_EQ(SavedStacks(), (Stacks{{2001, 4}, {2003, 20}, {2012, 2}, {2013, 2}}));
    Until(GameText::GetNewGem);
    // The 2 left of 2012 cannot fill another combining, which the screen says without a further
    // press.
    Until(GameText::insufficientGem);
    EXPECT_EQ(TextAt("Left/Facts/Count"), "2");
    EXPECT_EQ(TextAt("Right/Facts/Count"), "0");
}

TEST_F(GemCombineTest, TopGemsAndShortStacksAreRefused) {
    StartWith({{2006, 9}, {2001, 4}});
    Enter("GemCombine");
    Press("AutoSelectBtn");
    EXPECT_EQ(Question(), GameText::noneSuitableGem);
    Confirm();

    Press("Left/RefinerySlot");
    Pick("Rows/0");
    Until(GameText::GemIsTopLevel);
    Pick("Rows/1");
    Until(GameText::insufficientGem);
    Press("ItemView/Close");
    Press("CombineBtn");
    Until(GameText::noneSuitableGem);
    EXPECT_EQ(TextAt("Left/Name"), "未添加");
}

TEST_F(GemCombineTest, TheTutorialLeadsThroughACombiningAndBack) {
    Stacks stacks{{2004, 6}};
    for (uint32_t type = 2000; type <= 2050; type += 10) {
        stacks.insert({{type + 1, 1}, {type + 2, 1}, {type + 3, 1}});
    }
    StartWith(stacks);
    OpenPickerInTutorial();
    EXPECT_FALSE(CanReach("Rows/1"));
    // The wheel turns over a list of 19 stacks, and row 0 must still be there to press afterwards.
    Wheel(Survey::Controls("Rows/0").at(0).position, -9);
    Seconds(0.5);
    for (const auto* control : {"Rows/0", "OkBtn", "CombineBtn"}) {
        Press(control);
        TapThroughTalks();
    }
    EXPECT_EQ(SavedStacks().at(2005), 1);
    EXPECT_TRUE(SelfPlayerPrefs::IsAtSecondStep(SelfPlayerPrefs::IsFirstGem));
    GoBack();
    Until(GameText::GemCombineTalkerContents6.front());
}

TEST_F(GemCombineTest, TheSignInWaitsUntilTheTutorialIsOver) {
    StartWith({{2004, 6}}, false);
    Press("Reward/Window/Close");
    OpenPickerInTutorial();
    for (const auto* control : {"Rows/0", "OkBtn", "CombineBtn"}) {
        Press(control);
        TapThroughTalks();
    }
    GoBack();
    Until(GameText::GemCombineTalkerContents6.front());
    TapThroughTalks();
    EXPECT_FALSE(IsShown("Reward"));
    Enter("LB_Buttons/Team");
    TapThroughTalks();
    EXPECT_FALSE(IsShown("Reward"));
    EXPECT_TRUE(CanReach("Slot0/SlotInfo/DetailBtn"));

    // Once the tutorial is over, the main page offers the sign-in again.
    Guide()->End();
    SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::Done);
    GoBack();
    Wait("Reward/Window/Close");
}

class GemTutorialWithoutGemTest : public GemCombineTest, public testing::WithParamInterface<Stacks> {};

TEST_P(GemTutorialWithoutGemTest, Ends) {
    // With no gems, five fragments or only top gems there is nothing to combine, so the tutorial
    // must be done once the picker has opened, and must leave the way out free.
    StartWith(GetParam());
    OpenPickerInTutorial();
    EXPECT_EQ(SelfPlayerPrefs::GetString(SelfPlayerPrefs::IsFirstGem), SelfPlayerPrefs::Done);
    Press("ItemView/Close");
    GoBack();
}

INSTANTIATE_TEST_SUITE_P(EmptyShortOrTop, GemTutorialWithoutGemTest,
                         testing::Values(Stacks{}, Stacks{{2001, 5}}, Stacks{{2006, 9}}));

}  // namespace
