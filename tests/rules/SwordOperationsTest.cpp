/*
 * Exercises the forge and what can be done to a sword: feeding, teams, gems, skills and action
 * points. Tests arrange records on the server, act through the client's API, and compare the
 * replies heard and the client's records. A refused operation answers with a NotifyMessage or with
 * silence, and the tests pin down which. Some edits to the server skip Push and reach the client
 * with the push of the operation that follows.
 */
#include "rules/RulesTest.h"

namespace {

const Guid Stranger = Guid::NewGuid();
constexpr AVATAR_RESOURCE Least = {50, 50, 50, 50};

/// Every forging makes `Iron` in 600 seconds.
class ForgeTest : public PlayerTest {
protected:
    ForgeTest() { FixDraws(0); }
};

TEST_F(ForgeTest, AForgingTakesWhatIsHeldAndIsCollectedWhenDue) {
    Api().Forge(1, Least, false);
    EXPECT_EQ(Heard(), "push");
    EXPECT_EQ(Avatar().CurRes, (AVATAR_RESOURCE{4150, 4150, 4150, 4150}));
    EXPECT_EQ(Avatar().ForgeTicket, 2u);
    EXPECT_EQ(Data().GetCompleteForgeMoney(Data().GetForgeSlot(1)), 60u);

    // A forging of 600 seconds can be collected with fewer than 30 left: 570 is refused, 571
    // accepted. The second argument is the time to pay off, here none, so the money stays at 1000.
    now += 570;
    Api().ForgeComplete(1, 0);
    EXPECT_EQ(Heard(), "NotifyMessage -1 shi jian wei dao");
    now += 1;
    Api().ForgeComplete(1, 0);
    EXPECT_EQ(Heard(), "ForgeResult 101; push");
    EXPECT_EQ(Data().GetSwordCardAmount(), 2);
    EXPECT_EQ(Data().GetForgeSlot(1).ItemId, 0u);
    EXPECT_EQ(Avatar().Money, 1000u);
}

TEST_F(ForgeTest, WhatIsLackingIsBoughtAtPricesRoundedUpInFloat) {
    server.avatarData()->CurRes = {119, 40, 50, 4200};
    server.avatarData()->ForgeTicket = 0;
    Api().Forge(0, {300, 50, 50, 50}, true);
    // 300 - 119 leaves 181 to buy and 50 - 40 leaves 10. The call names the exact price, but the
    // charge is whole: 90.5 for the resource becomes 91, while 30.9 for the ticket becomes 30. The
    // sum is 192, leaving 808.
    EXPECT_EQ(Heard(),
              "PelvoOnPurchase 4002 181 90.5; PelvoOnPurchase 4003 10 1; PelvoOnPurchase 4006 1 30.9; "
              "PelvoOnPurchase 4007 1 70; push");
    EXPECT_EQ(Avatar().Money, 1000u - 91 - 1 - 30 - 70);
    EXPECT_EQ(Avatar().CurRes, (AVATAR_RESOURCE{0, 0, 0, 4150}));
}

TEST_F(ForgeTest, RefusalsComeBeforeAnythingIsTaken) {
    Api().Forge(0, Least, false);
    SetMoney(59);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Api().Forge(2, Least, false); }, "out of slots range"},
        {[] { Api().Forge(0, Least, false); }, "forge slot in used"},
        {[] {
             Api().Forge(1, {50, 50, 50, 49}, false);
         },
         "每个资源不能少于50"},
        {[] { Api().Forge(1, Least, true); }, "符不够"},
        {[] { Api().ForgeComplete(2, 0); }, "out of range of slots"},
        {[] { Api().ForgeComplete(1, 0); }, "not data"},
        {[] { Api().ForgeComplete(0, 600); }, "符不够"},
        {[] { Api().ExtendForgeStage(); }, "符不够"},
    };
    for (const auto& [operation, refusal] : cases) {
        operation();
        EXPECT_EQ(Heard(), std::string("NotifyMessage -1 ") + refusal);
    }
    // 2000 is within the 4150 held, yet this amount is turned down without a reply.
    Api().Forge(1, {2000, 50, 50, 50}, false);
    EXPECT_EQ(Heard(), "");
}

TEST_F(ForgeTest, APriceBeyondThirtyTwoBitsIsNeverAffordable) {
    SetValue("Forge_MatRatio", "0");
    SetMoney(UINT32_MAX);
    // With 4200 held, 2^31 remain to be bought. Even the largest amount of money must not cover
    // this, as it could if the price were cut to 32 bits.
    Api().Forge(0, {50, 50, 4200 + (1u << 31), 50}, false);
    EXPECT_EQ(Heard(), NoMoney);
}

