/*
 * Plays the expedition screens from the list through the panel to the rewards, and then the
 * tutorial laid over them. Begin and BeginWithTeamOut prepare the saved records, OpenList and Open
 * lead to the panel, and the tests then move the clock or edit the records to make a journey
 * advance, end or vanish under the player's hands. The tutorial helpers build on one another: up
 * to the departure, up to the quick march, and from there to the end. Its progress is kept in a
 * saved flag, which the tests rewind or set before they open the list.
 */
#include "play/ScreenTest.h"
#include "ui/toolkit/widgets/TeamPages.h"

namespace {

constexpr auto TutorialFlag = SelfPlayerPrefs::IsFirstExpedition;
/// The first expedition: ten minutes over three stretches, with boxes on nodes 1 and 3.
constexpr uint64_t Duration = 600;

class ExpeditionTest : public ScreenTest {
protected:
    /// Four teams: five swords, one sword, one sword but no captain, and nobody.
    void Begin(const Veteran& veteran = {}, const std::function<void(LiveDataServer&)>& change = {}) {
        // Position 0 is the captain's: the third team has its sword at position 1 and so lacks
        // one. `change` runs last and may overwrite what is set up here.
        StartAsVeteran(veteran, [&](LiveDataServer& records) {
            records.avatarData()->MaxTeam = 4;
            records.GetTeam(1)[0] = records.GetCardData(10006U)->Uuid;
            records.GetTeam(2)[1] = records.GetCardData(10007U)->Uuid;
            if (change) {
                change(records);
            }
        });
    }
    void BeginWithTeamOut(size_t team, EXPEDITION_DATA_ITEM item, const Veteran& veteran = {}) {
        // Writes the record directly, past the checks of a real departure. Teams count from 0
        // here, while the screen's texts count from 1.
        Begin(veteran, [&](LiveDataServer& records) { records.expeditionData()->Items[team] = item; });
    }
    // A start in the past gives a team already under way: 250 seconds ago leaves 350 of the 600.
    static EXPEDITION_DATA_ITEM SetOutAt(uint64_t start) { return {1, 3, start, start + Duration}; }

    void OpenList() { Enter("LB_Buttons/ExpeditionBtn"); }
    void Open(int place = 0) {
        Press(fmt::format("MapPanel0/PanelButton{}", place));
        Frames();
    }
    void NextTeam() {
        Press("LeftButton");
        // Waits for the slide to end, so that the next press or check meets a page at rest.
        RunUntil([] { return !At<TeamPages>("TeamPanel")->IsSliding(); });
    }
    void Talks() {
        // The frames come first to let a talk that is just due appear before it is looked for.
        Frames();
        TapThroughTalks();
    }

    // An empty string stands for no hint, so a test can compare the text without asking first
    // whether it is shown.
    static std::string Hint() { return IsShown("TiShiImage") ? TextAt("TiShiImage/Text") : ""; }
    static std::string TimeAndProgress() { return TextAt("ChuZhengTime/TimeText") + " " + TextAt("JinDuText"); }
    static bool RestsOnTeam(int team) {
        const Ref<Object> page = At(fmt::format("Pages/Team{}", team));
        // A page is chosen when it lies where the list itself lies; the tolerance of 1 absorbs
        // rounding left by the slide.
        return std::abs(page->WorldPosition().x - At("TeamList")->WorldPosition().x) < 1;
    }
    EXPEDITION_DATA_ITEM SavedItem(size_t team) const { return Saved<EXPEDITION_DATA>().Items.at(team); }

