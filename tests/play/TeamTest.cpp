/*
 * Plays the team screen: moving swords within and between teams, opening further teams, refilling
 * a sword, the tutorial, and a full online update. Recruit lays out a team in the records before
 * the screen opens, Choose moves one sword through the picker, and SavedKinds reads the result
 * back as item kinds, with 0 for an empty position. Teams count from 0 in calls and tab names but
 * from 1 in the saved fields and notices, so team 1 is Team2. The online test replaces the records
 * under open screens and checks that those still follow them.
 */
#include "play/OnlineScreenTest.h"
#include "play/TeamScreenTest.h"
#include "rules/livedata/GameTime.h"
#include "ui/swords/team/TeamChange.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t Starter = Players::Starter;

class TeamTest : public TeamScreenTest {
protected:
    /// Puts new swords of these kinds into a team; 0 leaves a position empty.
    static void Recruit(LiveDataServer& records, uint16_t team, const std::array<uint32_t, 5>& kinds) {
        // A shorter list is padded with 0, so the remaining positions are emptied. Each kind adds
        // a new sword even if the player has one already, which is how the tests get twins.
        std::vector<Guid> members;
        members.reserve(kinds.size());
        for (const uint32_t kind : kinds) {
            members.push_back(kind == 0 ? Guid() : records.AddCard(kind)->Uuid);
        }
        records.SetTeam(team, members);
    }

    /// Chooses a sword by its kind, or with the position's own sword takes that out.
    void Choose(int position, uint32_t kind) {
        Press(fmt::format("Slot{}/ClickArea", position));
        // Gives the picker time to appear before a name is looked for.
        Frames(20);
        TapText(Game::Content().RequireCardConfig(kind).Name);
        PickerOk();
    }

    // Takes a pointer to the team's field, so one helper serves all teams. The members come from
    // the save, but their kinds from the running game's records.
    std::vector<uint32_t> SavedKinds(std::vector<Guid> AVATAR_DATA::*team) const {
        const AVATAR_DATA player = Saved<AVATAR_DATA>();
        std::vector<uint32_t> kinds;
        for (const Guid member : player.*team) {
            kinds.push_back(member.IsEmpty() ? 0 : Require(Game::Data().GetCardData(member)).ItemId);
        }
        return kinds;
    }

    static bool IsOn(std::string_view tab) { return At<Toggle>(tab)->IsOn(); }
};

TEST_F(TeamTest, SwordsJoinMoveAndLeave) {
    OpenTeams({.swords = 3, .teamSize = 1});
    Choose(3, 10002);
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(Starter, 0, 0, 10002, 0));
    // The chosen sword already stands at position 3, so the two change places and neither leaves
    // the team.
    Choose(0, 10002);
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(10002, 0, 0, Starter, 0));
    EXPECT_EQ(TextAt("Slot3/ClickArea/Sword/Name"), "却邪");
    // Now the position holds that very sword, so choosing it again takes it out.
    Choose(0, 10002);
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(0, 0, 0, Starter, 0));
    EXPECT_EQ(TextAt("Slot0/SlotInfo/Level"), "Lv.-");
    EXPECT_FALSE(CanReach("Slot0/SlotInfo/DetailBtn"));
}

// The picker's veil covers the team screen. What the driver finds in sight is the picker alone, each row under the name
// that it draws: the team's own swords, which lead the list, are not named a second time from under the veil.
TEST_F(TeamTest, OverTheTeamScreenOnlyThePickerIsInSight) {
    OpenTeams({.swords = 40});
    Tap("Slot0/ClickArea");
    Seconds(1);
    Wheel({900, 540}, -2);
    Seconds(1);
    std::vector<std::string> names;
    for (const auto& [path, text] : Survey::Texts()) {
        EXPECT_THAT(path, testing::Not(testing::HasSubstr("TeamView"))) << text;
        if (path.ends_with("/Name")) {
            names.push_back(text);
        }
    }
    std::vector<std::string> rows;
    for (const Survey::Control& control : Survey::Controls()) {
        if (control.path.find("/Rows/") == std::string::npos) {
            continue;
        }
        // A row counts only if its control's text begins with the name drawn in it, so the two
        // lists agree only when each name in sight belongs to a row in reach.
        if (const std::string name = TextAt(control.path + "/Name"); control.text.starts_with(name)) {
            rows.push_back(name);
        }
    }
    EXPECT_EQ(names, rows);
    EXPECT_EQ(names.size(), 12);
}