TEST_F(ForgeTest, AFullCollectionKeepsTheChargeAndTheFinishedSword) {
    Api().Forge(0, Least, false);
    FillCollection();
    Api().ForgeComplete(0, 600);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 402 1 60; NotifyMessage -1 刀剑已达到上限，无法获得新刀剑，请前往噬魂!; push");
    Api().SwordCombine(leader, {Data().GetCardData(Jade)->Uuid});
    Heard();
    // The time was paid off at the first attempt, so collecting now costs nothing more: 1000 - 60
    // = 940. Feeding a sword to the leader made the room.
    Api().ForgeComplete(0, 0);
    EXPECT_EQ(Heard(), "ForgeResult 101; push");
    EXPECT_EQ(Avatar().Money, 940u);
}

TEST_F(ForgeTest, TheForgeGrowsToFourSlots) {
    // Two slots are open at first. The third attempt meets silence, and not for lack of money: 600
    // remain.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Api().ExtendForgeStage();
    }
    EXPECT_EQ(Heard(), "PelvoOnPurchase 401 1 200; push; PelvoOnPurchase 401 1 200; push");
    EXPECT_EQ(Data().forgeStageData()->OpenSlot, 4);
}

class SwordTest : public PlayerTest {
protected:
    const Guid gems = Data().GetGemData(2001)->Uuid;
};

TEST_F(SwordTest, GemsCombineAsOftenAsTheyFit) {
    server.AddGem(2001, 2);
    Api().RubyCombine(gems);
    EXPECT_EQ(Data().GetGemData(2001)->Count, 1u);
    EXPECT_EQ(Data().GetGemData(2002)->Count, 2u);
    Heard();
    // Two gems of 2002 are too few to combine, and `leader` is the id of a sword.
    Api().RubyCombine(Data().GetGemData(2002)->Uuid);
    Api().RubyCombine(leader);
    EXPECT_EQ(Heard(), InvalidValue + "; " + InvalidValue);
}

TEST_F(SwordTest, DevouringSkipsWhatMustNotBeEaten) {
    const Guid target = GiveSword(Star);
    const Guid fodder = GiveSword(Jade, 10);
    const Guid locked = GiveSword(Jade);
    Api().LockSword(locked);
    // `fodder` and the new Iron are eaten, `fodder` once though listed twice. The target itself, a
    // team member, a locked sword, an empty id and an unknown one are passed over, so 5 - 2 = 3
    // remain.
    Api().SwordCombine(target, {fodder, fodder, target, leader, locked, {}, Stranger, GiveSword(Iron)});
    EXPECT_EQ(Data().GetSwordCardAmount(), 3);
    // 450 * 0.9, and 5 * 0.9 rounded to the even 4.
    EXPECT_EQ(Card(target).Level, 5);
    EXPECT_EQ(Card(target).CurExp, 9u);

    // LockSword is a toggle, so this unlocks. The two refused targets must not consume `locked`,
    // which the last call then eats.
    Api().LockSword(locked);
    const Guid atTheTop = GiveSword(Star, 21);
    Api().SwordCombine(atTheTop, {locked});
    Api().SwordCombine(Stranger, {locked});
    EXPECT_EQ(Heard(), "");
    Api().SwordCombine(target, {locked});
    EXPECT_EQ(Data().GetCardData(locked), nullptr);
}

TEST_F(SwordTest, ATeamHasFivePositionsOfDifferentSwordsHeld) {
    const Guid jade = GiveSword(Jade);
    const Guid twin = GiveSword(Iron);
    // Refused in turn: two swords of one kind, one sword twice, one not held, four positions, and
    // a team that is not open.
    Api().TeamBuild(0, {leader, twin, {}, {}, {}});
    Api().TeamBuild(0, {leader, {}, {}, {}, leader});
    Api().TeamBuild(0, {leader, Stranger, {}, {}, {}});
    Api().TeamBuild(0, {leader, jade, {}, {}});
    Api().TeamBuild(1, {leader, jade, {}, {}, {}});
    EXPECT_EQ(Heard(), "");
    Api().TeamBuild(0, {{}, jade, {}, twin, {}});
    EXPECT_EQ(Avatar().Team1, (std::vector<Guid>{{}, jade, {}, twin, {}}));
}