    void ExpectTutorialOver() {
        // Three signs together: the step is saved as done, the tutorial's cover is gone, and the
        // map list, locked while the tutorial runs, can be scrolled again.
        EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstExpedition, SelfPlayerPrefs::Done);
        EXPECT_FALSE(IsShown("NewbieGuide/Bg"));
        EXPECT_TRUE(At<ScrollView>("MapSelectPanel")->interactable);
    }
    void ReadTutorialUpToDeparture() {
        // Must come before the list is opened, so that the list finds the tutorial still to be
        // done.
        Rewind(TutorialFlag);
        OpenList();
        Talks();
        EXPECT_FALSE(At<ScrollView>("MapSelectPanel")->interactable);
        Open();
        Talks();
    }
    /// As a player who cannot see the screen: a tap on the talk each second, as long as there is one.
    void TapTalksEverySecond() {
        while (CanReach("Talk")) {
            Tap("Talk");
            Seconds(1);
        }
    }
    void ReadTutorialUpToQuickMarch() {
        ReadTutorialUpToDeparture();
        Tap("FightButton");
        // Gives the team time to leave; the button for the quick march is there only afterwards.
        Seconds(2);
        Talks();
        Tap("QuickFightButton");
    }
    /// From the question about the quick march: hurried, collected, and shown the next expedition.
    void FollowTutorialFromQuickMarch() {
        Talks();
        Tap("ConfirmPanel/Confirm");
        // Both steps have the same form: a talk appears, is read to its end, and frees the one
        // button it speaks of.
        for (const auto* step : {"EndExpedButton", "OKButton"}) {
            Wait("Talk");
            Talks();
            Tap(step);
        }
        // Waits for this very text, since the last talk begins only after the rewards have closed.
        Until(GameText::ExpetionTalkerContents11.front());
        Talks();
        ExpectTutorialOver();
    }
};