TEST_F(TeamTest, ASwapBetweenTeamsLosesNeitherSword) {
    OpenTeams({.swords = 2, .teamSize = 2}, [](LiveDataServer& records) { Recruit(records, 1, {10005, 0, 10006}); });
    // The sword from the other team leaves position 2 there, and 10001 takes exactly that place.
    Choose(1, 10006);
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(Starter, 10006, 0, 0, 0));
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team2), ElementsAre(10005, 0, 10001, 0, 0));
}

TEST_F(TeamTest, NeitherTeamMayEndUpWithTwins) {
    Guid spare;
    OpenTeams({.swords = 2, .teamSize = 2}, [&](LiveDataServer& records) {
        // With the spare there are three swords of kind 10001: one in each team and one in
        // neither.
        Recruit(records, 1, {10001, 10006});
        spare = records.AddCard(10001)->Uuid;
    });
    // The swap would be fine for the first team, but it would send 10001 to a team that already
    // has one.
    Choose(1, 10006);
    Dismiss(GameText::SameSwords);
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(Starter, 10001, 0, 0, 0));
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team2), ElementsAre(10001, 10006, 0, 0, 0));

    for (const Guid twin : {spare, Game::Player()->Team2.at(0)}) {
        const CARD_DATA* sword = Game::Data().GetCardData(twin).get();
        // At position 2 the twin would stand beside the 10001 at position 1. At position 1 it
        // takes that sword's place, so nothing is refused, whether the twin comes from the bench
        // or from the other team.
        EXPECT_STREQ(TeamChange::Plan(0, 2, sword).refusal, GameText::SameSwords);
        EXPECT_STREQ(TeamChange::Plan(0, 1, sword).refusal, nullptr);
    }
}

TEST_F(TeamTest, ATeamThatIsAwayCannotBeTouched) {
    OpenTeams({.swords = 1, .teamSize = 1}, [](LiveDataServer& records) {
        Recruit(records, 1, {10001});
        // Expeditions are listed by team, so entry 1 sends the second team away for ten minutes.
        records.expeditionData()->Items[1] = {.ExpedID = 1, .EndTime = Game::Now() + 600};
    });
    Press("Slot1/ClickArea");
    Frames(20);
    // The picker of the team at home does not offer a sword that is travelling.
    EXPECT_FALSE(Sees("湛卢"));
    Press("ItemView/Close");

    Press("Tab1");
    Seconds(0.5);
    Expect("湛卢");
    EXPECT_TRUE(IsShown("IsExpediting"));
    for (const auto* control : {"ClickArea", "DetailBtn", "AddBtn"}) {
        EXPECT_FALSE(CanReach(control)) << control;
    }
}

TEST_F(TeamTest, ABeginnerHasOneTeam) {
    OpenTeams({.level = 4});
    Press("Tab1");
    Dismiss("当前队伍在5级开启！");
    Press("Tab3");
    // The notice names the next team to open, not the one that was tapped.
    Dismiss("请先开启队伍2");
    EXPECT_TRUE(IsOn("Tab0"));
}

TEST_F(TeamTest, TeamsAreBoughtInOrderAndOfferedOnce) {
    OpenTeams({.money = Purse});
    Press("Tab3");
    Dismiss("请先开启队伍3");
    Press("Tab2");
    // Declining must leave the tab where it was.
    Cancel();
    EXPECT_TRUE(IsOn("Tab0"));

    Press("Tab2");
    ConfirmAndPay(300);
    // Paying opens the team at once, without a second question.
    EXPECT_EQ(Question(), "");
    EXPECT_TRUE(IsOn("Tab2"));
    EXPECT_FALSE(IsShown("Tab2/Lock"));
    Press("Tab3");
    ConfirmAndPay(600);
    EXPECT_EQ(Saved<AVATAR_DATA>().MaxTeam, 4);
}

TEST_F(TeamTest, ARefillCostsTheWholeBarAndNeedsTheMoney) {
    OpenTeams({.money = 70}, [](LiveDataServer& records) {
        // The sword is brought up to date before the value is set, because an update that came
        // afterwards could change the 5.
        const auto sword = LiveDataCommon::UpdateSwordExe(records.GetCardData(Starter));
        sword->CurExecu = 5;
    });
    EXPECT_EQ(TextAt("Slot0/SlotInfo/Execu"), "5/50");
    Press("Slot0/SlotInfo/AddBtn");
    ConfirmAndPay(50);
    // The refill adds a whole bar to what is left: 5 + 50 is 55, above the maximum shown. The
    // remaining 20 cannot pay for another.
    EXPECT_EQ(SavedSword().CurExecu, 55);
    EXPECT_EQ(TextAt("Slot0/SlotInfo/Execu"), "55/50");

    Press("Slot0/SlotInfo/AddBtn");
    EXPECT_THAT(Question(), HasSubstr(GameText::InsufficientMoney));
    Confirm();
    EXPECT_EQ(SavedSword().CurExecu, 55);
}

