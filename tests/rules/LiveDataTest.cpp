/*
 * Checks the rules for a player's stored records: what opens by level, how attributes and stages
 * are worked out, how amounts grow, and what drops and forging yield. Several QueryTest cases edit
 * records through server, call Push and then read the result through Data(), in that order. Most
 * RollTest cases pin the random source with FixDraws and call static functions of LiveDataServer,
 * so the draw decides the result. The last case builds its own context on a recording Host to see
 * what is reported outside the records.
 */
#include <set>

#include "rules/RulesTest.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

using QueryTest = PlayerTest;
using RollTest = RulesTest;

// Level and purchase are not summed; the larger count wins for gem slots. Level 25 gives two slots
// and one was bought, yet the answer is 2, while level 1 with three bought gives 3. Teams differ:
// below level 5 a purchase has no effect, so level 4 with three bought still has one team.
TEST_F(QueryTest, GemSlotsAndTeamsOpenByLevelOrByPurchase) {
    for (const auto [level, bought, slots] :
         {std::array<uint16_t, 3>{9, 0, 0}, {10, 0, 1}, {20, 0, 2}, {1, 3, 3}, {25, 1, 2}}) {
        CARD_DATA card;
        card.Level = level;
        card.PlugSlotCount = bought;
        EXPECT_EQ(LiveDataCommon::GetSwordSlotCount(card), slots);
    }
    for (const auto [level, bought, teams] : {std::array<uint16_t, 3>{4, 3, 1}, {5, 1, 2}, {5, 4, 4}}) {
        server.avatarData()->MaxTeam = bought;
        SetPlayerLevel(level);
        EXPECT_EQ(Data().GetMaxTeam(), teams);
    }
}

// The sword stands in team 0 at position 2 and in team 2 at position 0. The expected answer (2, 0)
// shows that position 0 of the teams is searched before any later position. Team 1 is empty, so
// the search must also cope with teams of different length.
TEST_F(QueryTest, ASwordIsLocatedByPositionBeforeTeam) {
    const Guid sword = GiveSword(Jade);
    int team = -1;
    int position = -1;
    EXPECT_FALSE(Data().GetTeamLocation(Card(sword), team, position));
    server.SetTeam(0, {leader, {}, sword});
    server.SetTeam(1, {});
    server.SetTeam(2, {sword});
    Push();
    EXPECT_TRUE(Data().GetTeamLocation(Card(sword), team, position));
    EXPECT_EQ(std::pair(team, position), std::pair(2, 0));
    EXPECT_EQ(ErrorOf([] { Data().GetTeam(4); }), "invalid team index");
    EXPECT_EQ(ErrorOf([] { Data().GetForgeSlot(4); }), "invalid forge slot index");
}

// The first two calls agree with raw values of 301 life and 51 attack times 1.5, fractions
// dropped: 451.5 becomes 451 and 76.5 becomes 76. Defence stays 30, and the flag adds the gem's 6.
// The third call is unscaled and takes the sign's -1 off attack, hence 50.
TEST_F(QueryTest, ShownAttributesScaleLifeAndAttackOnly) {
    CARD_DATA card(Jade, 0);
    card.Level = 2;
    card.Plugins[2] = {2001, {.DEF = 6, .SPU_Range = 1}};
    DIVINATION_CONFIG sign;
    sign.Add.ATT = -1;
    EXPECT_EQ(Data().CalcCardFightAttributes(card, false), (FIGHT_ATTRIBUTES{451, 76, 30}));
    EXPECT_EQ(Data().CalcCardFightAttributes(card, true), (FIGHT_ATTRIBUTES{451, 76, 36, 0, 0, 0, 1}));
    EXPECT_EQ(Data().GetCardFightAttribues(card, &sign), (FIGHT_ATTRIBUTES{301, 50, 36, 0, 0, 0, 1}));
    // A gem with both a range and a ratio is shown by its ratio, 25 here, not by the range of 1. A
    // plugin with item id 0 gives 0 even when it carries an attribute.
    EXPECT_EQ(Data().GetGemAttr({2001, {.SPU_Range = 1, .SPU_Ratio = 25}}), 25);
    EXPECT_EQ(Data().GetGemAttr({0, {.HP = 1}}), 0);
}

