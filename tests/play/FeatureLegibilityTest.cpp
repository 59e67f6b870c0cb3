/*
 * Looks for texts that are hard to read or lie over one another, using Legibility::Faults and
 * Legibility::Overlaps. Screens at rest are listed in Roads and get one test each, which taps its
 * way there and looks once. Played scenes are looked at again and again while they run: Look keeps
 * the faults of the last look and moves those that repeat into `seen`, which has to be empty when
 * the scene is over.
 */
#include <set>

#include "play/Legibility.h"
#include "play/StoryTest.h"

namespace {

/// A screen of the main scene, reached by taps from the main page.
struct Road {
    // Named in the failure message, since the test itself is known only by its index.
    const char* name;
    // Pressed in this order, each on the screen that the one before has opened.
    std::vector<const char*> taps;
};

// The suite below runs over the indices of this table, so a new row is tested without further
// changes.
const std::vector<Road> Roads{
    {"chapters", {"Main/FightButton"}},
    {"chapter panel", {"Main/FightButton", "WorldMap1/MapPart2"}},
    {"expeditions", {"LB_Buttons/ExpeditionBtn"}},
    {"expedition panel", {"LB_Buttons/ExpeditionBtn", "MapPanel0/PanelButton0"}},
    {"expedition under way", {"LB_Buttons/ExpeditionBtn", "MapPanel0/PanelButton0", "FightButton"}},
    {"tea party", {"LB_Buttons/TeaParty"}},
    {"quests", {"LB_Buttons/Quest"}},
    {"main quests", {"LB_Buttons/Quest", "MainButton"}},
    {"first payment", {"RT_Buttons/Recharge"}},
    {"recharge", {"RT_Buttons/Recharge", "RechargeTab"}},
    {"store", {"RT_Buttons/Recharge", "StoreTab"}},
    {"month card", {"RT_Buttons/Recharge", "CardTab"}},
    {"sign-in", {"RT_Buttons/SignIn"}},
    {"gift box", {"RT_Buttons/Gift"}},
    {"gift code", {"RT_Buttons/Gift", "CodeTab"}},
};

class FeatureLegibilityTest : public ScreenTest, public testing::WithParamInterface<size_t> {};

TEST_P(FeatureLegibilityTest, TheScreenIsReadable) {
    const Road& road = Roads.at(GetParam());
    StartAsVeteran();
    for (const char* tap : road.taps) {
        Press(tap);
        // Lets each screen open before the next tap; the two seconds after the loop let the last
        // one come to rest.
        Seconds(1);
    }
    Seconds(2);
    EXPECT_THAT(Legibility::Faults(), testing::IsEmpty()) << road.name;
    EXPECT_THAT(Legibility::Overlaps(), testing::IsEmpty()) << road.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, FeatureLegibilityTest, testing::Range<size_t>(0, Roads.size()));

/// The texts at every moment of a level or a party, as a player taps through it. A text that shrinks, unfolds or flies
/// passes through small sizes and over others, so only a fault seen alike at two looks in a row counts.
class PlayedLegibilityTest : public StoryTest {
protected:
    // The faults of the previous look alone. It is replaced each time, so a fault that was gone
    // for one look starts anew.
    std::set<std::string> lastLook;
    // Faults met at two looks in a row. Nothing clears it, so one check at the end covers the
    // whole scene.
    std::set<std::string> seen;

    void Look() {
        std::set<std::string> now;
        for (const auto& faults : {Legibility::Faults(), Legibility::Overlaps()}) {
            now.insert(faults.begin(), faults.end());
        }
        // Three looks that find {A, B}, {B} and {A} leave only B in `seen`: A was never there
        // twice running.
        for (const std::string& fault : now) {
            if (lastLook.contains(fault)) {
                seen.insert(fault);
            }
        }
        lastLook = std::move(now);
    }

    /// On a screen at rest, one sight is enough.
    void LookAtRest() {
        // The second look finds the same faults again, which makes each of them count at once.
        Look();
        Look();
    }

