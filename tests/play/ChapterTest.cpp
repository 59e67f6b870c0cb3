/*
 * Walks from the world map into a chapter's panel and out to a level, checking what is open, what
 * is shown, and when a team may set out. The tests prepare the records, some edit them while the
 * game runs, and the screen is then read through the fixture's helpers. WorldMap, MapPart and
 * MapLevel in the paths count from 0, while the records and CapOf count from 1.
 */
#include "play/StoryTest.h"

namespace {

void Exhaust(CARD_DATA& sword) {
    sword.CurExecu = 0;
    // Stamped as reset just now, so that the daily rest is not yet due and does not refill the
    // strength.
    sword.LastResetTime = Game::Now();
}

class ChapterTest : public StoryTest {
protected:
    static bool IsOpen(std::string_view button) { return At<Button>(button)->interactable; }
    static std::string CapOf(uint16_t map, uint16_t part, uint16_t level) {
        return GameText::Format(GameText::Level,
                                Game::Content().GetMapNodeConfig(map, part, level)[0]->MapNodeMaxLevel);
    }
    static int DropsShown() {
        const auto cells = At("AwardViews/Grid")->GetAllBelow<Image>();
        // An image without a sprite is an empty cell, not a drop.
        return static_cast<int>(std::ranges::count_if(
            cells, [](const Ref<Image>& image) { return image->object->name == "AwardImage" && image->sprite; }));
    }
    /// Filled or empty.
    static int CellsShown() {
        const auto cells = At("AwardViews/Grid")->Children();
        return static_cast<int>(
            std::ranges::count_if(cells, [](const Ref<Object>& cell) { return cell->ActiveSelf(); }));
    }