// Names are looked up across money, resources, swords, gems and skills through one call. Id 4008
// has no name and must give an empty Text instead of an error.
TEST_F(QueryTest, ItemsOfEveryKindHaveNames) {
    const std::pair<uint32_t, Zarn::Text> names[] = {
        {4001, "符"}, {4005, "漆"}, {4007, "异宝"}, {Jade, "Jade"}, {2001, "Red琳琅"}, {3002, "Skill 2"}, {4008, {}}};
    for (const auto& [id, name] : names) {
        EXPECT_EQ(Data().GetItemName(id), name);
    }
}

// The three numbers compare from left to right, so "1,5,4" is behind 2,2,2 because its map is
// lower, whatever its part and level. The furthest stage itself does not count as passed.
TEST_F(QueryTest, AStageIsPassedWhenItLiesBeforeTheFurthest) {
    server.battleData()->Max_MapId = 2;
    server.battleData()->Max_MapPartIndex = 2;
    server.battleData()->Max_MapLevelIndex = 2;
    Push();
    for (const char* passed : {"1,5,4", "2,1,4", "2,2,1", " 1, 1, 1 "}) {
        EXPECT_TRUE(Data().IsTongGuan(passed)) << passed;
    }
    for (const char* ahead : {"2,2,2", "2,3,1", "3,1,1"}) {
        EXPECT_FALSE(Data().IsTongGuan(ahead)) << ahead;
    }
    // Two numbers instead of three are an error, and so is 70000, which does not fit in 16 bits.
    // Neither may be answered with true or false.
    EXPECT_EQ(ErrorOf([] { Data().IsTongGuan("1,1"); }), "can shu error");
    EXPECT_ANY_THROW(Data().IsTongGuan("1,1,70000"));
    EXPECT_EQ(Data().GetStageName("1,1,1"), "The ford");
}

// Map 6, part 6, level 5, node 17 and node 0 each lie just outside the accepted range. Such a call
// must be dropped before a record is created, which the null check after the loop shows.
TEST_F(QueryTest, ClearedNodesAreKeptPerLevelWithinTheStory) {
    for (const auto [map, part, level, node] :
         {std::array<uint16_t, 4>{6, 1, 1, 1}, {1, 6, 1, 1}, {1, 1, 5, 1}, {1, 1, 1, 17}, {1, 1, 1, 0}}) {
        server.SetLevelNode(map, part, level, node);
    }
    EXPECT_EQ(Context().GetObject<BATTLE_FIELD_DATA>(), nullptr);

    // This call creates the record for map 2, without which battleField(2) could not be shortened
    // in the next line. The short list then has to read as no nodes cleared and grow on the next
    // write.
    server.SetLevelNode(2, 1, 1, 2);
    server.battleField(2)->Levels.resize(1);
    EXPECT_EQ(server.GetLevelNode(2, 3, 4), 0u);
    server.SetLevelNode(2, 3, 4, 1);
    server.SetLevelNode(2, 3, 4, 3);
    Push();
    // A part has four levels, so part 3, level 4 is at index (3 - 1) * 4 + (4 - 1) = 11. Node n
    // sets bit n - 1, which makes nodes 1 and 3 the mask 0b101. GetLevelNodes puts a node's number
    // in its own place and 0 where it is not cleared.
    EXPECT_EQ(Data().battleField(2)->Levels.at(11), 0b101u);
    EXPECT_EQ(Data().GetLevelNodeCount(2, 3, 4), 2u);
    EXPECT_EQ(Data().GetLevelNodes(2, 3, 4), (std::array<int, 30>{1, 0, 3}));
}

