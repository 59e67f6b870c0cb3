/*
 * Drives the portrait on the main page by touch and by clock, and checks its pose, its voice and
 * the wound it shows. No fight is played: ReturnFromFight writes the health left into Preferences
 * and the team into the battle record, then enters the main page, which reads them. A player must
 * exist by then, through StartAsVeteran or Players::CreateVeteran.
 */
#include "play/ScreenTest.h"
#include "ui/entry/main/TouchCard.h"

class LeaderTest : public ScreenTest {
protected:
    static std::string ShownPose() { return Spriter::PortraitIn(At("SwordImage"))->name; }
    static bool IsSpeaking() { return At<AudioSource>("SwordImage")->IsPlaying(); }

    /// Comes to the main page after a fight of that team which left the starter that share of its health.
    void ReturnFromFight(float share, uint16_t team = 0) {
        Players::Edit([team](LiveDataServer& records) { records.battleData()->Last_TeamId = team; });
        // The health comes from the starter's saved card, and the cast drops the fraction: 255 at
        // a share of 0.1 is stored as 25. A share of 0 stores 0, which still counts as a wound,
        // since NoWound is another value.
        const int health =
            LiveDataCommon::CalcCardFightAttributes(*Game::Data().GetCardData(Players::Starter), true).HP;
        Preferences::SetInt(PrefKeys::DuiZhangHp, static_cast<int>(static_cast<float>(health) * share));
        Preferences::SetString(PrefKeys::DuiZhangCodeName, std::to_string(Players::Starter));
        Players::EnterMainPage(*this);
    }

    // Moves between 40 and -40 within a single press, running frames after each move so that the
    // moves are not merged into one.
    void Stroke(int steps) {
        Input::Press({-200, 0});
        for (int step = 0; step < steps; ++step) {
            Input::MovePointer({-200, step % 2 == 0 ? 40.f : -40.f});
            Frames();
        }
        Input::Release({-200, 0});
    }
};

TEST_F(LeaderTest, TheFirstMemberOfTheFirstTeamThatHasOneLeads) {
    StartAsVeteran({.teamSize = 0}, [](LiveDataServer& records) {
        // The two empty slots in front make 10006 the first member, ahead of 10001, so the
        // expected name is that of 10006.
        records.SetTeam(1, {{}, {}, records.GetCardData(10006)->Uuid, records.GetCardData(10001)->Uuid, {}});
    });
    EXPECT_EQ(TextAt("Scroll/Name"), "莫邪");
    EXPECT_FALSE(IsShown("SwitchButton"));
}

TEST_F(LeaderTest, ALongStrokeDrawsAVoice) {
    StartAsVeteran();
    // Sixty moves over two presses stay silent while 31 in one press speak, so the count does not
    // carry over from press to press.
    Stroke(30);
    Stroke(30);
    EXPECT_FALSE(IsSpeaking());
    Stroke(31);
    EXPECT_TRUE(IsSpeaking());
}

TEST_F(LeaderTest, ASwordWithoutVoicesStaysSilent) {
    StartAsVeteran();
    CARD_CONFIG mute;
    mute.CodeName = "mute";
    At<TouchCard>("SwordImage")->Show(mute, false);
    Stroke(40);
    EXPECT_FALSE(IsSpeaking());
}

TEST_F(LeaderTest, OnlyABadWoundFromTheLeadersOwnTeamShows) {
    Players::CreateVeteran();
    // The limit lies between 0.39 and 0.41 of full health. The last case has a bad wound, but from
    // team 1.
    const std::tuple<float, uint16_t, std::string> cases[] = {
        {0.39f, 0, Pose::Dying}, {0, 0, Pose::Dying}, {0.41f, 0, Pose::Stand}, {0.39f, 1, Pose::Stand}};
    for (const auto& [share, team, pose] : cases) {
        ReturnFromFight(share, team);
        EXPECT_EQ(ShownPose(), pose) << share << " in team " << team;
        // A wound that does not show is also wiped from Preferences, so it cannot turn up at a
        // later visit.
        EXPECT_EQ(Preferences::GetInt(PrefKeys::DuiZhangHp) == PrefKeys::NoWound, pose == Pose::Stand);
    }
}

TEST_F(LeaderTest, AWoundHealsByStrokingAsTheSmithSaysOrWithTime) {
    Players::CreateVeteran();
    Rewind(SelfPlayerPrefs::IsFirstMoDao);
    ReturnFromFight(0.1f);
    Until(GameText::MoCardTalkerContents1[0]);
    TapThroughTalks();
    EXPECT_EQ(Saved<NEWBIEGUIDE_DATA>().NewBieGuide.IsFirstMoDao, "isfalse");
    Stroke(31);
    Seconds(8);
    EXPECT_EQ(ShownPose(), Pose::Stand);
    EXPECT_EQ(At("SwordImage/bigbust_stand")->alpha, 1);

    // This time nothing touches the sword. It must still be wounded after 49 seconds and healed by
    // 52, with the record wiped as well.
    ReturnFromFight(0.1f);
    Seconds(49);
    EXPECT_EQ(ShownPose(), Pose::Dying);
    Seconds(3);
    EXPECT_EQ(ShownPose(), Pose::Stand);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::DuiZhangHp), PrefKeys::NoWound);
}

TEST_F(LeaderTest, AnAwakenedLeaderChangesPoseUnlessWounded) {
    StartAsVeteran({}, [](LiveDataServer& records) {
        const auto leader = records.GetCardData(Players::Starter);
        leader->CurIntimacy = static_cast<uint16_t>(LiveDataCommon::GetCardConfig(*leader)->IntimacyMax);
    });
    for (const std::string pose : {Pose::Ultimate, Pose::Stand}) {
        Tap("SwitchButton");
        // The button is out of reach while the pose changes, so the next tap has to wait for it.
        // The single child afterwards shows that the old portrait was removed.
        EXPECT_FALSE(CanReach("SwitchButton"));
        Wait("SwitchButton");
        EXPECT_EQ(ShownPose(), pose);
        EXPECT_EQ(At("SwordImage")->ChildCount(), 1);
    }

    ReturnFromFight(0.1f);
    Tap("SwitchButton");
    Seconds(2);
    EXPECT_EQ(ShownPose(), Pose::Dying);
}
