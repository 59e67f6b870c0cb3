/*
 * Plays the operations of a player outside quests: creating a character, storing flags and texts,
 * and the heartbeat that Tick drives. CreationTest starts without a character, whereas PlayerTest
 * and HeartbeatTest cases start with one that has a leader sword. A case sends operations through
 * Api(), compares the messages with Heard(), which also empties the list, and reads the records
 * back. Time passes only when a case changes now, so the limits can be tested to the second.
 */
#include "rules/RulesTest.h"

namespace {

using CreationTest = ServerTest;
using HeartbeatTest = PlayerTest;

TEST_F(CreationTest, ACharacterIsMadeOnceInTwoSteps) {
    Api().GetAvatar();
    // A sword cannot be chosen before the avatar exists, and the refusal leaves nothing behind
    // that would stop CreateAvatar below.
    Api().SelectSword(Iron);
    EXPECT_EQ(Heard(), "GetAvatarResult of 0; NotifyMessage -1 error");

    Api().CreateAvatar("欧冶子");
    Api().CreateAvatar("another");
    EXPECT_EQ(Heard(), "CreateAvatarCompleted; push; NotifyMessage -1 avatar already exists");
    EXPECT_EQ(Avatar().Name, "欧冶子");
    EXPECT_EQ(Avatar().Money, 1000u);
    EXPECT_EQ(Avatar().CurRes, (AVATAR_RESOURCE{4200, 4200, 4200, 4200}));
    EXPECT_EQ(Avatar().ForgeTicket, 3u);

    // 2001 is a gem, so it is refused as a first sword. That refusal does not use up the choice:
    // Jade is accepted next, and just the later Iron comes too late.
    Api().SelectSword(2001);
    EXPECT_EQ(Heard(), "NotifyMessage -1 error");
    Api().SelectSword(Jade);
    Api().SelectSword(Iron);
    EXPECT_EQ(Heard(), "push; NotifyMessage -1 error");
    EXPECT_EQ(Card(Avatar().Team1[0]).ItemId, Jade);
    EXPECT_EQ(Data().GetGemData(2001)->Count, 5u);
    // A skill the player does not own yet can still have a record with count 0. Code that tests
    // for null alone would take it for owned.
    EXPECT_EQ(Data().GetEffectData(3006)->Count, 0u);
    EXPECT_EQ(Data().GetEffectData(3007), nullptr);
    // The first sword gets a collection entry, but the entry is not marked as got. A sword from
    // the start items is marked, as the case with Star shows.
    EXPECT_FALSE(Data().GetIlluCardData(Jade)->IsGot);
    EXPECT_NE(Data().GetIlluCardData(Star), nullptr);
    EXPECT_EQ(Data().guideData()->NewBieGuide, NEWBIEGUIDE_NAME::All("istrue"));
}

// The server holds to the screens' rule, so that no client can give others a name that hides what they read.
TEST_F(CreationTest, ANameWithAMarkThatIsNotDrawnIsRefused) {
    for (const char* name : {"欧\u202E冶子", "欧冶 子", "欧冶子\xFF"}) {
        Api().CreateAvatar(name);
        EXPECT_EQ(Heard(), "NotifyMessage -1 invalid name") << name;
        // The refusal must come before any record is made, or the valid name below would meet an
        // existing avatar.
        EXPECT_TRUE(Context().GetAllLiveObject().Empty());
    }
    Api().CreateAvatar("欧冶子");
    EXPECT_EQ(Heard(), "CreateAvatarCompleted; push");
}

TEST_F(CreationTest, APlayerWhoQuitBeforeChoosingASwordCanGoOn) {
    Api().CreateAvatar("欧冶子");
    Relogin();
    // At this point the avatar is the one stored record; the rest is added by SelectSword.
    EXPECT_EQ(Heard(), "GetAvatarResult of 1");
    Api().SelectSword(Iron);
    EXPECT_EQ(Data().GetSwordCardAmount(), 1);
}

TEST_F(CreationTest, StartItemsAreCheckedFirstAndASkillAmongThemHasOneStack) {
    Api().CreateAvatar("欧冶子");
    // 4006 is a valid item and stands first, so a check made while handing out would already have
    // given it when 999 fails. Had a sword been stored by then, the later SelectSword would be
    // refused.
    SetValue("CreatPlayerGiveAway", "4006;999");
    ExpectFault("invalid item id 999", [] { Api().SelectSword(Iron); });
    SetValue("CreatPlayerGiveAway", "4006;x");
    ExpectFault("\"x\" is not a valid number", [] { Api().SelectSword(Iron); });

    // Empty entries, here between two separators and after the last, are skipped. The skill 3002
    // ends at count 1, and the six skill records show that it did not get a second one.
    SetValue("CreatPlayerGiveAway", "3002;;103;");
    Api().SelectSword(Iron);
    EXPECT_EQ(Data().GetEffectData(3002)->Count, 1u);
    EXPECT_EQ(Context().GetEnumerable<EFFECT_DATA>().ToVector().size(), 6u);
    EXPECT_TRUE(Data().GetIlluCardData(Star)->IsGot);
}

TEST_F(PlayerTest, AnOldSaveGetsAFinishedTutorialWithinTheSnapshot) {
    // The count is taken before the guide record is removed. The same number after login proves
    // that the record is put back before the snapshot goes out, not in a later push.
    const size_t records = Context().GetAllLiveObject().Size();
    Context().RemoveObject(server.guideData());
    Push();
    Relogin();
    EXPECT_EQ(Heard(), "GetAvatarResult of " + std::to_string(records));
    EXPECT_EQ(Data().guideData()->NewBieGuide, NEWBIEGUIDE_NAME::All("isfalse"));
}

TEST_F(PlayerTest, FlagsSloganAndDialoguesAreStored) {
    // The flags left unset here must not overwrite stored ones, so IsFirstLogin keeps its value.
    Api().NewbieGuideStates({.IsFirstMoDao = "istrue1"});
    EXPECT_EQ(Data().guideData()->NewBieGuide.IsFirstMoDao, "istrue1");
    EXPECT_EQ(Data().guideData()->NewBieGuide.IsFirstLogin, "istrue");
    // Unlike a name, a slogan with invisible characters is accepted and stored without them.
    Api().FightSlogen("出\u202E鞘 三\u200B尺");
    EXPECT_EQ(Data().battleData()->FightSlogen, "出鞘 三尺");
    Api().DialogueComplete(1);
    Api().DialogueComplete(1);
    // A dialogue finished twice is stored twice; the list is not a set.
    EXPECT_EQ(Data().dialogueData()->Dialogues, (std::vector<uint16_t>{1, 1}));

    Heard();
    Api().DialogueComplete(2);
    Api().exCall("any", "{}");
    Api().Ping();
    Api().EndBattle();
    EXPECT_EQ(Heard(), "NotifyMessage -1 mei you zhe ge DialogId");
}

// After 119 seconds one minute is paid, and the other 59 seconds are kept, so one more second
// completes the second minute. R3 gains 3 a minute but stops at 4205 instead of 4206.
TEST_F(HeartbeatTest, ResourcesRegainByWholeMinutesUpToTheirCaps) {
    now += 119;
    Api().Tick();
    EXPECT_EQ(Avatar().CurRes, (AVATAR_RESOURCE{4201, 4202, 4203, 4200}));
    now += 1;
    Api().Tick();
    EXPECT_EQ(Avatar().CurRes, (AVATAR_RESOURCE{4202, 4204, 4205, 4200}));

    ReachPlayLimit();
    now += 120;
    Api().Tick();
    EXPECT_EQ(Avatar().CurRes.R1, 4202u);
    // The time stamp moves on even when the play limit withholds the gain, so those minutes are
    // not paid out later.
    EXPECT_EQ(Avatar().ResLastUpdate, now);
}

// Gaps under 600 seconds count as play, and a gap above 18000 seconds clears the total. Those in
// between change nothing.
TEST_F(HeartbeatTest, PlayTimeCountsShortGapsAndIsClearedByARest) {
    const auto playTimeAfter = [this](int64_t gap) {
        now += gap;
        Api().Tick();
        return Avatar().LeiJiTime;
    };
    playTimeAfter(0);
    EXPECT_EQ(playTimeAfter(60), 0u);
    SetValue("BanPlayThisGame", "1");
    EXPECT_EQ(playTimeAfter(599), 599u);
    EXPECT_EQ(playTimeAfter(600), 599u);
    EXPECT_EQ(playTimeAfter(18000), 599u);
    // A clock set back adds nothing, but the reference time has to follow it. Otherwise the next
    // gap would be 17991 seconds instead of 18001 and the total would not be cleared.
    EXPECT_EQ(playTimeAfter(-10), 599u);
    EXPECT_EQ(playTimeAfter(18001), 0u);
}

// The day turns at 02:00. A refill at 00:30 is booked for 02:00 of that same day, which is still
// ahead, so neither 00:31 nor 01:59:59 the next morning brings another.
TEST_F(HeartbeatTest, ActionPointsRefillOnceADayEvenBeforeTwoInTheMorning) {
    const auto pointsAt = [this](uint64_t time, uint16_t before) {
        server.GetCardData(leader)->CurExecu = before;
        Push();
        now = time;
        Api().Tick();
        Api().BeginBattle(1, 1, 1, 0);
        return Card(leader).CurExecu;
    };
    EXPECT_EQ(pointsAt(Stamp(2024, 3, 11, 0, 30), 12), 50);
    EXPECT_EQ(Card(leader).LastResetTime, Stamp(2024, 3, 11, 2));
    EXPECT_EQ(pointsAt(Stamp(2024, 3, 11, 0, 31), 12), 12);
    EXPECT_EQ(pointsAt(Stamp(2024, 3, 12, 1, 59, 59), 12), 12);
    // A refill raises points to 50 but must not lower a sword that already has 70.
    EXPECT_EQ(pointsAt(Stamp(2024, 3, 12, 2), 70), 70);

    // A sword outside the teams is refilled by the heartbeat alone, without a battle.
    const Guid benched = GiveSword(Jade);
    server.GetCardData(benched)->CurExecu = 0;
    Api().Tick();
    EXPECT_EQ(Card(benched).CurExecu, 50);
    EXPECT_EQ(Card(benched).LastResetTime, now);
}

TEST_F(HeartbeatTest, GiftsExpireAfterFifteenDaysButNotAheadOfTheirTime) {
    now += 60;
    const uint64_t expired = now - 15 * GameTime::Day;
    // A gift exactly fifteen days old goes, and one a second younger stays. For the gift dated
    // ahead, now - Time would wrap around in unsigned arithmetic and look very old.
    for (const uint64_t time : {now + 5, expired, expired + 1}) {
        const auto gift = std::make_shared<GIFT_DATA>();
        gift->Time = time;
        Context().AddObject(gift);
    }
    Push();
    Api().Tick();
    const auto gifts = Data().GetGifts();
    ASSERT_EQ(gifts.size(), 2u);
    // The gifts come back by time, oldest first, although the later one was added first.
    EXPECT_EQ(gifts[0]->Time, expired + 1);
    EXPECT_EQ(gifts[1]->Time, now + 5);
}

}  // namespace
