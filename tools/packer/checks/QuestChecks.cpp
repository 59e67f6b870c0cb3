/*
 * Checks the quest table row by row: its texts, its parent links, its level, up to two targets and
 * up to four rewards. A target is a kind plus a list of numbers, of which the last is the amount
 * and those before it select what counts. CheckTarget settles the kind and the length of the list
 * first, because CheckSelectors then indexes it without looking at its size. The order of rows
 * matters, since a quest may only name a parent that stands above it.
 */
#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr std::string_view Table = "QUEST_CONFIG";
// Marks a kind whose list may have any length; CheckTarget still wants at least the amount.
constexpr size_t AnyCount = 0;

// The counts include the closing amount, so a kind with 4 has three selectors and a kind with 1
// has none.
const std::map<std::string, size_t> ParameterCounts = {
    {"AvatarUpLevel", 2},      {"CardChuZhan", AnyCount}, {"CardUpLevel", 2},        {"ChaHuiCiShu", 1},
    {"DuanDaoChengGong", 1},   {"LinLangHeCheng", 1},     {"LinLangShuaXin", 1},     {"LinLangXingQian", 1},
    {"ShouJiZiYuan", 2},       {"TongGuanBoss", 4},       {"TunShiDaoJianCiShu", 1}, {"TunShiDaoJianGeShu", 2},
    {"WanChengExpedition", 2}, {"WanChengFuBen", 4},      {"XiaoHaoFu", 1}};

/// Checks what the parameters before the last one, the amount, refer to. 0 mostly stands for any.
void CheckSelectors(const Tables& tables, const std::string& kind, const std::vector<uint32_t>& selectors,
                    const Subject& subject, const std::string& field) {
    if (kind == "ShouJiZiYuan") {
        RequireItem(tables, subject, field, selectors[0]);
    } else if (kind == "CardChuZhan" || kind == "CardUpLevel") {
        for (const uint32_t sword : selectors) {
            // 0 and 1 are let through without a lookup, so only a number from 2 up has to be the
            // id of a sword.
            if (sword > 1) {
                RequireSword(tables, subject, field, sword);
            }
        }
    } else if (kind == "TongGuanBoss" || kind == "WanChengFuBen") {
        // A selector of 0 is raised to 1 before the test, so 2, 0, 0 is checked as 2, 1, 1 and
        // passes if that level exists.
        subject.Require(IsInStory(std::max(selectors[0], 1U), std::max(selectors[1], 1U), std::max(selectors[2], 1U)),
                        field, "lies outside the story");
    } else if (kind == "WanChengExpedition" && selectors[0] != 0) {
        subject.Require(std::ranges::count(tables.expeditionRows, selectors[0], &EXPEDITION_ITEM_CONFIG::ExpedID) > 0,
                        field, "names no expedition");
    }
}

void CheckTarget(const Tables& tables, const std::string& kind, const std::vector<int32_t>& parameters,
                 const Subject& subject, const std::string& target) {
    if (kind.empty()) {
        return;
    }
    const auto count = ParameterCounts.find(kind);
    if (!subject.Require(count != ParameterCounts.end(), target + "_Type",
                         fmt::format("names \"{}\", which is no target kind", kind))) {
        return;
    }
    const std::string field = target + "_Value";
    // The tests run in this order so that `back()` never sees an empty list and the selectors are
    // passed on only when their number is right. For TongGuanBoss, the values 1, 2, 0, 5 give the
    // selectors 1, 2, 0 and the amount 5. A negative selector becomes a huge unsigned number on
    // the way.
    if (subject.Require(count->second == AnyCount || count->second == parameters.size(), field,
                        fmt::format("must hold {} numbers", count->second)) &&
        subject.Require(!parameters.empty() && parameters.back() > 0, field, "must end in an amount above 0")) {
        CheckSelectors(tables, kind, {parameters.begin(), parameters.end() - 1}, subject, field);
    }
}

void CheckRewards(const Tables& tables, const QUEST_CONFIG& quest, const Subject& subject) {
    const RewardList drops = {{quest.Drop01_Item, quest.Drop01_Count},
                              {quest.Drop02_Item, quest.Drop02_Count},
                              {quest.Drop03_Item, quest.Drop03_Count},
                              {quest.Drop04_Item, quest.Drop04_Count}};
    for (size_t place = 0; place < drops.size(); ++place) {
        // Item 0 marks an unused place, whose count is not looked at.
        if (const auto [item, count] = drops[place]; item != 0) {
            RequireItem(tables, subject, fmt::format("Drop{:02}_Item", place + 1), item);
            subject.Require(count > 0, fmt::format("Drop{:02}_Count", place + 1), "must be above 0");
        }
    }
}

}  // namespace

void CheckQuests(const Tables& tables, Findings& findings) {
    const std::set<std::string> tags = {"Everday", "Main", "Active"};
    RequireDistinct(findings, Table, tables.quests, &QUEST_CONFIG::QuestID, "QuestID");
    // Starting with 0 lets a quest without a parent pass the same test as the others.
    std::set<uint32_t> earlier = {0};
    for (const auto& quest : tables.quests) {
        const Subject subject(findings, Table, std::to_string(quest.QuestID));
        subject.Require(tags.contains(quest.QuestTag), "QuestTag", "must be Everday, Main or Active");
        subject.RequireText(quest.QuestName, "QuestName");
        subject.RequireText(quest.QuestDesc, "QuestDesc");
        subject.Require(earlier.contains(quest.ParentQuest), "ParentQuest", "must be 0 or an earlier quest");
        subject.Require(quest.LevelRequire <= tables.playerLevels.size(), "LevelRequire", "is above the top level");
        subject.Require(quest.Condition01_Type.empty(), "Condition01_Type",
                        "must be empty: there are no condition kinds");
        subject.Require(quest.Condition02_Type.empty(), "Condition02_Type",
                        "must be empty: there are no condition kinds");
        CheckTarget(tables, quest.Target01_Type, quest.Target01_Value, subject, "Target01");
        CheckTarget(tables, quest.Target02_Type, quest.Target02_Value, subject, "Target02");
        CheckRewards(tables, quest, subject);
        // Added only after the checks, so a quest that names itself as its parent is reported.
        earlier.insert(quest.QuestID);
    }
}

}  // namespace Packer