    /// Changes the records, opens the panel anew, and answers what it says to setting out with team 2.
    std::string AnswerAfter(const std::function<void(LiveDataServer&)>& change) {
        Press("MapBackButton");
        Players::Edit(change);
        Press("WorldMap0/MapPart0");
        Press("LeftButton");
        Seconds(0.5);
        Press("MapPartPanel/FightButton");
        std::string answer = Question();
        // A question with a Cancel is turned down so that no level starts; a mere notice can just
        // be confirmed. Either way the panel is left for the next call.
        CanReach("ConfirmPanel/Cancel") ? Cancel() : Confirm();
        return answer;
    }
};

TEST_F(ChapterTest, TheWorldOpensOnTheLastAgeWithTheChaptersReached) {
    StartAsVeteran({.map = 3, .part = 2, .mapLevel = 3});
    Enter("Main/FightButton");
    EXPECT_TRUE(CanReach("WorldMap2/MapPart1"));
    EXPECT_TRUE(IsShown("Age3/Selected"));
    EXPECT_TRUE(IsOpen("WorldMap1/MapPart4"));
    EXPECT_FALSE(IsOpen("WorldMap2/MapPart2"));
    EXPECT_FALSE(IsOpen("WorldMap3/MapPart0"));

    Drag({200, 300}, {1800, 300});
    Seconds(3);
    const float scrolled = At("Views/Grid")->anchoredPosition.x;
    EXPECT_FALSE(CanReach("WorldMap2/MapPart1"));
    Players::Edit([](LiveDataServer& records) { records.battleData()->Max_MapPartIndex = 3; });
    // A second change that has nothing to do with chapters; neither may scroll the map back to the
    // last age.
    Players::Edit([](LiveDataServer& records) { ++records.avatarData()->Money; });
    Frames(2);
    EXPECT_TRUE(IsOpen("WorldMap2/MapPart2"));
    EXPECT_EQ(At("Views/Grid")->anchoredPosition.x, scrolled);
}

TEST_F(ChapterTest, ThePanelShowsTheCapAndTheDropsOfTheSelectedLevel) {
    StartAsVeteran({.map = 1, .part = 2, .mapLevel = 3});
    OpenChapter(1, 2);
    // With equal caps the next check could pass for the wrong level.
    ASSERT_NE(CapOf(1, 2, 3), CapOf(1, 2, 1));
    EXPECT_EQ(TextAt("XianZhiText"), CapOf(1, 2, 3));
    // Level 2 is complete, level 3 has just been reached and level 4 is still locked.
    EXPECT_EQ(TextAt("MapLevel1/JinDu/JinDuText"), "5/5");
    EXPECT_EQ(TextAt("MapLevel2/JinDu/JinDuText"), "0/5");
    EXPECT_FALSE(IsOpen("MapLevel3/MapLevelButton"));
    EXPECT_GT(DropsShown(), 0);
    EXPECT_GE(CellsShown(), 5) << "empty cells fill a short row";
    Tap("MapLevel1/MapLevelButton");
    EXPECT_EQ(TextAt("XianZhiText"), CapOf(1, 2, 2));

    // An earlier chapter opens on its first level, which here has no resource node.
    Tap("MapBackButton");
    Press("WorldMap0/MapPart0");
    EXPECT_EQ(TextAt("XianZhiText"), CapOf(1, 1, 1));
    EXPECT_TRUE(IsOpen("MapLevel3/MapLevelButton"));
    EXPECT_EQ(CellsShown(), 0) << "the row says that there is nothing, and shows no cells";
    EXPECT_TRUE(IsShown("Awards/Nothing"));
    Tap("MapBackButton");
    GoBack();
    EXPECT_TRUE(CanReach("Main/FightButton"));
}

TEST_F(ChapterTest, ATeamIsRefusedForTheFirstThingThatIsWrong) {
    StartAsVeteran({.swords = LiveDataCommon::GetSwordCardAmountLimit()});
    OpenChapter(1, 1);
    constexpr uint32_t Spare = 10040;
    using Records = LiveDataServer;

    // The changes add up, so the order of the calls matters. Team 2 is both away and empty here,
    // and the expedition is named first.
    EXPECT_EQ(AnswerAfter([](Records& r) { r.expeditionData()->Items[1].ExpedID = 1; }), "队伍2正在远征中，不能开始。");
    EXPECT_EQ(AnswerAfter([](Records& r) { r.expeditionData()->Items[1] = {}; }), "队伍2没有队员，不能开始。");
    EXPECT_EQ(AnswerAfter([](Records& r) { r.GetTeam(1)[2] = r.GetCardData(Spare)->Uuid; }), GameText::NoDuiZhang);
    // The first place is filled now. Level 41 already calls for the next answer, yet the spent
    // strength is named before it.
    EXPECT_EQ(AnswerAfter([](Records& r) {
                  r.GetTeam(1)[0] = r.GetCardData(Spare + 1)->Uuid;
                  Exhaust(*r.GetCardData(Spare));
                  r.GetCardData(Spare)->Level = 41;
              }),
              "队伍2体力不足，不能开始。");
    // One point of strength is enough, which leaves the level to object to; at 40 that passes too,
    // and the full collection remains.
    EXPECT_EQ(AnswerAfter([](Records& r) { r.GetCardData(Spare)->CurExecu = 1; }), GameText::NoHaveExp);
    EXPECT_EQ(AnswerAfter([](Records& r) { r.GetCardData(Spare)->Level = 40; }), GameText::OutOfCardAmount);

    // Confirming the warning sets out, however full the collection is.
    Players::Edit([](Records& r) { r.GetCardData(Spare)->Level = 41; });
    // A stale value, which setting out must replace with NoWound.
    Preferences::SetInt(PrefKeys::CardHp[1], 0);
    Press("MapPartPanel/FightButton");
    Confirm();
    Until("山门小径");
    EXPECT_EQ(LevelRun::Read().team, 1);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::CardHp[1]), PrefKeys::NoWound);
    EXPECT_EQ(Preferences::GetString(PrefKeys::IsFirstUpMaxLevel), "isFalse");
}

TEST_F(ChapterTest, ASpentSwordSetsOutAgainAfterItsDailyRest) {
    StartAsVeteran({.swordLevel = 1}, [](LiveDataServer& records) { Exhaust(*records.GetTeamCards(0)[0]); });
    OpenChapter(1, 1);
    // A day of 86,400 seconds passes with the panel already open, and the tap then leads straight
    // to the level with no warning to confirm.
    SetClock(StartStamp + 86'400);
    Tap("MapPartPanel/FightButton");
    Wait("Pai0");
}

}  // namespace