/// With money enough to refill, and without.
class TeamRefillTest : public TeamTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(TeamRefillTest, TheQuestionClosesWhenTheNewDayRefills) {
    OpenTeams({.money = GetParam()}, [](LiveDataServer& records) {
        LiveDataCommon::UpdateSwordExe(records.GetCardData(Starter))->CurExecu = 5;
    });
    Press("Slot0/SlotInfo/AddBtn");
    EXPECT_NE(Question(), "");
    // The question is still open when the day changes. The daily refill sets the bar to 50 rather
    // than adding to it, and the outdated offer must go without charging anything.
    SetClock(StartStamp + GameTime::Day);
    Seconds(61);
    EXPECT_EQ(TextAt("Slot0/SlotInfo/Execu"), "50/50");
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Saved<AVATAR_DATA>().Money, GetParam());
}

INSTANTIATE_TEST_SUITE_P(RichAndPoor, TeamRefillTest, testing::Values(10'000, 10));

class TeamTutorialTest : public TeamTest {
protected:
    void Begin(int swords) {
        // The player is created without entering the main page, because the login step and the
        // guide's state must be set before that page reads them.
        Players::CreateVeteran({.level = 1, .swords = swords, .teamSize = 1, .swordLevel = 1});
        Rewind(SelfPlayerPrefs::IsFirstLogin);
        GuideStates::Set(GuideStates::Team);
        Players::EnterMainPage(*this);
        TapThroughTalks();
        Enter("LB_Buttons/Team");
    }

    void ExpectFinished() {
        TapThroughTalks();
        EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstLogin, SelfPlayerPrefs::Done);
        EXPECT_FALSE(Guide()->Bg->ActiveSelf());
    }
};

TEST_F(TeamTutorialTest, FillsTwoPositions) {
    Begin(3);
    // The guide fills position 2 before position 1, so 10001 lands behind 10002 in the team.
    FollowGuide({"Slot2/ClickArea", "Rows/", "OkBtn", "Slot1/ClickArea", "Rows/", "OkBtn"});
    ExpectFinished();
    EXPECT_THAT(SavedKinds(&AVATAR_DATA::Team1), ElementsAre(Starter, 10002, 10001, 0, 0));
}

TEST_F(TeamTutorialTest, EndsWhenThereIsNoSwordToAdd) {
    Begin(1);
    // The captain is the only sword, so the guide ends at the picker instead of waiting for a row.
    FollowGuide({"Slot2/ClickArea"});
    ExpectFinished();
}

class OnlineTeam : public OnlineScreenTest {};

TEST_F(OnlineTeam, AReplyWithEveryRecordLeavesTheOpenScreensTiedToTheRecords) {
    StartOnlineAsVeteran();
    Enter("LB_Buttons/Team");
    // Edits the player on the service's side. The open screen learns of the new order only through
    // the reply below.
    LiveDataServer records(services.Player());
    std::vector<Guid> team = records.avatarData()->Team1;
    std::swap(team[0], team[4]);
    records.SetTeam(0, team);
    // Read before the reply arrives, while this sword is still drawn in the last slot.
    const std::string lastName = TextAt("Slot4/ClickArea/Sword/Name");

    const Zarn::Value snapshot = Zarn::Value::Array({EveryRecord()});
    AnswerNextCallWith(Zarn::WriteJson(snapshot));
    Ping();
    // All five slots must still find their swords after the whole set of records has been
    // replaced.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(TextAt(fmt::format("Slot{}/SlotInfo/Level", slot)), "Lv.20") << slot;
    }
    EXPECT_EQ(TextAt("Slot0/ClickArea/Sword/Name"), lastName);

    // The sword's card, open through a second snapshot, still follows the sword's own updates.
    Enter("Slot0/SlotInfo/DetailBtn");
    AnswerNextCallWith(Zarn::WriteJson(snapshot));
    Ping();
    // This call gets the service's own answer, with an update for the one sword. A card still tied
    // to the records from before the snapshot would miss it.
    Press("Panel/Lock");
    Until(GameText::SwordIsLocked);
    EXPECT_EQ(TextAt("Panel/Lock/Text"), "已锁定");
}

}  // namespace
