/*
 * Walks the team's flag over level maps and checks the nodes visited, the goods granted, the talks
 * on the way and what is saved at the end. SetOut starts a level, LevelRun::Read() tells which
 * node the run has reached, and PlayLevel plays the rest and gives the nodes it passed.
 * LoadTheDice fixes the roll that picks a branch at a fork, which makes the route predictable. The
 * last test needs no walk: it damages a loaded map and expects WayPointGroup to refuse it.
 */
#include <limits>
#include <set>

#include "play/StoryTest.h"
#include "ui/battle/map/LevelStartAndBoss.h"
#include "ui/battle/map/MapPointLogic.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class WalkTest : public StoryTest {
protected:
    /// Sets out, and lets the walk begin on that node.
    void ResumeAt(int map, int part, int level, int node) {
        // The node is written after SetOut, so that nothing SetOut stores can replace it.
        SetOut(map, part, level);
        Preferences::SetInt(PrefKeys::MapNodeIndex, node);
    }

    /// Reads the page to its end and turns it.
    void TurnPage(const std::string& box) {
        Wait(box + "/Talk");
        Seconds(2);
        Tap(box + "/Talk");
    }

    // The tint tells who is speaking: the speaker's portrait is white and the listener's grey.
    static Color TintOf(const std::string& holder) {
        return Spriter::PortraitIn(At(holder))->At<Image>("Image")->color;
    }
    // Gives the name of the marker on a way point, or an empty text if there is none. It also
    // fails the test when markers pile up on one point.
    static std::string MarkerOn(int point) {
        const Ref<Object> wayPoint = At(fmt::format("Point{}", point));
        EXPECT_LE(wayPoint->ChildCount(), 1);
        return wayPoint->ChildCount() == 0 ? "" : wayPoint->Child(0)->name;
    }
};

TEST_F(WalkTest, TheTutorialLeadsANewPlayerThroughTheFirstLevel) {
    StartAsNewPlayer();
    TapThroughTalks();
    Enter("Main/FightButton");
    Until(GameText::FightTalkerContents2[0]);
    TapThroughTalks();
    EXPECT_FALSE(CanReach("Age2"));
    Press("WorldMap0/MapPart0");
    Until(GameText::FightTalkerContents4[0]);
    TapThroughTalks();
    EXPECT_FALSE(CanReach("MapBackButton"));
    Press("MapPartPanel/FightButton");

    for (const Pages* talk :
         {&GameText::FightTalkerContents8, &GameText::FightTalkerContents9, &GameText::FightTalkerContents10,
          &GameText::FightTalkerContents11, &GameText::FightTalkerContents12}) {
        // Guide() is tested first because there may be no guide at some moments of the play. The
        // five talks must come in this order, each recognised by its first page.
        PlayUntil([] { return Guide() && Guide()->IsTalking(); });
        Until(talk->front());
        TapThroughTalks();
    }
    PlayLevel();

    Until(GameText::ForgeTalkerContents1[0]);
    EXPECT_EQ(Saved<BATTLE_DATA>().Max_MapLevelIndex, 2);
    EXPECT_EQ(Saved<BATTLE_DATA>().PVEShengNum, 2);
    // Bit n - 1 stands for node n, so 0b11 says that nodes 1 and 2 are cleared.
    EXPECT_EQ(Game::Data().GetLevelNode(1, 1, 1), 0b11);
}

TEST_F(WalkTest, AForkLeadsToAResourceNodeWhoseGoodsAreGranted) {
    StartAsVeteran({.swordLevel = 10, .map = 1, .part = 1, .mapLevel = 3});
    // Just below the first branch's weight of 0.6, so the walk goes to node 2; a roll of exactly
    // 0.6 would lead to node 3.
    LoadTheDice(0.599);
    SetOut(1, 1, 3);
    // Catches the walk between the nodes: node 1 already has its marker and node 2 has none yet.
    PlayUntil([] { return IsShown("MapTaiJi") && At("MapTaiJi")->alpha > 0; });
    EXPECT_EQ(MarkerOn(1), "checkpoint_dao");
    EXPECT_EQ(MarkerOn(2), "");
    // A copy taken before the goods arrive. Adding the node's DropRes, kind by kind, gives what
    // must be saved as soon as the panel appears, before any button is pressed.
    AVATAR_RESOURCE expected = Saved<AVATAR_DATA>().CurRes;

    Until(GameText::FoundGem);
    EXPECT_EQ(MarkerOn(2), "checkpoint_box");
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        expected[kind] += LevelRun::Read().Node().DropRes[kind];
    }
    EXPECT_EQ(Saved<AVATAR_DATA>().CurRes, expected);

    Press("NextBtn");
    Press("OKButton");
    EXPECT_FALSE(CanReach("OKButton"));
    // Node 3, the other branch, is left out. With node 1 that clears nodes 1, 2 and 4, which are
    // the bits 1 + 2 + 8 = 0b1011.
    EXPECT_THAT(PlayLevel(), ElementsAre(2, 4));
    EXPECT_EQ(Game::Data().GetLevelNode(1, 1, 3), 0b1011);
    EXPECT_EQ(Saved<BATTLE_DATA>().Max_MapLevelIndex, 4);
}