TEST_F(ExpeditionTest, ATeamIsSentFollowedAndCollected) {
    Begin();
    OpenList();
    // The second expedition is closed until the first has been collected; the end of the test
    // opens it.
    EXPECT_FALSE(CanReach("MapPanel0/PanelButton1"));
    Open();
    EXPECT_EQ(TimeAndProgress(), "00:10:00 0");
    Tap("FightButton");
    Wait("QuickFightButton");
    const EXPEDITION_DATA_ITEM sent = SavedItem(0);
    EXPECT_EQ(sent.ExpedID, 1);

    // Half of 600 seconds leaves 00:05:00. Half of three stretches is 1.5, so the flag stands
    // midway along the second one, between Point14 and Point15. The box on node 1 has been passed,
    // the one on node 3 has not.
    SetClock(sent.StartTime + Duration / 2);
    Frames(3);
    EXPECT_EQ(TimeAndProgress(), "00:05:00 50%");
    EXPECT_EQ(At("Points/Flag")->anchoredPosition,
              Lerp(At("Point14")->anchoredPosition, At("Point15")->anchoredPosition, 0.5f));
    EXPECT_TRUE(IsShown("Point14/checkpoint_box/box1"));
    EXPECT_FALSE(IsShown("Point16/checkpoint_box/box1"));

    Tap("ReturnButton");
    Frames();
    EXPECT_TRUE(CanReach("MainUI/BackButton"));
    EXPECT_EQ(TextAt("MapPanel0/PanelButton0/TimeText"), "00:05:00");
    // Past the end, the list shows a mark in place of the time left.
    SetClock(sent.EndTime + 1);
    Frames();
    EXPECT_TRUE(IsShown("MapPanel0/PanelButton0/Dian"));
    EXPECT_FALSE(IsShown("MapPanel0/PanelButton0/TimeText"));

    Open();
    EXPECT_EQ(TimeAndProgress(), "00:00:00 100%");
    EXPECT_EQ(Hint(), "本次远征已结束！");
    // The end of the journey by itself changes no money; the rewards are handed over by the button
    // below.
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 10'000);
    Press("EndExpedButton");
    Press("OKButton");
    EXPECT_EQ(SavedItem(0).ExpedID, 0);
    EXPECT_GE(Saved<AVATAR_DATA>().CurRes.R1, 5'120);
    EXPECT_FALSE(IsShown("MapPanel0/PanelButton0/Dian"));
    Open(1);
    Expect("赤堇寻锡");
}

TEST_F(ExpeditionTest, TheTeamAndTheLootStandInOneColumnWithNoGapBetween) {
    Begin();
    OpenList();
    Open();
    Seconds(1);
    // The first picture drawn for an object gives its visible frame. As y grows upwards, the
    // loot's upper edge has to meet the team's lower one.
    const auto box = [](const char* path) { return Pictures(At(path)).at(0).second; };
    const Rect team = box("ExpeditionPanel/TeamPanel");
    const Rect loot = box("ExpeditionPanel/Loot");
    EXPECT_NEAR(loot.max.y, team.min.y, 1);
    EXPECT_EQ(loot.min.x, team.min.x);
    EXPECT_EQ(loot.max.x, team.max.x);
}

TEST_F(ExpeditionTest, TheHintSaysWhyATeamMayNotGo) {
    // The second expedition is opened by hand, although the level that it requires has not been
    // cleared.
    Begin({.swordLevel = 2, .map = 1, .part = 1, .mapLevel = 4},
          [](LiveDataServer& records) { records.expeditionData()->MaxExpedID = 2; });
    OpenList();
    Open(1);
    const std::string level = Game::Content().GetMapNodeConfig(1, 1, 4).at(0)->MapLevelName;
    // One reason per page, in the order of the teams: the uncleared map, the level, the missing
    // captain. The map is uncleared for each of them, so a team's own fault is named before it.
    for (const std::string& hint : Pages{"需通关地图：" + level, "队伍2等级不足，不能开始。", "没有队长，不能开始"}) {
        EXPECT_EQ(Hint(), hint);
        EXPECT_FALSE(CanReach("FightButton"));
        NextTeam();
    }
    EXPECT_EQ(Hint(), "队伍4没有队员，不能开始。");
    // The pages do not go round: the fourth is the last.
    EXPECT_FALSE(CanReach("LeftButton"));

    // Sends the second team on the first expedition. On the panel of the second expedition it is
    // then refused for being away, no longer for its level.
    Game::Server().ExpeditionStart(1, 1);
    Drag({300, 740}, {700, 740});
    EXPECT_NE(TextAt("TeamText"), "队伍四");
    Tap("ReturnButton");
    Open(1);
    NextTeam();
    EXPECT_EQ(Hint(), "队伍2正在远征中，不能开始。");
}

TEST_F(ExpeditionTest, TheTeamIsFixedAtThePress) {
    Begin();
    OpenList();
    Open();
    NextTeam();
    Tap("FightButton");
    for (const auto* control : {"LeftButton", "RightButton", "FightButton", "ReturnButton"}) {
        EXPECT_FALSE(CanReach(control)) << control;
    }
    Drag({700, 740}, {300, 740});
    // The press locks the controls at once, but the departure is saved only later. A page turned
    // in between would send another team than the one shown.
    EXPECT_EQ(SavedItem(1).ExpedID, 0);
    Wait("QuickFightButton");
    EXPECT_EQ(SavedItem(1).ExpedID, 1);
    EXPECT_TRUE(RestsOnTeam(1));
    EXPECT_EQ(TextAt("TeamText"), "队伍二");
}

TEST_F(ExpeditionTest, ThePanelHoldsOnTheRunningTeamUntilItIsRecalled) {
    Begin();
    OpenList();
    Open();
    // Three steps lead from the first team to the fourth, so the panel has to come back by itself
    // when the second one starts.
    for (int page = 0; page < 3; ++page) {
        NextTeam();
    }
    Game::Server().ExpeditionStart(1, 1);
    EXPECT_TRUE(RestsOnTeam(1));
    EXPECT_FALSE(CanReach("LeftButton") || CanReach("RightButton"));

    Press("GuiHuanButton");
    EXPECT_EQ(Question(), "强制归还将无法获得已出征的奖励，是否继续？");
    Confirm();
    EXPECT_EQ(SavedItem(1).ExpedID, 0);
    // With nobody out the progress reads "0"; a journey under way, even at its very start, reads
    // "0%".
    EXPECT_EQ(TimeAndProgress(), "00:10:00 0");
    EXPECT_FALSE(IsShown("Points/Flag"));
    EXPECT_TRUE(CanReach("LeftButton") && CanReach("RightButton") && CanReach("FightButton"));

    // This team has no captain, which the checks must find again.
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items[2] = SetOutAt(Game::Now()); });
    // Recalling frees the third team, and the hint about its captain has to come back with the
    // checks.
    Press("GuiHuanButton");
    Confirm();
    EXPECT_EQ(Hint(), "没有队长，不能开始");
    EXPECT_FALSE(CanReach("FightButton"));
}

TEST_F(ExpeditionTest, AQuickMarchChargesForTheTimeLeft) {
    // 350 of 600 seconds are left and cost 4, where the whole journey costs 6.
    BeginWithTeamOut(0, SetOutAt(StartStamp - 250));
    OpenList();
    Open();
    Press("QuickFightButton");
    EXPECT_EQ(Question(), "是否花费4符，进行疾驰行军！");
    Confirm();
    Wait("EndExpedButton");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 9'996);
    // The hurried journey is saved as one of no length, so it has ended whatever the clock says.
    EXPECT_EQ(SavedItem(0).EndTime, SavedItem(0).StartTime);
}

