/*
 * Tests quests from acceptance to reward, along with the reset times of repeating ones. QuestTest
 * sends operations to the server and, for progress, reads the client's quest manager, so a count
 * has to survive the way from one to the other. Take swaps the target of a single test quest,
 * which lets one table cover many kinds of target. Other cases call QuestUpdate with the quests to
 * renew and those to accept, then look at what is in progress. The reset calculation is a pure
 * function and is tested without a player.
 */
#include <fmt/core.h>

#include <algorithm>

#include "rules/RulesTest.h"

namespace {

class QuestTest : public PlayerTest {
protected:
    /// Takes quest 50, which has that one target, afresh.
    void Take(const std::string& kind, const std::string& parameters) {
        // The old quest has to leave both sides before its configuration is replaced. QuestUpdate
        // and UpdateQuests carry the removal to the client, and the same pair afterwards brings in
        // the new target.
        server.questData()->Inprogress.Remove(Tested);
        Api().QuestUpdate({}, {});
        Client().questManager().UpdateQuests();
        AddContent(
            fmt::format(R"({{"QUEST_CONFIG": [{{"QuestID": 50, "Target02_Type": "{}", "Target02_Value": [{}]}}]}})",
                        kind, parameters));
        Api().QuestUpdate({}, {Tested});
        Client().questManager().UpdateQuests();
    }

    /// Progress as the quest screen reads it.
    static std::string Progress() {
        // The target is configured as the second one, so it sits at index 1 even though the first
        // is not set.
        const QuestTarget& target = *Client().questManager().GetQuest(Tested)->GetTargets().at(1);
        return fmt::format("{} {}/{}", target.GetTargetName(), target.GetValue(), target.GetMaxValue());
    }

    static std::vector<uint32_t> Running() {
        std::vector<uint32_t> ids;
        for (const auto& [id, progress] : Data().questData()->Inprogress) {
            ids.push_back(id);
        }
        // Sorting keeps the expected lists independent of the order in which the map yields its
        // entries.
        std::ranges::sort(ids);
        return ids;
    }