// Plain 32-bit addition would turn UINT32_MAX + 2 into 1 and 50 + UINT32_MAX into 49. Item amounts
// have to stay at the maximum instead, and huge experience has to end at the level limit.
TEST_F(QueryTest, AmountsStopAtTheirLargestValue) {
    for (const uint32_t item : {4001, 4002, 4005, 4006, 4007, 2001, 3001}) {
        server.AddItems({{item, UINT32_MAX}, {item, 2}}, "test");
    }
    server.avatarData()->CurExp = 50;
    server.AddAvatarExp(UINT32_MAX);
    server.GetCardData(leader)->CurExp = 50;
    server.AddCardExp(*server.GetCardData(leader), UINT32_MAX);
    Push();
    const AVATAR_DATA avatar = Avatar();
    for (const uint32_t amount :
         {avatar.Money, avatar.CurRes.R1, avatar.CurRes.R4, avatar.ForgeTicket, avatar.ForgeAuxMat,
          Data().GetGemData(2001)->Count, Data().GetEffectData(3001)->Count}) {
        EXPECT_EQ(amount, UINT32_MAX);
    }
    // The avatar stops at level 6 with no experience left over, so the surplus beyond the last
    // level is discarded.
    EXPECT_EQ(std::pair(avatar.Level, avatar.CurExp), std::pair(uint16_t{6}, 0u));
    EXPECT_EQ(Card(leader).Level, 21);
}

// The draw is taken as a share of the whole weight. Everything below 0.75 gives the item, and from
// 0.75 on the result is an empty list, which is a valid outcome. An unknown group, by contrast,
// throws.
TEST_F(RollTest, ADropIsOneDrawByWeightOverBothGroups) {
    for (const double draw : {0.0, 0.749}) {
        FixDraws(draw);
        EXPECT_EQ(LiveDataServer::GetDropItems(1, 2), (RewardList{{4007, 2}}));
    }
    FixDraws(0.75);
    EXPECT_EQ(LiveDataServer::GetDropItems(1, 2), RewardList{});
    EXPECT_ANY_THROW(LiveDataServer::GetDropItems(1, 99));
}

// The arguments are the lower bounds, the upper bounds and the present values. Life ranges over 3
// to 5 and is now 4, so 4 must not come up; attack is now 0, outside its range, so all three
// values may. Defence can only be 6 and keeps it. A hundred rolls make it very unlikely that a
// possible value is missed.
TEST_F(RollTest, AGemRollCoversItsRangeButForThePresentValue) {
    std::set<int> fromInside;
    std::set<int> fromOutside;
    for (int roll = 0; roll < 100; ++roll) {
        const FIGHT_ATTRIBUTES rolled = LiveDataServer::GetGemAttr({3, 3, 6, 2}, {5, 5, 6, 0}, {4, 0, 6, 1});
        fromInside.insert(rolled.HP);
        fromOutside.insert(rolled.ATT);
        EXPECT_EQ(std::pair(rolled.DEF, rolled.SP), std::pair(6, 0));
    }
    EXPECT_EQ(fromInside, (std::set{3, 5}));
    EXPECT_EQ(fromOutside, (std::set{3, 4, 5}));
}