    void LookUpToTheResult() {
        PlayUntil([this] {
            Look();
            return IsShown("Content/Result");
        });
        Seconds(2);
        // The counters have run down by now, so the result can be judged as a screen at rest.
        LookAtRest();
        EXPECT_THAT(seen, testing::IsEmpty());
    }
};

TEST_F(PlayedLegibilityTest, AForkAResourceNodeAndThePeekAreReadable) {
    StartAsVeteran({.swordLevel = 10, .map = 1, .part = 1, .mapLevel = 3});
    LoadTheDice(0.599);
    SetOut(1, 1, 3);
    Wait("KuiShiButton");
    Tap("KuiShiButton");
    // Pays for the peek, so that the texts of all the signs are on the screen together.
    Press("ConfirmBox/Confirm");
    Seconds(1);
    LookUpToTheResult();
}

/// Five against five, every blow critical and every sword with a cut-in.
TEST_F(PlayedLegibilityTest, ABossWithCutInsAndCriticalHitsIsReadable) {
    Random::Stream("battle.sword").Replace([] { return 0.0; });
    Random::Stream("fight.skill").Replace([] { return 0.0; });
    StartAsVeteran({.swordLevel = 20, .map = 1, .part = 5, .mapLevel = 4}, [](LiveDataServer& records) {
        // Gives the five swords the skills 3001 to 3005, one each, which are the ones that have a
        // cut-in.
        uint32_t skill = 3001;
        for (const auto& sword : records.GetTeamCards(0)) {
            sword->EffectId = skill++;
        }
    });
    SetOut(1, 5, 4);
    Preferences::SetInt(PrefKeys::MapNodeIndex, 7);  // the walk begins beside the boss
    LookUpToTheResult();
}

TEST_F(PlayedLegibilityTest, ADefeatIsReadable) {
    StartAsVeteran({.teamSize = 2, .swordLevel = 1});
    SetOut(2, 2, 1);
    LookUpToTheResult();
    // Makes sure that it was the screen of a defeat that has been judged.
    EXPECT_TRUE(IsShown("Result/Defeat"));
}

TEST_F(PlayedLegibilityTest, AnExpeditionsReturnAndItsRewardsAreReadable) {
    StartAsVeteran({}, [](LiveDataServer& records) {
        // Over exactly at the start of the test, so the team can be collected at once.
        records.expeditionData()->Items[0] = {1, 3, PlayTest::StartStamp - 600, PlayTest::StartStamp};
    });
    Enter("LB_Buttons/ExpeditionBtn");
    LookAtRest();
    Press("MapPanel0/PanelButton0");
    Seconds(1);
    LookAtRest();
    Press("EndExpedButton");
    RunUntil([this] {
        Look();
        // A third of a second between looks: a moving text has moved on by then, one that stands
        // is caught twice.
        Frames(20);
        return CanReach("OKButton");
    });
    Seconds(1);
    LookAtRest();
    EXPECT_THAT(seen, testing::IsEmpty());
}

TEST_F(PlayedLegibilityTest, ATeaPartyUpToTheAwakeningIsReadable) {
    StartAsVeteran({.swordLevel = 55}, [](LiveDataServer& records) {
        CARD_DATA& host = *records.GetCardData(Players::Starter);
        host.IsOpenTeaParty = true;
        // Five short of the maximum, so that this one party reaches it and leads to the awakening.
        host.CurIntimacy = Game::Content().RequireCardConfig(Players::Starter).IntimacyMax - 5;
        Preferences::SetString("TeaPartySwordUuid", host.Uuid.ToString());
    });
    Enter("LB_Buttons/TeaParty");
    Press("BeginBtn");
    Wait("Chat/Talk");
    while (CanReach("Chat/Talk")) {
        // Two looks at each line, half a second apart, before the tap takes it away.
        Seconds(0.5);
        Look();
        Seconds(0.5);
        Look();
        Tap("Chat/Talk");
    }
    RunUntil([this] {
        Look();
        Frames(20);
        return CanReach("JueXingPanel/Back");
    });
    EXPECT_THAT(seen, testing::IsEmpty());
}

}  // namespace
