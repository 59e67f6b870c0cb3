/*
 * Plays story battles and expeditions through the client's API and checks the calls heard, the
 * client's copy of the records and, for faults, that the server's records stayed as they were.
 * StoryTest starts inside level 1-1-1 with draws of 0, ExpeditionTest at home with draws of 0.5.
 * Heard empties its string, so a comparison covers the calls since the previous Heard or Push.
 * Time stands still except where a test adds to `now`.
 */
#include "rules/RulesTest.h"

namespace {

using enum BATTLE_RANK;

/// Past the first fight and its fixed drop, in level 1-1-1; every drop is two of item 4007.
class StoryTest : public PlayerTest {
protected:
    StoryTest() {
        FixDraws(0);
        server.battleData()->IsFirstOpenMap = false;
        Api().BeginBattle(1, 1, 1, 0);
        Heard();
    }

    static BATTLE_DATA Story() { return *Data().battleData(); }
    static std::array<int, 3> Furthest() {
        return {Story().Max_MapId, Story().Max_MapPartIndex, Story().Max_MapLevelIndex};
    }
};

TEST_F(StoryTest, AWinGivesExperienceAndDropsAndClearsTheNode) {
    Api().BattleFight(1, RANK_S);
    EXPECT_EQ(Heard(), "BattleFightResult 1 4007*2; push");
    EXPECT_EQ(Card(leader).CurExp, 50u);
    EXPECT_EQ(Card(leader).CurExecu, 49);
    EXPECT_EQ(Avatar().Level, 2);
    EXPECT_EQ(Avatar().ForgeAuxMat, 2u);
    EXPECT_EQ(Furthest(), (std::array{1, 1, 1}));

    // Replays count as wins, so PVEShengNum ends at 1 + 3 = 4, while Battle_Result holds a single
    // entry. In the node mask bit 0 is node 1 and bit 1 is node 2; with both set, the next level
    // opens.
    Api().BattleFight(1, RANK_SS);
    Api().BattleFight(2, RANK_A);
    Api().BattleFight(2, RANK_A);
    EXPECT_EQ(Story().Battle_Result, std::vector<std::string>{"1.1.1.1"});
    EXPECT_EQ(Story().PVEShengNum, 4u);
    EXPECT_EQ(Data().GetLevelNode(1, 1, 1), 0b11u);
    EXPECT_EQ(Furthest(), (std::array{1, 1, 2}));
}

TEST_F(StoryTest, ALossOrAnUnknownGradeClearsNothing) {
    // Each of these fights costs an action point, 50 - 3 = 47. Experience is uneven: a total of 10
    // cannot be three equal whole shares.
    for (const int grade : {5, 6, -1}) {
        Api().BattleFight(2, static_cast<BATTLE_RANK>(grade));
        EXPECT_EQ(Heard(), "BattleFightResult " + std::to_string(grade) + "; push");
    }
    EXPECT_EQ(Story().PVEFuNum, 3u);
    EXPECT_EQ(Card(leader).CurExp, 10u);
    EXPECT_EQ(Card(leader).CurExecu, 47);
    EXPECT_EQ(Data().GetLevelNode(1, 1, 1), 0u);
    EXPECT_EQ(Furthest(), (std::array{1, 1, 1}));
}

TEST_F(StoryTest, TheLastLevelOfAPartOrMapOpensTheNext) {
    const std::pair<std::array<uint16_t, 3>, std::array<int, 3>> cases[] = {
        {{1, 1, 4}, {1, 2, 1}}, {{1, 5, 4}, {2, 1, 1}}, {{5, 5, 4}, {5, 5, 4}}};
    for (const auto& [won, opened] : cases) {
        BATTLE_DATA& story = *server.battleData();
        // The level about to be won is made the furthest reached, so that the win can move it on.
        // After 5-5-4 nothing follows and the position stays.
        std::tie(story.Max_MapId, story.Max_MapPartIndex, story.Max_MapLevelIndex) = std::tie(won[0], won[1], won[2]);
        Api().BeginBattle(won[0], won[1], won[2], 0);
        Api().BattleFight(1, RANK_C);
        EXPECT_EQ(Furthest(), opened);
        // Entering map 2 raises the flag; the third case also needs it lowered again after the
        // second.
        EXPECT_EQ(Story().IsFirstOpenMap, opened[0] == 2);
    }
}

TEST_F(StoryTest, ATiredSwordGainsNothingAndCostsTheTeamItsDrop) {
    const Guid tired = GiveSword(Jade);
    Api().TeamBuild(0, {leader, {}, tired, {}, {}});
    Api().BeginBattle(1, 1, 1, 0);
    // Emptied after BeginBattle, so it is the fight itself that meets a sword without action
    // points. One such sword loses the drop for the whole team, yet the leader still earns its 30.
    server.GetCardData(tired)->CurExecu = 0;
    Push();
    Api().BattleFight(1, RANK_B);
    EXPECT_EQ(Heard(), "BattleFightResult 3; push");
    EXPECT_EQ(Card(leader).CurExp, 30u);
    EXPECT_EQ(Card(tired).CurExp, 0u);
    EXPECT_EQ(Card(tired).CurExecu, 0);
}

TEST_F(StoryTest, ATeamTooStrongForTheNodeOnlyClearsIt) {
    Api().TeamBuild(0, {leader, GiveSword(Jade, 10), {}, {}, {}});
    Heard();
    Api().BattleFight(1, RANK_SS);
    EXPECT_EQ(Heard(), "BattleFightResult 0; push");
    EXPECT_EQ(Card(leader).CurExp, 0u);
    EXPECT_EQ(Avatar().Level, 1);
    EXPECT_EQ(Data().GetLevelNode(1, 1, 1), 1u);
}

TEST_F(StoryTest, ThePlayLimitWithholdsAllButTheFirstSword) {
    server.battleData()->IsFirstOpenMap = true;
    ReachPlayLimit();
    Api().BattleFight(1, RANK_SS);
    Api().BattleFight(1, RANK_SS);
    Api().BattleGoods(1, 1, 1, 2);
    EXPECT_EQ(Heard(), "BattleFightResult 0 10015*1; push; BattleFightResult 0; push; BattleGoodsResult");
    EXPECT_EQ(Card(leader).CurExp, 0u);
    EXPECT_TRUE(Data().GetIlluCardData(10015)->IsGot);
    // Both fights were at node 1, so bit 1 comes from BattleGoods: treasure clears its node even
    // when the items are withheld.
    EXPECT_EQ(Data().GetLevelNode(1, 1, 1), 0b11u);
}

TEST_F(StoryTest, TreasureArrivesBeforeItsResult) {
    Api().BattleGoods(1, 1, 1, 1);
    EXPECT_EQ(Heard(), "push; BattleGoodsResult 4007*2 4002*7 4005*9");
    EXPECT_EQ(Avatar().CurRes.R4, 4209u);
}

TEST_F(StoryTest, ANodeOrTeamThatDoesNotExistChangesNothing) {
    // Level 1-1-1 has nodes 1 and 2, so 0 and 3 lie just outside on either side.
    for (const uint16_t node : {0, 3}) {
        Api().BattleFight(node, RANK_SS);
        Api().BattleGoods(1, 1, 1, node);
    }
    ExpectFault("invalid team index", [] { Api().BeginBattle(1, 1, 4, 4); });
    EXPECT_EQ(Heard(), "");
}

using NoPlayerTest = ServerTest;

TEST_F(NoPlayerTest, TreasureOfResourcesNeedsAPlayerBeforeAnythingChanges) {
    // No character exists here. The throw must come before any node is cleared, or the records
    // would differ.
    ExpectFault("the player has no such AVATAR_DATA", [] { Api().BattleGoods(1, 1, 1, 1); });
}

TEST_F(StoryTest, APeekCostsTheWholePartOfItsPrice) {
    // 12 pays for one peek, so the second is refused. A negative price sells nothing and brings no
    // reply.
    SetMoney(12);
    Api().BattleSee(1);
    Api().BattleSee(1);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 501 1 12; push; " + NoMoney);
    SetValue("DivinasionDetect", "-3");
    Api().BattleSee(1);
    EXPECT_EQ(Heard(), "");
}

class ExpeditionTest : public PlayerTest {
protected:
    ExpeditionTest() { FixDraws(0.5); }