// Iron weighs 30 and Jade 10, so without the material Iron takes draws below 30 / 40 = 0.75.
// Resources choose which formulas compete, and a draw of 0 then picks the first one still in
// reach.
TEST_F(RollTest, TheForgeDrawsOnceAmongTheFormulasInReach) {
    AddContent(R"({"FORGE_FORMULA_CONFIG": [
        {"ItemID": 103, "MakeRes": {"R1": 1200, "R2": 100, "R3": 100, "R4": 100}, "Weight": 1000}]})");
    const auto forged = [](AVATAR_RESOURCE resources, bool withAuxMat, double draw) {
        FixDraws(draw);
        const FORGE_FORMULA_CONFIG* formula = LiveDataServer::Forge(resources, withAuxMat);
        return formula ? formula->ItemID : 0;
    };
    const AVATAR_RESOURCE small = {100, 100, 100, 100};
    EXPECT_EQ(forged(small, false, 0.74), Iron);
    EXPECT_EQ(forged(small, false, 0.76), Jade);
    EXPECT_EQ(forged(small, false, 0.999), Jade);
    // The material adds 999 * 4 / 1000 / 0.05 to the weights 30 and 10.
    EXPECT_EQ(forged(small, true, 0.25), Iron);
    // The border between 0.25 and 0.26 fits the extra 79.92 going to Jade alone: Iron then holds
    // 30 of 119.92, about 0.2502.
    EXPECT_EQ(forged(small, true, 0.26), Jade);
    EXPECT_EQ(forged({549, 550, 550, 550}, false, 0), Iron);
    EXPECT_EQ(forged({550, 550, 550, 550}, false, 0), Jade);
    EXPECT_EQ(forged({1200, 100, 100, 100}, false, 0), Star);
    // More is not better: 5000 of R1 exceeds the 1200 of the added formula but lies too far from
    // it, so Forge returns null and the helper turns that into 0.
    EXPECT_EQ(forged({5000, 100, 100, 100}, false, 0), 0u);
}

/// A host that keeps books, unlike the in-process server.
struct Host : Zarn::IServerProxy {
    void SendData(const std::string&, const Zarn::Arguments&) override {}
    void Log(const std::string& action, const std::vector<std::string>& data) override {
        books += action;
        for (const std::string& text : data) {
            books += " " + text;
        }
        books += "; ";
    }
    // The refusal is thrown before the entry is written, so a refused spend leaves no trace in
    // books.
    void Consume(uint32_t count, const std::string& reason) override {
        if (refuses) {
            throw std::runtime_error("the account is frozen");
        }
        Log("Consume", {std::to_string(count), reason});
    }
    void AddMoney(uint32_t count, const std::string& reason) override {
        Log("AddMoney", {std::to_string(count), reason});
    }

    std::string books;
    bool refuses = false;
};

TEST_F(RulesTest, TheHostHearsOfMoneyAndItemsAndMayRefuseASpend) {
    Host host;
    Zarn::UserContext context(host);
    TesskGameNetworkServerApiImpl operations(context);
    LiveDataServer& data = operations.dataManager();
    operations.CreateAvatar("");
    operations.SelectSword(Iron);
    data.AddItem(4001, 5, "why");
    EXPECT_EQ(std::exchange(host.books, ""),
              "AddMoney 1000 avatar init; AddItem 2001 5 角色创立; AddItem 4001 5 why; AddMoney 5 InGame; ");
    // Without a reason the item is refused before anything is reported. The next check of books
    // would otherwise begin with this AddItem.
    EXPECT_EQ(ErrorOf([&] { data.AddItem(4001, 5, std::nullopt); }), "ItemID is4001,Get Count is5,The reason is null");

    FixDraws(0);
    // The request asks for 50 of R1 and 90 of R4, but 0 and 80 are held. The log therefore has no
    // removal of 4002 and just 80 of 4005, and money is spent as well. The charge of 105 takes the
    // balance from 1000 + 5 to 900.
    data.avatarData()->CurRes = {0, 60, 70, 80};
    operations.Forge(0, {50, 50, 50, 90}, true);
    EXPECT_EQ(std::exchange(host.books, ""),
              "Consume 105 forge; RemoveItem 4003 50 铸灵; RemoveItem 4004 50 铸灵; RemoveItem 4005 80 铸灵; "
              "RemoveItem 4006 1 铸灵; ForgeSword 0 50 50 80 0 101; ");

    host.refuses = true;
    // A spend of zero succeeds although this host would refuse any count. For a real amount the
    // host's exception becomes false, and the balance must stay at 900.
    EXPECT_TRUE(data.UseMoney(0, "free"));
    EXPECT_FALSE(data.UseMoney(1, "refused"));
    EXPECT_EQ(data.avatarData()->Money, 900u);
}

}  // namespace