TEST_F(WalkTest, AClearedResourceNodePaysAgain) {
    StartAsVeteran({.swordLevel = 10});
    // Node 2 must be cleared beforehand, or the test would only show a first payment.
    ASSERT_EQ(Game::Data().GetLevelNode(1, 1, 3) & 0b10, 0b10);
    LoadTheDice(0.599);
    AVATAR_RESOURCE expected = Saved<AVATAR_DATA>().CurRes;
    SetOut(1, 1, 3);
    PlayUntil([] { return Sees(GameText::FoundGem); });
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        expected[kind] += LevelRun::Read().Node().DropRes[kind];
    }
    EXPECT_EQ(Saved<AVATAR_DATA>().CurRes, expected);
}

TEST_F(WalkTest, ARollEqualToTheFirstWeightTakesTheSecondBranch) {
    StartAsVeteran();
    LoadTheDice(0.6);
    ResumeAt(1, 1, 3, 1);
    Wait("Pai0");
    EXPECT_EQ(LevelRun::Read().node, 3);
    // Cleared in an earlier run: marked from the start, and only once.
    EXPECT_EQ(MarkerOn(3), "checkpoint_dao");
    EXPECT_EQ(MarkerOn(4), "checkpoint_boss");
}

// The road is drawn as a curve of dashes: the flag walks with its foot on it, and the dashes that turn red follow the
// flag, not lead it.
TEST_F(WalkTest, TheFlagWalksOnTheRoadOfEitherBranchOfAForkAndTheTrailNeverRunsAhead) {
    constexpr float OnTheRoad = 3;
    // The state of one frame of the walk. Frames are collected first and judged afterwards, since
    // the whole road is only known once its last dash is walked.
    struct Frame {
        Vec2 flag;
        /// Where the pole of its banner meets the ground.
        Vec2 foot;
        std::vector<Vec2> walked;
    };
    StartAsVeteran();
    // A roll of 0.0 takes the branch to node 2 and 0.6 the one to node 3, so both roads of the
    // fork are measured.
    for (const auto& [roll, branch] : {std::pair{0.0, 2}, std::pair{0.6, 3}}) {
        SCOPED_TRACE(branch);
        LoadTheDice(roll);
        ResumeAt(1, 1, 3, 1);
        RunUntil([] { return IsShown("Flag") && IsShown("Roads"); });
        const Ref<Object> flag = At("MapPoints/Flag");
        const Ref<Object> banner = flag->At("Banner");
        // The hidden pattern stands as far from the centre as each dash stands from its road's curve through the nodes.
        Vec2 drop;
        std::vector<Ref<Image>> dashes;
        for (const Ref<Object>& dash : At("Ground/Roads")->Children()) {
            // The dashes in use are active; the inactive child is the pattern, which serves only
            // to give the offset between the nodes' curve and the drawn road.
            if (dash->ActiveSelf()) {
                dashes.push_back(dash->Get<Image>());
            } else {
                drop = dash->anchoredPosition;
            }
        }
        const auto walkedOnes = [&] {
            std::vector<Vec2> points;
            for (const Ref<Image>& dash : dashes) {
                if (dash->sprite.Name() == "dash_walked") {
                    points.push_back(dash->object->anchoredPosition);
                }
            }
            return points;
        };

        std::vector<Frame> frames;
        for (int frame = 0; LevelRun::Read().node != branch; ++frame) {
            // Ends the test after 20 seconds of game time if the node is never reached, instead of
            // looping for ever.
            ASSERT_LT(frame, 20 * Time::FramesPerSecond) << "the walk to node " << branch;
            Frames();
            // The banner is a child of the flag, so its position has to be added to the flag's to
            // be comparable with the dashes.
            frames.push_back({flag->anchoredPosition, flag->anchoredPosition + banner->anchoredPosition, walkedOnes()});
        }
        // The road as drawn, from node to node through its dashes, which are all walked by the end.
        std::vector<Vec2> road = frames.back().walked;
        ASSERT_GT(road.size(), 10);
        // Puts the dashes in walking order, which relies on x growing all the way along the road.
        // The two nodes are added as its ends, shifted by the same offset as the dashes.
        std::ranges::sort(road, {}, &Vec2::x);
        road.insert(road.begin(), At("Point1")->anchoredPosition + drop);
        road.push_back(At(fmt::format("Point{}", branch))->anchoredPosition + drop);
        // How far along the road lies the point of the road nearest to a position, and how far off the road it is.
        const auto onRoad = [&road](Vec2 position) {
            float along = 0;
            float nearest = std::numeric_limits<float>::max();
            float nearestAlong = 0;
            for (size_t i = 1; i < road.size(); ++i) {
                const Vec2 stretch = road[i] - road[i - 1];
                const float length = stretch.Length();
                const Vec2 from = position - road[i - 1];
                const float t = std::clamp((from.x * stretch.x + from.y * stretch.y) / (length * length), 0.0f, 1.0f);
                if (const float away = (road[i - 1] + stretch * t - position).Length(); away < nearest) {
                    nearest = away;
                    nearestAlong = along + t * length;
                }
                along += length;
            }
            return std::pair{nearestAlong, nearest};
        };
        const float halfDash = dashes.front()->object->Size().x / 2;
        int moving = 0;
        for (const Frame& frame : frames) {
            // Leaves out the frames in which the flag stands at either end, so that only the walk
            // itself is measured.
            if (frame.flag.x <= frames.front().flag.x || frame.flag.x >= frames.back().flag.x) {
                continue;
            }
            ++moving;
            const auto [footAlong, away] = onRoad(frame.foot);
            EXPECT_LE(away, OnTheRoad) << "the flag's foot at " << frame.foot.x << ", " << frame.foot.y;
            for (const Vec2 dash : frame.walked) {
                // It is the front edge of the dash that counts, with one unit of tolerance: a dash
                // 20 long centred at 50 may be red once the foot has come to 59, since 50 + 10 <=
                // 59 + 1.
                EXPECT_LE(onRoad(dash).first + halfDash, footAlong + 1)
                    << "a walked dash at " << dash.x << ", " << dash.y << " is ahead of the flag";
            }
        }
        // Without enough frames in mid-walk the checks above would pass without having measured
        // anything.
        EXPECT_GT(moving, 30) << "frames in mid-walk";
        // Finishes the level, so that the next branch begins with a new run.
        PlayLevel();
    }
}