    static EXPEDITION_DATA_ITEM Item(int team = 0) { return Data().expeditionData()->Items.at(team); }
    void OpenUpTo(uint16_t expedId) {
        server.expeditionData()->MaxExpedID = expedId;
        Push();
    }

    const std::string notYet = "NotifyMessage -1 ExpedID shijian weidao";
};

TEST_F(ExpeditionTest, AFullMarchIsCollectedWhenItEndsAndOpensTheNext) {
    Api().ExpeditionStart(1, 0);
    EXPECT_EQ(Heard(), "push");
    EXPECT_EQ(Item().WhichPoint, 2);
    EXPECT_EQ(Item().EndTime, now + 1000);

    // A march can be collected with less than 30 seconds left: at 970 of 1000 exactly 30 remain
    // and it is refused, at 971 it is accepted.
    now += 970;
    Api().ExpeditionRewards(1, 0);
    EXPECT_EQ(Heard(), notYet);
    now += 1;
    Api().ExpeditionRewards(1, 0);
    EXPECT_EQ(Heard(), "push; ExpeditionResult 4007*2 4007*2 4002*20 4004*10");
    EXPECT_EQ(Avatar().CurRes.R1, 4220u);
    EXPECT_EQ(Item().ExpedID, 0);
    EXPECT_EQ(Data().expeditionData()->MaxExpedID, 2);
}

TEST_F(ExpeditionTest, ALostFightEndsTheMarchEarlyAndOpensNothing) {
    OpenUpTo(2);
    Api().ExpeditionStart(2, 0);
    EXPECT_EQ(Item().WhichPoint, 2);
    EXPECT_EQ(Item().EndTime, now + 666);
    now += 666;
    // Follows the move of `now`, which it stores as LastOnLineTime. Under the limit the result
    // names no items.
    ReachPlayLimit();
    Api().ExpeditionRewards(2, 0);
    EXPECT_EQ(Heard(), "push; ExpeditionResult");
    EXPECT_EQ(Data().expeditionData()->MaxExpedID, 2);
}

TEST_F(ExpeditionTest, AnExpeditionOfOneNodeEndsAtOnce) {
    OpenUpTo(3);
    Api().ExpeditionStart(3, 0);
    EXPECT_EQ(Item().EndTime, now);
}

TEST_F(ExpeditionTest, OnlyAnOpenIdleTeamWithSwordsSetsOutOnAnOpenExpedition) {
    const auto refusal = [this](uint16_t expedId, uint16_t team) {
        Heard();
        Api().ExpeditionStart(expedId, team);
        return Heard().erase(0, std::string_view("NotifyMessage -1 ").size());
    };
    EXPECT_EQ(refusal(0, 0), "the expedition is not open");
    EXPECT_EQ(refusal(2, 0), "the expedition is not open");
    EXPECT_EQ(refusal(1, 1), "the team is not open");
    OpenUpTo(9);
    SetPlayerLevel(5);
    EXPECT_EQ(refusal(9, 0), "the expedition is not open");
    EXPECT_EQ(refusal(1, 4), "the team is not open");
    EXPECT_EQ(refusal(1, 1), "the team is empty");
    // The leader now stands in both teams, so team 1 is neither empty nor away, and its last
    // refusal comes from team 0 having taken expedition 1.
    Api().TeamBuild(1, {{}, {}, leader, {}, {}});
    Api().ExpeditionStart(1, 0);
    EXPECT_EQ(refusal(2, 0), "the team is away");
    EXPECT_EQ(refusal(1, 1), "the expedition is under way");
}

TEST_F(ExpeditionTest, AFaultInTheFightsLeavesTheTeamHome) {
    AddContent(R"({"EXPEDITION_NODE_CONFIG": [{"ExpedID": 1, "Enemy01_Id": 77}]})");
    ExpectFault("MAP_ENEMY_CONFIG has no entry 77", [] { Api().ExpeditionStart(1, 0); });
}

TEST_F(ExpeditionTest, AMarchCanBePaidAwayOrRecalled) {
    Api().ExpeditionStart(1, 0);
    SetMoney(99);
    // The third argument is the seconds to skip, at one 符 for ten. Skipping 970 leaves 30, too
    // many to collect; 1000 costs 100 with 99 in hand; 990 costs 99 and leaves 10, which is few
    // enough.
    Api().ExpeditionCompleted(1, 0, 970);
    Api().ExpeditionCompleted(1, 0, 1000);
    EXPECT_EQ(Heard(), notYet + "; " + NoMoney);
    for (const auto& [team, refusal] : {std::pair{4, "Items count is cuwu"}, std::pair{1, "ExpedID is cuwu"}}) {
        Api().ExpeditionCompleted(1, team, 1000);
        EXPECT_EQ(Heard(), std::string("NotifyMessage -1 ") + refusal);
        Api().ExpeditionRewards(1, team);
        EXPECT_EQ(Heard(), std::string("NotifyMessage -1 ") + refusal);
        Api().ExpeditionReturn(1, team);
        EXPECT_EQ(Heard(), std::string("NotifyMessage -1 ") + refusal);
    }

    Api().ExpeditionCompleted(1, 0, 990);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 201 1 99; push");
    EXPECT_EQ(Item().EndTime, Item().StartTime);
    Api().ExpeditionReturn(1, 0);
    EXPECT_EQ(Heard(), "push");
    EXPECT_EQ(Item().ExpedID, 0);
}

}  // namespace