TEST_F(SwordTest, AGemIsInlaidRerolledAndLostWhenReplaced) {
    const Guid sword = GiveSword(Jade, 20);
    server.GetCardData(sword)->Plugins.clear();
    FixDraws(0);
    Api().PluginInstall(sword, 1, gems);
    EXPECT_EQ(Card(sword).Plugins[1].FightAttributes, (FIGHT_ATTRIBUTES{.ATT = 3, .DEF = 6}));
    SetMoney(15);
    // The draw is still 0, yet ATT goes from 3 to 4, so a reroll does not simply repeat the
    // installation.
    Api().PluginRandom(sword, 1);
    Api().PluginRandom(sword, 1);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 103 1 15; push; " + NoMoney);
    EXPECT_EQ(Card(sword).Plugins[1].FightAttributes, (FIGHT_ATTRIBUTES{.ATT = 4, .DEF = 6}));

    Api().RubyCombine(gems);
    const Guid better = Data().GetGemData(2002)->Uuid;
    Api().PluginInstall(GiveSword(Jade, 19), 0, better);
    EXPECT_EQ(Heard(), "NotifyMessage -1 insufficient card level");
    // The replaced gem's attributes vanish and the gem does not come back: 2001 stays at 1.
    Api().PluginInstall(sword, 1, better);
    EXPECT_EQ(Card(sword).GemAttributes(), FIGHT_ATTRIBUTES{.HP = 50});
    EXPECT_EQ(Data().GetGemData(2001)->Count, 1u);
    Heard();
    Api().PluginInstall(sword, 0, better);
    EXPECT_EQ(Heard(), InvalidValue);
}

TEST_F(SwordTest, WhatIsNotHeldOrNotOpenIsAnInvalidValue) {
    // At level 10 slot 1 is still closed, while slot 0 is open but empty.
    const Guid sword = GiveSword(Jade, 10);
    const std::function<void()> operations[] = {
        [&] { Api().PluginInstall(Stranger, 0, gems); },
        [&] { Api().PluginInstall(sword, 0, Stranger); },
        [&] { Api().PluginInstall(sword, 1, gems); },
        [&] { Api().PluginRandom(Stranger, 0); },
        [&] { Api().PluginRandom(sword, 0); },
        [&] { Api().PluginRandom(sword, 1); },
        [&] { Api().PluginOpenSlot(gems); },
        [&] { Api().FullUpExecu(Stranger); },
        [&] { Api().LockSword({}); },
    };
    for (const auto& operation : operations) {
        operation();
        // The pointer difference is the index of the failing operation.
        EXPECT_EQ(Heard(), InvalidValue) << &operation - operations;
    }
}

TEST_F(SwordTest, GemSlotsAreBoughtAfterTheFreeOnes) {
    const Guid sword = GiveSword(Jade, 20);
    // Level 20 brings two free slots. The third costs 30 and the fourth 40, which leaves 9; of the
    // two calls after that, one is answered.
    SetMoney(79);
    for (int attempt = 0; attempt < 3; ++attempt) {
        Api().PluginOpenSlot(sword);
    }
    Api().PluginOpenSlot(leader);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 104 1 30; push; PelvoOnPurchase 104 1 40; push; " + NoMoney);
    EXPECT_EQ(Card(sword).PlugSlotCount, 4);
}

TEST_F(SwordTest, ASkillUsesACopyInHandOrIsBought) {
    const Guid skill = Data().GetEffectData(3002)->Uuid;
    server.AddEffect(3002, 1);
    const Guid sword = GiveSword(Jade, 10);
    SetMoney(80);
    Api().ShayiInstall(leader, skill);
    Api().ShayiInstall(sword, gems);
    EXPECT_EQ(Heard(), "");
    // The first attempt uses the copy in hand, the second buys one for 80 and the third finds no
    // money. The record stays at a count of 0, so its id still works for buying.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Api().ShayiInstall(sword, skill);
    }
    EXPECT_EQ(Heard(), "push; PelvoOnPurchase 3002 1 80; push; " + NoMoney);
    EXPECT_EQ(Card(sword).EffectId, 3002u);
    EXPECT_EQ(Data().GetEffectData(3002)->Count, 0u);
}

TEST_F(SwordTest, BoughtActionPointsPassFiftyButNeverWrap) {
    SetMoney(100);
    Api().FullUpExecu(leader);
    EXPECT_EQ(Card(leader).CurExecu, 100);
    // 65500 + 50 is 65550, which would wrap to 14 in 16 bits; the count stops at 65535 instead.
    // The last call is refused for the full count, not for money, though none is left.
    server.GetCardData(leader)->CurExecu = 65500;
    Api().FullUpExecu(leader);
    Api().FullUpExecu(leader);
    EXPECT_EQ(Heard(), "PelvoOnPurchase 101 1 50; push; PelvoOnPurchase 101 1 50; push; " + InvalidValue);
    EXPECT_EQ(Card(leader).CurExecu, 65535);
}

TEST_F(SwordTest, ActionPointsAtTheirLargestCountAreNotSold) {
    SetMoney(100);
    server.GetCardData(leader)->CurExecu = 65535;
    Push();
    Api().FullUpExecu(leader);
    Api().FullUpExecu(leader);
    EXPECT_EQ(Heard(), InvalidValue + "; " + InvalidValue);
    EXPECT_EQ(Avatar().Money, 100u);
    EXPECT_EQ(Card(leader).CurExecu, 65535);
}

}  // namespace