TEST_F(WalkTest, TheFlagWalksOnWhenThereAreNoGoodsAndLeavesFromTheLastNode) {
    StartAsVeteran();
    ResumeAt(1, 1, 2, 2);
    RunUntil([] { return IsShown("Flag"); });
    // Moves the run to the level's last node by hand and then reports a result without goods. No
    // panel may open to wait for a tap, and the walk leaves the map at once.
    Preferences::SetInt(PrefKeys::MapNodeIndex, 3);
    Game::Events()._BattleGoodsResult.Invoke({});
    EXPECT_FALSE(IsShown("FoundPanel"));
    Frames(2);
    EXPECT_FALSE(IsShown("MapPoints"));
    Wait("Main/FightButton");
}

TEST_F(WalkTest, TheBossOfAnAgeSpeaksAndItsFallOpensTheNextAge) {
    StartAsVeteran({.swordLevel = 55, .map = 1, .part = 5, .mapLevel = 4});
    ResumeAt(1, 5, 4, 7);
    Until(GameText::DialogEnemys[4]);
    EXPECT_EQ(TextAt("LevelDialogue/Talk/Name/Text"), "相柳");
    EXPECT_EQ(TintOf("LevelDialogue/LeftSword"), Colors::Grey);
    EXPECT_FALSE(IsShown("LevelDialogue/Harnek"));
    TurnPage("LevelDialogue");
    // The captains' lines are in the order of their card ids, beginning with 10001 at index 0.
    Until(GameText::DialogTeams[Players::Starter - 10001]);
    EXPECT_EQ(TintOf("LevelDialogue/LeftSword"), Colors::White);
    EXPECT_EQ(TintOf("LevelDialogue/RightSword"), Colors::Grey);
    PlayLevel();
    // The next part sets out on map 2, which makes sense only if the boss's fall has opened it.
    ASSERT_EQ(Saved<BATTLE_DATA>().Max_MapId, 2);

    // The lines for opening an age are indexed from 0, so map 2 uses index 1. The run stays on
    // node 0 while they are spoken.
    SetOut(2, 1, 1);
    Until(GameText::DuiZhangLevelOpen[1]);
    TurnPage("LevelDialogue");
    Until(GameText::HarnekLevelOpen[1]);
    EXPECT_TRUE(IsShown("LevelDialogue/Harnek"));
    EXPECT_EQ(LevelRun::Read().node, 0);
    PlayUntil([] { return CanReach("GoButton"); });
    Tap("GoButton");
    // Nothing is tapped here, so a second talk would hold up the walk and the wait would fail.
    RunUntil([] { return LevelRun::Read().node > 1; }, "the walk going on without a second talk");
}