TEST_F(ExpeditionTest, AStartInTheFutureCountsAsNoTimeTravelled) {
    // The times are unsigned: a start 20 seconds ahead, simply subtracted, would wrap to a huge
    // number. Time, progress and price must be those of the full journey, with nothing added for
    // the 20 seconds.
    BeginWithTeamOut(0, SetOutAt(StartStamp + 20));
    OpenList();
    Open();
    EXPECT_EQ(TimeAndProgress(), "00:10:00 0%");
    Press("QuickFightButton");
    EXPECT_EQ(Question(), "是否花费6符，进行疾驰行军！");
}

TEST_F(ExpeditionTest, AQuestionAboutTheJourneyClosesWhenTheTeamArrives) {
    Begin({.money = 3});
    OpenList();
    for (const auto* button : {"QuickFightButton", "GuiHuanButton"}) {
        // With 10,000 the quick march asks whether to pay; with 3 it says that the money is short.
        // Either box has to close on arrival, and neither may charge.
        for (const uint32_t money : {10'000, 3}) {
            Players::Edit([&](LiveDataServer& records) { records.avatarData()->Money = money; });
            Game::Server().ExpeditionStart(1, 0);
            Open();
            Press(button);
            EXPECT_NE(Question(), "");
            SetClock(SavedItem(0).EndTime + 1);
            Wait("EndExpedButton");
            EXPECT_EQ(Question(), "") << button << " with " << money;
            EXPECT_EQ(Saved<AVATAR_DATA>().Money, money);
            // Collecting frees the team for the next round, which sends the same one again.
            Tap("EndExpedButton");
            Press("OKButton");
        }
    }
}

TEST_F(ExpeditionTest, AQuestionAboutTheJourneyClosesWhenTheTeamIsRecalledMeanwhile) {
    BeginWithTeamOut(0, SetOutAt(StartStamp));
    OpenList();
    Open();
    Press("QuickFightButton");
    // The journey is gone from the records while the question about it is still open.
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items[0] = {}; });
    Frames();
    EXPECT_EQ(Question(), "");
    EXPECT_TRUE(CanReach("FightButton"));
}

TEST_F(ExpeditionTest, TheTutorialLeadsFromDepartureToTheNextExpedition) {
    Begin();
    ReadTutorialUpToQuickMarch();
    Talks();
    Tap("ConfirmPanel/Confirm");
    Wait("Talk");
    Talks();
    Tap("EndExpedButton");
    Talks();
    Tap("OKButton");
    Talks();
    ExpectTutorialOver();
    // Collecting the first expedition has opened the second.
    EXPECT_EQ(Saved<EXPEDITION_DATA>().MaxExpedID, 2);
}

TEST_F(ExpeditionTest, TheTutorialWaitsForTheTeamToLeaveBeforePointingAtTheQuickMarch) {
    Begin();
    ReadTutorialUpToDeparture();
    Tap("FightButton");
    Talks();  // well before the team leaves
    Wait("QuickFightButton");
    // The talk was read before the departure, yet the arrow must appear only once there is a
    // button to point at.
    EXPECT_EQ(SelfPlayerPrefs::GetString(TutorialFlag), SelfPlayerPrefs::SecondStep);
    EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));
    Tap("QuickFightButton");
    FollowTutorialFromQuickMarch();
}

TEST_F(ExpeditionTest, TheTutorialGivesUpWhenTheServerRefusesTheDeparture) {
    Begin();
    ReadTutorialUpToDeparture();
    Tap("FightButton");
    // Meanwhile the team has been sent elsewhere.
    Players::Edit([](LiveDataServer& records) { records.expeditionData()->Items[0] = {2, 4, StartStamp, StartStamp}; });
    Talks();
    // Long enough for the departure to be tried and refused.
    Seconds(2);
    ExpectTutorialOver();
    EXPECT_TRUE(CanReach("ReturnButton"));
}

