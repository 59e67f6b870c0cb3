/*
 * Plays the quest screen while the records behind it are edited, and checks that the tabs, their
 * dots, the order of the quests and the claim button follow. Open comes before SetProgress, since
 * it creates the player whose records are edited. Tutorial talks are made pending before the
 * screen is entered.
 */
#include "play/ScreenTest.h"

namespace {

/// Daily quests: three bosses, for 30 符 and a ticket; and five fights, which is listed first.
constexpr uint32_t BossQuest = 102;
constexpr uint32_t FightQuest = 101;

class QuestScreenTest : public ScreenTest {
protected:
    void Open(const Veteran& veteran = {}) {
        StartAsVeteran(veteran);
        Enter("LB_Buttons/Quest");
    }
    void SetProgress(uint32_t questId, int value) {
        // The quest must be in progress, as the result of Find is used unchecked.
        Players::Edit([&](LiveDataServer& records) { records.questData()->Inprogress.Find(questId)->Data[0] = value; });
        Frames();
    }
};

TEST_F(QuestScreenTest, AFinishedQuestComesFirstAndIsClaimed) {
    Open();
    SetProgress(FightQuest, 2);
    EXPECT_THAT(TextAt("Goal1"), testing::EndsWith(":  2/5"));
    EXPECT_FALSE(CanReach("GetAwardButton"));

    // Leaves the daily tab, so that its dot is seen from elsewhere while the quest's name is out
    // of view.
    Tap("MainButton");
    SetProgress(BossQuest, 3);
    EXPECT_TRUE(IsShown("EverydayButton/Dian"));
    EXPECT_FALSE(IsShown("ActiveButton/Dian"));
    EXPECT_FALSE(Sees("擒贼擒王"));

    Tap("EverydayButton");
    // 102 is listed after 101 but moves to the front once finished; after the claim 101 is on top
    // again.
    EXPECT_EQ(TextAt("Quest/Title/Text"), "擒贼擒王");
    Tap("QuestButton101");
    EXPECT_FALSE(CanReach("GetAwardButton"));
    Tap("QuestButton102");
    Tap("GetAwardButton");
    Frames();
    Expect("恭喜获得符30个铸灵券1个");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, 10'030);
    EXPECT_TRUE(Saved<QUEST_DATA>().Completed.Contains(BossQuest));
    EXPECT_FALSE(IsShown("QuestButton102"));
    EXPECT_FALSE(IsShown("EverydayButton/Dian"));
    EXPECT_EQ(TextAt("Quest/Title/Text"), "闻鸡起舞");
}

TEST_F(QuestScreenTest, AnEmptyTabSaysSo) {
    Open();
    Players::Edit([](LiveDataServer& records) { records.questData()->Inprogress = {}; });
    Expect("暂无任务");
    EXPECT_FALSE(IsShown("GetAwardButton") || IsShown("QuestViews"));
}

TEST_F(QuestScreenTest, TheTutorialIsToldOnce) {
    StartAsVeteran();
    Rewind(SelfPlayerPrefs::IsFirstQuest);
    Enter("LB_Buttons/Quest");
    Until("任务类型分为日常、主线、活动任务。");
    TapThroughTalks();
    EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstQuest, SelfPlayerPrefs::Done);
    GoBack();
    Enter("LB_Buttons/Quest");
    EXPECT_TRUE(CanReach("MainButton"));
}

}  // namespace