TEST_F(WalkTest, ACaptainWithoutALineSaysNothingToTheBoss) {
    StartAsVeteran();
    SetOut(1, 1, 1);
    Wait("Pai0");
    // A copy, so that changing the id leaves the game's own content as it is. By the lines'
    // numbering, 10043 asks for index 42, where there is no line.
    CARD_CONFIG captain = Game::Content().RequireCardConfig(Players::Starter);
    captain.ItemId = 10043;
    bool ended = false;
    At<LevelStartAndBoss>("LevelDialogue")
        ->TalkWithBoss(captain, *Game::Content().GetMapNodeConfig(1, 5, 4).back(), [&] { ended = true; });
    // Turning the boss's page alone must end the talk; an empty page for the captain would need
    // another tap.
    TurnPage("LevelDialogue");
    EXPECT_TRUE(ended);
}

TEST_F(WalkTest, AStoryDialogueIsPlayedBeforeTheMap) {
    StartAsVeteran({.dialoguesSeen = false});
    SetOut(1, 1, 2);
    const auto& lines = *Game::Content().GetDialogueContent(1);
    Until(lines.front()->MessageText);
    EXPECT_THAT(Saved<DIALOGUE_DATA>().Dialogues, testing::Contains(1)) << "seen as soon as it starts";
    for (const DIALOGUE_ITEM_CONFIG* line : lines) {
        Until(line->MessageText);
        // An alpha of 0 on the left card marks the left one as the speaker; any other value means
        // the right one speaks.
        const bool leftSpeaks = line->LeftCardAlpha == 0;
        EXPECT_EQ(TextAt("IlluMemory/Talk/Name/Text"),
                  Game::Content().RequireCardConfig(leftSpeaks ? line->LeftCard : line->RightCard).Name);
        EXPECT_EQ(TintOf("IlluMemory/LeftSword"), leftSpeaks ? Colors::White : Colors::Grey);
        EXPECT_FALSE(IsShown("MapPoints"));
        TurnPage("IlluMemory");
    }
    EXPECT_TRUE(IsShown("MapPoints"));
    EXPECT_FALSE(IsShown("IlluMemory"));
}

TEST_F(WalkTest, EveryLevelMapIsWalkedToABoss) {
    StartAsVeteran({.swordLevel = 55}, [](LiveDataServer& records) {
        for (const auto& sword : records.GetTeamCards(0)) {
            sword->CurExecu = 200;
        }
    });
    std::set<std::string> walked;
    for (const auto& node : Game::Content().GetByType<MAP_NODE_CONFIG>()) {
        // Several nodes share a map, and insert reports false for one already walked, so each map
        // is played once, at the first node that names it.
        if (!walked.insert(node->MapSharp).second) {
            continue;
        }
        SCOPED_TRACE(node->MapSharp);
        SetOut(node->MapIndex, node->MapPartIndex, node->MapLevelIndex);
        EXPECT_GE(PlayLevel().size(), 2);
        EXPECT_TRUE(LevelRun::Read().Node().IsFinish);
    }
    // Equal counts show that no map file is left without a level that uses it.
    EXPECT_EQ(walked.size(), Assets::List("BattleMap", ".xml").size());
}

TEST_F(WalkTest, AMapIsCheckedWhenItIsLoaded) {
    const Ref<Object> map = Show("BattleMap/fork");
    const Ref<WayPointGroup> group = map->Get<WayPointGroup>();
    // Runs the check again on the map as it stands and expects an exception whose message contains
    // the text.
    const auto expectRefusal = [&](const char* text) {
        EXPECT_THAT([&] { group->ProcessWayPoints(); }, ThrowsMessage<std::exception>(HasSubstr(text)));
    };
    // The intact map has to pass first, so that the refusals below come from the damage done to
    // it.
    group->ProcessWayPoints();
    EXPECT_THAT(group->GetNextWayPoints(1), ElementsAre(2, 3));
    EXPECT_ANY_THROW(group->GetWayPoint(5));

    At<WayPoint>("Point2")->ParentPoint.emplace_back();
    expectRefusal("way point parent is empty");
    // Point2 still has its empty parent from the step before, so this message also shows that the
    // start point is checked first.
    At<WayPoint>("Point0")->ParentPoint.push_back(At<WayPoint>("Point4"));
    expectRefusal("start point cannot set parent");
    map->DestroyChildren();
    // Gives the removal a frame to take effect, so that the group finds no way points at all.
    Frames();
    expectRefusal("fork invalid waypoints");
}

}  // namespace
