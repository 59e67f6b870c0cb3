/*
 * Runs tea parties, sign-in, gifts, teams, the store and the month card through the game's API and
 * checks both the messages sent and the data that results. Tests prepare the server's records,
 * push them where the player's side must know them, and then call operations. Heard returns what
 * was sent since it was last asked, so an operation missing from its text was silent. Money starts
 * at 1000 and the clock on 10 March 2024 unless a test changes them.
 */
#include "rules/RulesTest.h"

namespace {

class TeaPartyTest : public PlayerTest {
protected:
    static TEAPART_DATA Tea() { return *Data().teaPartData(); }
    void UseUpTheDay() {
        server.teaPartData()->RemainCount = 0;
        Push();
    }
};

TEST_F(TeaPartyTest, AnOutfitIsBoughtOnce) {
    const Guid other = GiveSword(Jade);
    // One outfit leaves 299, one short of a second. The repeated call and the empty id are ignored
    // without a message, so the refusal comes from the other sword.
    SetMoney(599);
    Api().EnableTeaParty(leader);
    Api().EnableTeaParty(leader);
    Api().EnableTeaParty({});
    Api().EnableTeaParty(other);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 301 1 300; push; " + NoMoney);
    EXPECT_TRUE(Card(leader).IsOpenTeaParty);
    EXPECT_TRUE(Data().GetIlluCardData(Iron)->IsOpenTeaParty);
}

TEST_F(TeaPartyTest, BoughtPartiesDoubleInPriceUpToSixteenTimes) {
    // The base price is 20 and doubles with each party: 20 + 40 = 60 for two, then 80. Counts of 0
    // and 4 are ignored, and so is a second 2, which would make four of at most three. The next
    // three cost 160 + 320 + 320 = 800, as the factor stops at 16.
    UseUpTheDay();
    Api().FullUpTeaPartyCount(0);
    Api().FullUpTeaPartyCount(4);
    Api().FullUpTeaPartyCount(2);
    Api().FullUpTeaPartyCount(2);
    Api().FullUpTeaPartyCount(1);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 302 1 60; push; PelvoOnPurchase 302 1 80; push");
    EXPECT_EQ(Tea().RemainCount, 3);

    UseUpTheDay();
    Api().FullUpTeaPartyCount(3);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 302 1 800; push");
    UseUpTheDay();
    Api().FullUpTeaPartyCount(1);
    EXPECT_EQ(Heard(), NoMoney);
    EXPECT_EQ(Tea().multiplePrice, 16);
}

TEST_F(TeaPartyTest, APartyBuysWhatItLacks) {
    UseUpTheDay();
    // Outfit and party cost 300 + 20 = 320 together. With one less neither is bought, so the
    // player does not pay for half of it.
    SetMoney(319);
    Api().TakeTeaParty(leader);
    Api().TakeTeaParty({});
    EXPECT_EQ(Heard(), NoMoney);
    SetMoney(320);
    Api().TakeTeaParty(leader);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 301 1 300; PelvoOnPurchase 302 1 20; push");
    EXPECT_EQ(Tea().RemainCount, 0);
    EXPECT_EQ(Tea().multiplePrice, 2);
    EXPECT_EQ(Card(leader).CurIntimacy, 10);
}

TEST_F(TeaPartyTest, IntimacyRisesToTheLevelsLimitAndAwakensAtItsMaximum) {
    server.GetCardData(leader)->CurIntimacy = 45;
    Api().TakeTeaParty(leader);
    EXPECT_EQ(Card(leader).CurIntimacy, 50);
    EXPECT_FALSE(Card(leader).IsOpenEx);
    EXPECT_EQ(Tea().RemainCount, 2);

    server.GetCardData(leader)->Level = 10;
    // 50 + 65500 = 65550 is more than 16 bits hold; a sum that wrapped there would give 14 instead
    // of the limit of 100.
    SetValue("IntimacyAddCount", "65500");
    Api().TakeTeaParty(leader);
    EXPECT_EQ(Card(leader).CurIntimacy, 100);
    EXPECT_TRUE(Card(leader).IsOpenEx);
    EXPECT_TRUE(Data().GetIlluCardData(Iron)->IsOpenEx);
}

TEST_F(TeaPartyTest, UnderThePlayLimitThePaidOutfitIsGivenButNoIntimacy) {
    ReachPlayLimit();
    Api().TakeTeaParty(leader);
    Api().TakeTeaParty(leader);
    EXPECT_EQ(Avatar().Money, 700u);
    EXPECT_TRUE(Card(leader).IsOpenTeaParty);
    EXPECT_EQ(Card(leader).CurIntimacy, 0);
}

TEST_F(TeaPartyTest, OnlyASceneForSaleIsBoughtAndOnlyOnce) {
    // Scenes 2 and 9 and the second 1 are passed over in silence. Scene 1 takes 600, and the
    // remaining 400 do not pay for scene 3.
    for (const uint16_t scene : {2, 9, 1, 1, 3}) {
        Api().UnlockTeaPartyScene(scene);
    }
    EXPECT_EQ(Heard(), "push; " + NoMoney);
    EXPECT_EQ(Tea().BoughtSceneIndex, std::vector<uint16_t>{1});
    EXPECT_EQ(Avatar().Money, 400u);
}

TEST_F(TeaPartyTest, ThePartiesComeBackOnceADayEvenBeforeTwoInTheMorning) {
    // Spends the day's parties and raises the price before moving the clock, so a 3 can come only
    // from a reset.
    const auto partiesAt = [this](uint64_t time) {
        server.teaPartData()->multiplePrice = 4;
        UseUpTheDay();
        now = time;
        Api().UpdateTeaParty();
        return Tea().RemainCount;
    };
    EXPECT_EQ(partiesAt(Stamp(2024, 3, 11, 0, 30)), 3);
    // The reset is dated 2:00 of the same day even though it is only 0:30. That keeps 0:31 from
    // giving parties again and puts the next reset at 2:00 on the 12th.
    EXPECT_EQ(Tea().LastResetTime, Stamp(2024, 3, 11, 2));
    EXPECT_EQ(partiesAt(Stamp(2024, 3, 11, 0, 31)), 0);
    EXPECT_EQ(partiesAt(Stamp(2024, 3, 12, 1, 59, 59)), 0);
    EXPECT_EQ(partiesAt(Stamp(2024, 3, 12, 2)), 3);
    EXPECT_EQ(Tea().multiplePrice, 1);
}

class ShopTest : public PlayerTest {
protected:
    Guid Gift(uint32_t itemId, uint32_t count) {
        const auto gift = std::make_shared<GIFT_DATA>();
        gift->ItemId = itemId;
        gift->Count = count;
        Context().AddObject(gift);
        Push();
        return gift->Uuid;
    }
    void SignInOn(int month, int day) {
        now = Stamp(2024, month, day);
        Api().CheckIn(0);
    }
};

TEST_F(ShopTest, SigningInPaysOnceADayAndADayWithoutRowsGivesNothing) {
    Api().CheckIn(0);
    Api().CheckIn(0);
    EXPECT_EQ(Heard(), "GetRewards 4001*10 4007*1; push; GetRewards; push");
    EXPECT_EQ(Avatar().Money, 1010u);
    SignInOn(3, 11);
    EXPECT_EQ(Heard(), "GetRewards; push");
    // Day 10 is bit 9 and day 11 bit 10. The 11th has no reward row, but the day still counts as
    // signed.
    EXPECT_EQ(Data().dailyReward()->MonthFlags, 0b11u << 9);
    EXPECT_TRUE(Data().IsMonthCheckin(now, 10));
    EXPECT_FALSE(Data().IsMonthCheckin(now, 9));
    EXPECT_FALSE(Data().IsMonthCheckin(Stamp(2025, 3, 11), 10));
}

TEST_F(ShopTest, RunningDaysAreClaimedOnceAndStartOverAfterAGapOrANewMonth) {
    for (const int day : {26, 27, 28}) {
        SignInOn(3, day);
    }
    Heard();
    // Three days in a row do not earn the reward for four, and the one for three is paid once; the
    // two refused calls say nothing.
    Api().CheckIn(4);
    Api().CheckIn(3);
    Api().CheckIn(3);
    EXPECT_EQ(Heard(), "GetRewards 4002*1 4003*3; push");

    SignInOn(3, 31);
    EXPECT_EQ(Data().GetDailyCheckinTimes(now), 1);
    EXPECT_EQ(Data().dailyReward()->RewardCount, 3);
    // 31 March and 1 April are neighbours, yet the run starts again at 1 with the new month, and
    // the claimed reward is forgotten. The gap before the 31st reset the run but kept the claim.
    SignInOn(4, 1);
    EXPECT_EQ(Data().GetDailyCheckinTimes(now), 1);
    EXPECT_EQ(Data().dailyReward()->MonthFlags, 1u);
    EXPECT_EQ(Data().dailyReward()->RewardCount, 0);
}

TEST_F(ShopTest, AFullCollectionHoldsBackOnlyTheGiftsOfSwords) {
    FillCollection();
    const Guid sword = Gift(Star, 1);
    const Guid money = Gift(4001, 7);
    // The money gift is named twice and paid once, and leader is a sword and not a gift. The sword
    // gift stays in the list for later.
    Api().TakeGift({sword, money, money, leader});
    EXPECT_EQ(Heard(), "NotifyMessage -1 刀剑已达到上限，无法获得新刀剑，请前往噬魂!; GetRewards 4001*7; push");
    EXPECT_EQ(Data().GetGifts().size(), 1u);
    EXPECT_EQ(Avatar().Money, 1007u);
}

TEST_F(ShopTest, TheThirdAndFourthTeamAreSoldFromLevelFive) {
    Api().UnlockTeam();
    EXPECT_EQ(Heard(), "");
    SetPlayerLevel(5);
    // The third team costs 100 and the fourth 202, so 301 is one short of both, and the second
    // call is silent.
    SetMoney(301);
    Api().UnlockTeam();
    Api().UnlockTeam();
    EXPECT_EQ(Heard(), "PelvoOnPurchase 102 1 100; UnlockTeamResult 3; push");
    SetMoney(1000);
    Api().UnlockTeam();
    Api().UnlockTeam();
    EXPECT_EQ(Heard(), "PelvoOnPurchase 102 1 202; UnlockTeamResult 4; push");
    EXPECT_EQ(Data().GetMaxTeam(), 4);
}

TEST_F(ShopTest, TheStoreSellsItsOwnRowWhateverTheClientClaims) {
    // Goods and price come from the row: 600 is taken although the call claims 999999, and a
    // claimed 100 does not help when 400 are left.
    Api().StoreShopping(1, "4001", 0, 999999);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 1 1 600; GetRewards 4002*100 4003*100; push");
    EXPECT_EQ(Avatar().Money, 400u);
    Api().StoreShopping(1, "4002;4003", 1, 100);
    Api().StoreShopping(9, "4002", 0, 1);
    EXPECT_EQ(Heard(), NoMoney + "; " + InvalidValue);
    Api().StoreShopping(2, std::nullopt, 0, 0);
    EXPECT_EQ(Heard(), "GetRewards 102*3; push");
    EXPECT_EQ(Data().GetSwordCardAmount(), 4);
}

TEST_F(ShopTest, TheMonthCardPaysOncePerCalendarDayWhileItRuns) {
    const auto heardAt = [this](uint64_t time) {
        now = time;
        Api().GetRewardsByMonthlyCard();
        return Heard();
    };
    const std::string paid = "GetRewards 4001*100; push";
    EXPECT_EQ(heardAt(now), "");
    // The 12th is paid one hour after the 11th, because the calendar day counts and not 24 hours.
    // Setting the clock back to the 10th earns nothing.
    server.avatarData()->MonthlyCardExpiredDate = Stamp(2024, 3, 12, 23, 59, 59);
    EXPECT_EQ(heardAt(Stamp(2024, 3, 11, 23)), paid);
    EXPECT_EQ(heardAt(Stamp(2024, 3, 11, 23, 59, 59)), "");
    EXPECT_EQ(heardAt(Stamp(2024, 3, 10)), "");
    EXPECT_EQ(heardAt(Stamp(2024, 3, 12)), paid);
    EXPECT_EQ(heardAt(Stamp(2024, 3, 13)), "");
    EXPECT_EQ(Avatar().Money, 1200u);
}

TEST_F(ShopTest, ARewardListWithABadIdPaysNothingAndChangesNothing) {
    // Several lists hold a good item before the bad 999, so paying while still reading the list
    // would leave the first reward behind.
    AddContent(R"({
        "STORE_CONFIG": [{"Index": 1, "GoodsId": "4002;999", "Amount": 1, "Price": 5}],
        "DAILY_REWARD_CONFIG": [{"Tag": "MONTH", "Index": 10, "ItemId": 999}],
        "QUEST_CONFIG": [{"QuestID": 9, "Drop01_Item": 4001, "Drop01_Count": 1, "Drop02_Item": 999}],
        "GEM_CONFIG": [{"ItemId": 2009, "CombineNumber": 1, "CombineTarget": 999}],
        "DROPTABLE_ITEM_CONFIG": [{"GroupId": 2, "ItemId": 999, "Weight": 1000}]})");
    FixDraws(0.9);
    server.battleData()->IsFirstOpenMap = false;
    server.AddGem(2009, 1);
    server.SetForgeSlot(0, {.ItemId = 999});
    const std::vector<Guid> gifts = {Gift(4001, 1), Gift(999, 1)};
    // The quest must be in progress and the expedition over, or those two operations would stop
    // before they reach their rewards.
    Api().QuestUpdate({}, {9});
    Api().ExpeditionStart(1, 0);
    now += 1000;

    const std::function<void()> operations[] = {
        [] { Api().StoreShopping(1, "", 0, 0); }, [] { Api().CheckIn(0); },
        [] { Api().QuestComplete(9); },           [&] { Api().TakeGift(gifts); },
        [] { Api().BattleGoods(1, 1, 1, 1); },    [] { Api().BattleFight(1, BATTLE_RANK::RANK_S); },
        [] { Api().ExpeditionRewards(1, 0); },    [] { Api().RubyCombine(Data().GetGemData(2009)->Uuid); },
        [] { Api().ForgeComplete(0, 0); },
    };
    for (const auto& operation : operations) {
        // The distance from the start of the array is the operation's index, so a failure marked 5
        // belongs to BattleFight.
        SCOPED_TRACE(&operation - operations);
        ExpectFault("invalid item id 999", operation);
    }
}

}  // namespace
