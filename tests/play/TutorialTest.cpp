/*
 * Plays the tutorial and checks, step by step, which controls it leaves within the player's reach.
 * Progress is a stage kept in the preferences, so a test can set a stage, restart and see where
 * the tutorial takes up again. Talks have to be tapped through first, since the highlight that
 * follows them is what narrows Reachable() to a single control. Other tests call ShowObj on the
 * sample screen to try the highlight by itself.
 */
#include "play/SampleScreenTest.h"
#include "ui/entry/main/GetNewCard.h"

using testing::ElementsAre;

class TutorialTest : public SampleScreenTest {
protected:
    // The stage has to be written before the restart, because the main page decides on entry which
    // step to take up.
    void RestartAtStage(const char* stage) {
        GuideStates::Set(stage);
        Restart();
        Players::EnterMainPage(*this);
    }

    /// Reads the page to its end, and turns it.
    void TurnPage() {
        // The text has to be complete by the time of the tap, or the tap would complete it instead
        // of turning the page.
        Seconds(1.5);
        Tap("Talk");
    }
};

TEST_F(TutorialTest, ANewPlayerMeetsTheSmithTheSwordsAndTheLeaderAndIsSentToFight) {
    StartAsNewPlayer();
    Expect(GameText::SmithName);
    EXPECT_FALSE(IsShown("SwordImage"));
    for (size_t page = 0; page < GameText::MainTalkerContents1.size(); ++page) {
        TurnPage();
    }
    for (size_t page = 0; page < GameText::MainTalkerContents2.size(); ++page) {
        Until(GameText::MainTalkerContents2[page]);
        // The speakers alternate, the left one on even pages: on page 0 the left portrait is white
        // and the right one grey, on page 1 the other way round.
        const std::string& speaker = GameText::MainTalkerCardIds1[page];
        const auto left = At<Image>("LeftSword/bigbust_stand/Image");
        const auto right = At<Image>("RightSword/bigbust_stand/Image");
        EXPECT_EQ((page % 2 == 0 ? left : right)->sprite->path, "Portrait/" + speaker + "/bigbust_stand");
        EXPECT_EQ((page % 2 == 0 ? left : right)->color, Colors::White);
        EXPECT_EQ((page % 2 == 0 ? right : left)->color, Colors::Grey);
        TurnPage();
    }
    Until(Game::Content().RequireCardConfig(Players::Starter).Dialogue);
    EXPECT_TRUE(IsShown("SwordImage/bigbust_stand"));
    // The stage has already moved on to the fight while the starter's line is still being shown,
    // before its talk is tapped through.
    EXPECT_TRUE(GuideStates::IsAt(GuideStates::Fight));

    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("FightButton"));
    EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));
}

TEST_F(TutorialTest, EachStageIsTakenUpAgainAndAnyOtherEndsTheTutorial) {
    Players::CreateNew();
    RestartAtStage(GuideStates::Forge);
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("Forge"));

    RestartAtStage(GuideStates::Team);
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("Team"));

    // Left at the forge with the first sword collected, the player goes on to the team.
    RestartAtStage(GuideStates::Forge1);
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("Team"));
    EXPECT_EQ(Preferences::GetString(PrefKeys::GuideStates), GuideStates::Team);

    // This stage has no step to take up again, so the tutorial ends: the saved stage becomes End
    // and the first login counts as done. The gem step is separate and stays open, with nothing
    // yet stored for it.
    RestartAtStage(GuideStates::Team2);
    EXPECT_FALSE(IsShown("NewbieGuide/Bg"));
    EXPECT_EQ(Preferences::GetString(PrefKeys::GuideStates), GuideStates::End);
    const NEWBIEGUIDE_NAME flags = Saved<NEWBIEGUIDE_DATA>().NewBieGuide;
    EXPECT_EQ(flags.IsFirstLogin, "isfalse");
    EXPECT_EQ(flags.IsFirstGem, "istrue");
    EXPECT_EQ(SelfPlayerPrefs::GetString("isfirstgem"), std::nullopt);
}

TEST_F(TutorialTest, TheGemStepUnfoldsTheButtonsThatItPointsAt) {
    StartAsVeteran();
    // Folds the buttons away first, so that Team can only be reached if the gem step unfolds them
    // again.
    Tap("FoldLB");
    OpenSample();
    // Set while another screen is open; the step is taken up on the return to the main page.
    SelfPlayerPrefs::SetString(SelfPlayerPrefs::IsFirstGem, SelfPlayerPrefs::SecondStep);
    GoBack();
    Seconds(0.5);
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("Team"));
}

TEST_F(TutorialTest, AHighlightFollowsItsControlAndEndsWithItsClick) {
    StartAsVeteran();
    OpenSample();
    SlideToSecond();
    // Asked for before the switch to the second page has ended, so the arrow must end where the
    // button comes to rest, not where it was at the call.
    Guide()->ShowObj(At("Far"), true);
    int clicks = 0;
    At<Button>("Far")->onClick.Add(MainUI().Pointer(), [&] { ++clicks; });
    WaitForSwitch();
    EXPECT_THAT(Reachable(), ElementsAre("Far"));
    EXPECT_EQ(At("NewbieGuide/Arrow")->WorldPosition().x, 300);

    Tap("Far");
    EXPECT_EQ(clicks, 1);
    // The click takes the arrow away but does not free the screen: nothing can be reached until
    // something else continues or ends the step.
    EXPECT_THAT(Reachable(), ElementsAre());
    EXPECT_FALSE(IsShown("NewbieGuide/Arrow"));
}

TEST_F(TutorialTest, AHighlightedRowDoesNotScrollAndAnUnusableOneFreesThePlayer) {
    StartAsVeteran();
    OpenSample();
    Guide()->ShowObj(At("Row2"), true);
    // Remembered before the drag, which would move an ordinary list by up to 280 units.
    const Vec2 place = At("Row2")->WorldPosition();
    Drag({1300, 580}, {1300, 300});
    EXPECT_EQ(At("Row2")->WorldPosition(), place);

    // A highlighted control that can no longer be clicked would leave the player stuck, so the
    // block is lifted within a frame.
    At("Row2")->SetActive(false);
    Frames();
    EXPECT_TRUE(CanReach("Go"));
}

TEST_F(TutorialTest, ReturningToTheMainPageTakesBackgroundAndArrowAway) {
    StartAsVeteran();
    OpenSample();
    Guide()->ShowObj(At("Go"), true);
    MainUI()->ReturnMain();
    // Fails if either of the two is still shown.
    EXPECT_FALSE(IsShown("NewbieGuide/Bg") || IsShown("NewbieGuide/Arrow"));
}

TEST_F(TutorialTest, TheFirstRevealLeadsOutOfTheForgeToTheTeamStep) {
    StartAsVeteran();
    OpenSample();
    Rewind(SelfPlayerPrefs::IsFirstLogin);
    GuideStates::Set(GuideStates::Forge1);
    // Closing the reveal is what starts the next step: first only the way back out of the screen
    // is open, then only Team on the main page.
    PrefabResource::Load<GetNewCard>("GetNewCardPanle", At("Sample"))->Close(true);
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("BackButton"));

    GoBack();
    TapThroughTalks();
    EXPECT_THAT(Reachable(), ElementsAre("Team"));
    EXPECT_EQ(MainUI()->backBtn->sortingOrder, 30);
}