    static constexpr uint32_t Tested = 50;
};

// Each row takes the quest afresh, plays and reads the progress, but the player stays the same
// throughout. Levels, gems and spent money carry over, so moving a row can change the outcome of
// later ones.
TEST_F(QuestTest, EachTargetCountsWhatItsOperationDoes) {
    using enum BATTLE_RANK;
    // Enough money for all rows, so that no operation is refused for lack of it.
    SetMoney(100000);
    const Guid veteran = GiveSword(Star, 10);
    const Guid gems = Data().GetGemData(2001)->Uuid;
    // One battle with two wins, a defeat and a rank outside the known values. The last two must
    // not count, which is why clearing any stage gives 2 and not 4.
    const auto fights = [] {
        Api().BeginBattle(1, 1, 1, 0);
        Api().BattleFight(1, RANK_A);
        Api().BattleFight(2, RANK_C);
        Api().BattleFight(2, RANK_FAIL);
        Api().BattleFight(2, static_cast<BATTLE_RANK>(6));
    };
    const auto feed = [&] {
        Api().SwordCombine(veteran, {});
        Api().SwordCombine(veteran, {GiveSword(Iron)});
        Api().SwordCombine(veteran, {GiveSword(Iron), GiveSword(Iron)});
    };
    const auto expedition = [&] {
        Api().ExpeditionStart(1, 0);
        // The expedition needs time to pass before its reward can be fetched; without this step
        // nothing would be completed.
        now += 1000;
        Api().ExpeditionRewards(1, 0);
    };
    // The second sword gains less than the first, and the progress is to stay at the best level,
    // 5, instead of following the latest one or adding up.
    const auto levelUp = [&] {
        server.AddCardExp(*server.AddCard(Jade), 400);
        server.AddCardExp(*server.AddCard(Jade), 100);
        Push();
    };
    // In the stage, boss and expedition rows a leading 0 stands for any, as "0, 0, 0, 1" shows by
    // counting fights on map 1. Progress stops at its goal: two wins against a goal of 1 read 1/1.
    // The two rows at the end have too few parameters and must give 0/0 without failing.
    const struct {
        const char* kind;
        const char* parameters;
        std::function<void()> play;
        const char* progress;
    } cases[] = {
        {"AvatarUpLevel", "3, 9", [&] { server.AddAvatarExp(650), Push(); }, "玩家等级 2/9"},
        {"CardChuZhan", "5", fights, "刀剑出战 1/5"},
        {"CardChuZhan", "101, 1, 0, 5", fights, "刀剑出战 1/5"},
        {"CardChuZhan", "101, 102, 5", fights, "刀剑出战 0/5"},
        {"CardUpLevel", "0, 9", levelUp, "刀剑等级 5/9"},
        {"CardUpLevel", "102, 3", levelUp, "刀剑等级 3/3"},
        {"CardUpLevel", "101, 3", levelUp, "刀剑等级 0/3"},
        {"WanChengFuBen", "1, 0, 1, 9", fights, "通关副本 2/9"},
        {"WanChengFuBen", "0, 0, 0, 1", fights, "通关副本 1/1"},
        {"TongGuanBoss", "1, 1, 0, 9", fights, "通关Boss 1/9"},
        {"TongGuanBoss", "2, 0, 0, 9", fights, "通关Boss 0/9"},
        {"ChaHuiCiShu", "2", [&] { Api().TakeTeaParty(leader); }, "茶会次数 1/2"},
        {"DuanDaoChengGong", "2",
         [] {
             Api().Forge(0, {50, 50, 50, 50}, false), Api().ForgeComplete(0, 3600);
         },
         "锻刀 1/2"},
        {"LinLangXingQian", "2", [&] { Api().PluginInstall(veteran, 0, gems); }, "琳琅镶嵌 1/2"},
        {"LinLangShuaXin", "2", [&] { Api().PluginRandom(veteran, 0); }, "琳琅重置 1/2"},
        {"LinLangHeCheng", "3", [&] { Api().RubyCombine(gems), Api().RubyCombine(gems); }, "琳琅合成 2/3"},
        {"ShouJiZiYuan", "4002, 500", [] { Api().StoreShopping(1, "", 0, 0); }, "收集资源 100/500"},
        {"ShouJiZiYuan", "4002, 500",
         [&] {
             // The amounts 1 and UINT32_MAX would add up to 0 in 32 bits, so the progress must be
             // limited while adding.
             server.AddItems({{4002, 1}, {4002, UINT32_MAX}}, "test"), Push();
         },
         "收集资源 500/500"},
        {"TunShiDaoJianCiShu", "9", feed, "吞噬刀剑次数 3/9"},
        {"TunShiDaoJianGeShu", "2, 9", feed, "吞噬刀剑 1/9"},
        {"WanChengExpedition", "0, 2", expedition, "远征 1/2"},
        {"WanChengExpedition", "7, 2", expedition, "远征 0/2"},
        {"XiaoHaoFu", "20", [] { Api().BattleSee(1); }, "消耗符 12/20"},
        {"XiaoHaoFu", "20, 1", [] { Api().BattleSee(1); }, "消耗符 0/20"},
        {"TongGuanBoss", "1", fights, "通关Boss 0/0"},
        {"CardChuZhan", "", fights, "刀剑出战 0/0"},
    };
    for (const auto& [kind, parameters, play, progress] : cases) {
        Take(kind, parameters);
        play();
        EXPECT_EQ(Progress(), progress) << kind << " " << parameters;
    }
}

TEST_F(QuestTest, AQuestIsTakenCountedPaidOnceAndOpensItsChild) {
    // Quest 1 is listed twice and 99 does not exist; both are passed over. Quests 2 and 3 are held
    // back until quest 1 is done and the player has reached level 5.
    Api().QuestUpdate({}, {1, 1, 2, 3, 99});
    EXPECT_EQ(Running(), std::vector{1u});
    // With its progress data gone the quest has nothing to count into, so BattleSee does not
    // finish it and QuestComplete stays silent. After a new login it can count again.
    server.questData()->Inprogress.At(1).Data.clear();
    Api().BattleSee(1);
    Heard();
    Api().QuestComplete(1);
    Api().QuestComplete(2);
    EXPECT_EQ(Heard(), "");

    Relogin();
    Api().BattleSee(1);
    Heard();
    Api().QuestComplete(1);
    // The second completion gets no answer and no reward: the tickets rise from 3 to 5, not to 7.
    Api().QuestComplete(1);
    EXPECT_EQ(Heard(), "QuestResult 4006*2 2001*1; push");
    EXPECT_EQ(Avatar().ForgeTicket, 5u);

    SetPlayerLevel(5);
    // Asking to renew quest 1 has no effect, since it does not repeat; it is absent from the
    // running list.
    Api().QuestUpdate({1}, {1, 2, 3});
    EXPECT_EQ(Running(), (std::vector{2u, 3u}));
}

TEST_F(QuestTest, ADailyQuestComesBackOnlyAfterItsResetTime) {
    Api().QuestUpdate({}, {4});
    Heard();
    Api().QuestComplete(4);
    EXPECT_EQ(Heard(), "QuestResult; push");
    // At exactly 05:00 the quest is still done. Renewal needs a time later than the reset, hence
    // the extra second.
    now = Stamp(2024, 3, 11, 5);
    Api().QuestUpdate({4}, {4});
    EXPECT_TRUE(Running().empty());
    ++now;
    Api().QuestUpdate({4}, {4});
    EXPECT_EQ(Running(), std::vector{4u});
    now += GameTime::Day;
    // A running daily quest is also dropped when its reset has passed. It returns only if it is in
    // the second list, which is empty here.
    Api().QuestUpdate({4}, {});
    EXPECT_TRUE(Running().empty());
}

// Both ends belong to the window: a quest is accepted at AcceptTime itself and still runs at
// EndTime, 8 seconds later. One second after that it is gone.
TEST_F(QuestTest, TimedQuestsLiveOnlyWithinTheirWindow) {
    AddContent(fmt::format(R"({{"QUEST_CONFIG": [{{"QuestID": 60, "AcceptTime": {0}, "EndTime": {1}}},
                                                 {{"QuestID": 61, "AcceptTime": {0}, "EndTime": {1}}}]}})",
                           now + 1, now + 9));
    Api().QuestUpdate({}, {60, 61});
    EXPECT_TRUE(Running().empty());
    now += 1;
    Api().QuestUpdate({}, {60, 61});
    Api().QuestComplete(61);
    now += 8;
    Api().QuestUpdate({}, {});
    EXPECT_EQ(Running(), std::vector{60u});
    now += 1;
    Api().QuestUpdate({}, {});
    EXPECT_TRUE(Running().empty());
    // The completion of quest 61 is forgotten together with its window, so the list of completed
    // quests does not keep entries for past events.
    EXPECT_TRUE(Data().questData()->Completed.Empty());
}