TEST_F(ExpeditionTest, TheTutorialGivesUpWhenTheServerRefusesTheRewards) {
    // Hurried to its end by a clock that the server's has not reached.
    BeginWithTeamOut(0, {1, 3, StartStamp + 3600, StartStamp + 3600});
    // Puts the tutorial at the quick march without playing up to it.
    SelfPlayerPrefs::SetString(TutorialFlag, SelfPlayerPrefs::SecondStep);
    OpenList();
    Open();
    Talks();
    Tap("EndExpedButton");
    Frames();
    ExpectTutorialOver();
    EXPECT_TRUE(CanReach("EndExpedButton") && CanReach("ReturnButton"));
}

TEST_F(ExpeditionTest, TheTutorialGivesUpWhenTheTeamMayNotGo) {
    // The first team is away on the second expedition, so it cannot leave for the first one.
    BeginWithTeamOut(0, {2, 4, StartStamp, StartStamp + Duration});
    ReadTutorialUpToDeparture();
    ExpectTutorialOver();
}

TEST_F(ExpeditionTest, TheTutorialGivesUpWhenThereIsNothingToHurry) {
    Begin();
    ReadTutorialUpToDeparture();
    Tap("FightButton");
    Seconds(2);
    // The clock stands exactly at the end: no second is left to hurry through, so the quick march
    // that the tutorial waits for never comes.
    SetClock(SavedItem(0).EndTime);
    Talks();
    ExpectTutorialOver();
}

TEST_F(ExpeditionTest, TheTutorialGivesUpWhenTheQuickMarchCannotBePaid) {
    // One less than the 6 that the whole journey costs.
    Begin({.money = 5});
    ReadTutorialUpToQuickMarch();
    EXPECT_EQ(Question(), "需要花费6符，您的符不足，无法进行疾驰行军。");
    ExpectTutorialOver();
    Confirm();
    // Confirming the notice leads away from the panel altogether, and nothing is charged.
    RunUntil([] { return !Survey::Find("ExpeditionPanel"); });
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 5);
}

TEST_F(ExpeditionTest, ADeclinedQuickMarchIsAskedAgain) {
    Begin();
    ReadTutorialUpToQuickMarch();
    Talks();
    Cancel();
    // ElementsAre is exact: after the refusal no other control may be reachable.
    EXPECT_THAT(Reachable(), testing::ElementsAre("QuickFightButton"));
    EXPECT_TRUE(IsShown("NewbieGuide/Arrow"));
    Tap("QuickFightButton");
    FollowTutorialFromQuickMarch();
}

TEST_F(ExpeditionTest, TheTutorialLeftWhileTheTeamHurriesIsTakenUpOnReturn) {
    Begin();
    ReadTutorialUpToQuickMarch();
    Talks();
    Tap("ConfirmPanel/Confirm");
    // While the flag runs to the end, the top bar's shortcut to the shop leads out.
    Enter("TopBar/AddMoney");
    Press("Payment/Window/Close");
    OpenList();
    Open();
    Talks();
    // The team is still on its way, and the tutorial resumes at the same step instead of starting
    // over.
    EXPECT_THAT(Reachable(), testing::ElementsAre("QuickFightButton"));
    Tap("QuickFightButton");
    FollowTutorialFromQuickMarch();
}

TEST_F(ExpeditionTest, TheEndOfAJourneyTakesBackItsOwnQuestionAlone) {
    BeginWithTeamOut(0, SetOutAt(StartStamp));
    OpenList();
    Open();
    Press("QuickFightButton");
    // Meanwhile another screen asks in its place.
    constexpr auto Other = "别处的问题";
    // Replaces the panel's own question, so the arrival below must leave the box alone.
    MainUI()->Ask(Other, [] {});
    SetClock(SavedItem(0).EndTime + 1);
    Seconds(1);
    EXPECT_TRUE(IsShown("EndExpedButton"));
    EXPECT_EQ(Question(), Other);
}

TEST_F(ExpeditionTest, EmptyRewardsLeadBackToTheListAndEndTheTutorial) {
    // With 0 in the second place the journey is over and still shows 0%. Collecting leads straight
    // to the list, with no OKButton in between.
    BeginWithTeamOut(0, {1, 0, StartStamp, StartStamp});
    SelfPlayerPrefs::SetString(TutorialFlag, SelfPlayerPrefs::SecondStep);
    OpenList();
    Open();
    EXPECT_EQ(TimeAndProgress(), "00:00:00 0%");
    Talks();
    Tap("EndExpedButton");
    EXPECT_TRUE(CanReach("MapPanel0/PanelButton0"));
    ExpectTutorialOver();
}

}  // namespace
