/*
 * Drives the book of swords and stories through its screens in a veteran's game: what it lists and
 * opens, how far its lists scroll, where its panels rest, and how its tutorial and replayed
 * dialogues run. Each test starts a game of its own, enters the book and finds things by their
 * object paths.
 */
#include "play/ScreenTest.h"

namespace {

class Book : public ScreenTest {
protected:
    static int Listed() {
        return static_cast<int>(std::ranges::count_if(At("Swords/Entries")->Children(),
                                                      [](const auto& entry) { return entry->ActiveSelf(); }));
    }
};

TEST_F(Book, ListsWhatWasEverObtainedAndOpensNothingElse) {
    StartAsVeteran({.swords = 3, .teamSize = 1},
                   [](LiveDataServer& records) { records.GetIlluCardData(10005)->IsGot = true; });
    Enter("LB_Buttons/Illustration");
    // Three swords held and the record marked as got make four; 10003 is not among them.
    EXPECT_EQ(TextAt("Title/Count"), "4");
    EXPECT_EQ(Listed(), Game::Content().GetByType<CARD_CONFIG>().ToVector().size());
    Tap("Entries/10003");
    EXPECT_TRUE(IsShown("10003/BlackSword"));
    EXPECT_FALSE(IsShown("Illustration/Page"));

    // The list starts with every sword of the content, and this tap narrows it to the four.
    Tap("ShowAll");
    Frames();
    EXPECT_EQ(Listed(), 4);
    Enter("Entries/10005");
    EXPECT_EQ(TextAt("Story/Name"), Game::Content().RequireCardConfig(10005).Name);
}

TEST_F(Book, TheWheelRunsThroughBothListsToTheirEnds) {
    constexpr float Notches = 100;
    StartAsVeteran();
    Enter("LB_Buttons/Illustration");
    for (const char* entries : {"Swords/Entries", "Stories/Entries"}) {
        const std::string last = At(entries)->Children().back()->Path();
        EXPECT_FALSE(CanReach(last)) << entries;
        Wheel({960, 600}, -Notches);
        Seconds(2);
        EXPECT_TRUE(CanReach(last)) << entries;
        Wheel({960, 600}, Notches);
        Seconds(2);
        EXPECT_FALSE(CanReach(last)) << entries;
        // Brings up the stories for the second pass.
        Tap("MemoryTab");
        Frames();
    }
}

TEST_F(Book, ThePanelsComeHomeAfterTheFullViewAndAtEveryOpening) {
    StartAsVeteran();
    Enter("LB_Buttons/Illustration");
    Enter("Entries/10001");
    // Read at the first opening, and compared after the panel has been away and another sword is
    // opened.
    const Vec2 home = At("Page/Story")->WorldPosition();
    Tap("SwordSel/Portrait");
    Seconds(1);
    EXPECT_FALSE(CanReach("Story/Voice"));
    EXPECT_FALSE(CanReach("MainUI/BackButton"));
    Press("Full/Back");
    GoBack();
    Enter("Entries/10002");
    Seconds(1);
    EXPECT_EQ(At("Page/Story")->WorldPosition(), home);
}

TEST_F(Book, TheTutorialLeadsToTheMemoriesOfWhichOnlyASeenOnePlays) {
    StartAsVeteran({.dialoguesSeen = false}, [](LiveDataServer& records) { records.dialogueData()->Dialogues = {1}; });
    Rewind(SelfPlayerPrefs::IsFirstIllustration);
    Enter("LB_Buttons/Illustration");
    TapThroughTalks();
    Press("MemoryTab");
    TapThroughTalks();
    EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstIllustration, SelfPlayerPrefs::Done);

    // Dialogue 1 alone is recorded as seen, so the second entry stays out of reach.
    EXPECT_FALSE(CanReach("Stories/Entries/2"));
    Press("Stories/Entries/1");
    for (const DIALOGUE_ITEM_CONFIG* line : *Game::Content().GetDialogueContent(1)) {
        // Waiting for the text before each press proves that every line is shown in turn.
        Until(line->MessageText);
        Press("IlluMemory/Talk");
    }
    Wait("MemoryTab");
    EXPECT_TRUE(CanReach("MainUI/BackButton"));
}

}  // namespace