// A condition whose kind has no handler is ignored and the quest can be accepted. Once a handler
// is registered under that name its verdict counts, and the plain QuestCondition refuses.
TEST_F(QuestTest, AConditionHoldsAQuestBackOnlyIfItsKindIsKnown) {
    QUEST_CONFIG quest;
    quest.Condition02_Type = "Never";
    QuestManager manager(Context());
    EXPECT_TRUE(manager.CheckAcceptable(quest, 1));
    manager.AddCondition("Never", std::make_unique<QuestCondition>());
    EXPECT_FALSE(manager.CheckAcceptable(quest, 1));
}

// ResetTime is an anchor that gives the hour, weekday or date, and the result must be later than
// now even when now is exactly a reset. A daily reset at 05:00 asked for at 05:00 gives the next
// day. Day 31 becomes 29 in February 2024 but is 31 again in March, so the shorter month must not
// replace the anchor. A type without a reset, or an unknown one, gives 0.
TEST(QuestResetTest, TheNextResetLiesStrictlyAhead) {
    using enum QUESTRESET_TYPE;
    const struct {
        QUESTRESET_TYPE type;
        uint64_t reset, now, next;
    } cases[] = {
        {DAILY, Stamp(2001, 1, 1, 5), Stamp(2024, 3, 10, 4, 59, 59), Stamp(2024, 3, 10, 5)},
        {DAILY, Stamp(2001, 1, 1, 5), Stamp(2024, 3, 10, 5), Stamp(2024, 3, 11, 5)},
        {WEEKLY, Stamp(2024, 1, 1, 5), Stamp(2024, 3, 10), Stamp(2024, 3, 11, 5)},
        {WEEKLY, Stamp(2024, 1, 1, 5), Stamp(2024, 3, 11, 5), Stamp(2024, 3, 18, 5)},
        {MONTHLY, Stamp(2001, 1, 15, 10), Stamp(2024, 3, 14), Stamp(2024, 3, 15, 10)},
        {MONTHLY, Stamp(2001, 1, 15, 10), Stamp(2024, 12, 20), Stamp(2025, 1, 15, 10)},
        {MONTHLY, Stamp(2001, 1, 31), Stamp(2024, 1, 31), Stamp(2024, 2, 29)},
        {MONTHLY, Stamp(2001, 1, 31), Stamp(2024, 2, 29), Stamp(2024, 3, 31)},
        {YEARLY, Stamp(2001, 3, 1), Stamp(2024, 3, 1), Stamp(2025, 3, 1)},
        {YEARLY, Stamp(2001, 12, 1), Stamp(2024, 3, 1), Stamp(2024, 12, 1)},
        {YEARLY, Stamp(2020, 2, 29), Stamp(2024, 3, 1), Stamp(2025, 2, 28)},
        {NAVER, Stamp(2001, 3, 1), Stamp(2024, 3, 1), 0},
        {static_cast<QUESTRESET_TYPE>(5), Stamp(2001, 3, 1), Stamp(2024, 3, 1), 0},
    };
    for (const auto& [type, reset, now, next] : cases) {
        QUEST_CONFIG quest;
        quest.ResetType = type;
        quest.ResetTime = reset;
        EXPECT_EQ(QuestManager::CalcQuestResetTime(quest, now), next) << static_cast<int>(type) << " at " << now;
    }
}

}  // namespace
