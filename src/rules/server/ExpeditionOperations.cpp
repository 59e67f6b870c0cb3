/*
 * Plays out an expedition in full when it starts and stores only the outcome, so the later wait is
 * just a clock. ExpeditionStart fights the nodes, then writes the last node passed and the end
 * time into the team's entry of Items, where ExpedID 0 marks a free entry. The other three
 * operations find that entry through RunningExpedition, then free it, cut the wait short for
 * money, or pay out the loot and free it. Winning through to the last node of the highest open
 * expedition opens the next one.
 */
#include <algorithm>

#include "rules/battle/FightCallBack.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/Loot.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

using Nodes = ContentManager::Rows<EXPEDITION_NODE_CONFIG>;

constexpr const char* NoSuchTeam = "Items count is cuwu";
constexpr const char* WrongExpedition = "ExpedID is cuwu";
constexpr const char* NotBackYet = "ExpedID shijian weidao";

/// Why the team cannot set out, or null if it can.
const char* StartRefusal(const LiveDataCommon& player, uint16_t expedId, uint16_t teamId) {
    const EXPEDITION_DATA& expeditions = Require(player.expeditionData());
    if (teamId >= AVATAR_DATA::TeamCount || teamId >= player.GetMaxTeam()) {
        return "the team is not open";
    }
    // Id 0 is turned away first because it stands for a free entry in Items. The count of teams
    // under way below relies on this, or idle teams would match.
    if (expedId == 0 || expedId > expeditions.MaxExpedID ||
        !ContentManager::Instance().GetAllExpeditionConfig().Contains(expedId)) {
        return "the expedition is not open";
    }
    // Items stays short until the first start resizes it, so a team without an entry counts as
    // being at home.
    if (teamId < expeditions.Items.size() && expeditions.Items[teamId].ExpedID != 0) {
        return "the team is away";
    }
    if (std::ranges::count(expeditions.Items, expedId, &EXPEDITION_DATA_ITEM::ExpedID) > 0) {
        return "the expedition is under way";
    }
    return player.GetTeamCards(teamId).empty() ? "the team is empty" : nullptr;
}

bool Passes(const LiveDataCommon& player, const std::vector<Guid>& team, const EXPEDITION_NODE_CONFIG& node) {
    std::vector<int> levels;
    std::vector<const MAP_ENEMY_CONFIG*> enemies;
    for (const EnemySlot slot : node.Enemies()) {
        if (slot.id != 0) {
            // Both lists grow together, so the level at an index belongs to the enemy at the same
            // index.
            levels.push_back(slot.level);
            enemies.push_back(&ContentManager::Instance().GetMapEnemyConfig(slot.id));
        }
    }
    // A node whose slots are all 0 is passed without a fight.
    return enemies.empty() || IsWin(FightCallBack::ExpedFight(player, team, levels, enemies));
}

/// Fights node after node and answers the index of the last one passed. Node 0 is the start.
uint16_t March(const LiveDataCommon& player, uint16_t teamId, const Nodes& nodes) {
    std::vector<Guid> team;
    for (const auto& card : player.GetTeamCards(teamId)) {
        team.push_back(card->Uuid);
    }
    size_t passed = 0;
    // The march ends at the first defeat or at the end of the list. With 5 nodes and a defeat at
    // node 3 the answer is 2, and with a single node it is 0.
    while (passed + 1 < nodes.size() && Passes(player, team, *nodes[passed + 1])) {
        ++passed;
    }
    return Saturate<uint16_t>(passed);
}

// Gathers the drops of nodes 1 to lastPassed, so a team beaten at node 1 brings back nothing.
// Resources are summed over the nodes first and therefore appear at most once per kind.
RewardList Loot(const Nodes& nodes, size_t lastPassed) {
    RewardList loot;
    AVATAR_RESOURCE gathered;
    for (size_t index = 1; index <= lastPassed && index < nodes.size(); ++index) {
        const EXPEDITION_NODE_CONFIG& node = *nodes[index];
        std::ranges::copy(LiveDataServer::GetDropItems(node.DropTable1, node.DropTable2), std::back_inserter(loot));
        for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
            SaturatingAdd(gathered[kind], node.DropRes[kind]);
        }
    }
    AppendResources(loot, gathered);
    return loot;
}

}  // namespace

void TesskGameNetworkServerApiImpl::ExpeditionStart(uint16_t expedId, uint16_t teamId) {
    if (const char* refusal = StartRefusal(_dataManager, expedId, teamId)) {
        return Refuse(refusal);
    }
    const uint64_t fullTime = ContentManager::Instance().GetExpeditionConfig(expedId).ExpedTime;
    const Nodes& nodes = ContentManager::Instance().GetExpeditionNodeConfig(expedId);
    const uint16_t passed = March(_dataManager, teamId, nodes);
    // The wait is the share of the full time that matches the nodes passed: with a full time of
    // 3600, 5 nodes and 2 passed it is 3600 * 2 / 4 = 1800. The test for 0 also keeps a list of
    // one node from dividing by zero.
    const uint64_t duration = passed == 0 ? 0 : fullTime * passed / (nodes.size() - 1);

    EXPEDITION_DATA& expeditions = Require(_dataManager.expeditionData());
    if (expeditions.Items.size() <= teamId) {
        expeditions.Items.resize(AVATAR_DATA::TeamCount);
    }
    const uint64_t now = userContext.GetServerTime();
    expeditions.Items[teamId] = {expedId, passed, now, now + duration};
    userContext.DirtyObject(expeditions);
}

// Answers a pointer into Items, which holds only until that vector is resized. On null the refusal
// has already gone out, so callers just return.
EXPEDITION_DATA_ITEM* TesskGameNetworkServerApiImpl::RunningExpedition(uint16_t expedId, uint16_t teamId) {
    std::vector<EXPEDITION_DATA_ITEM>& items = Require(_dataManager.expeditionData()).Items;
    if (teamId >= items.size()) {
        Refuse(NoSuchTeam);
        return nullptr;
    }
    if (expedId == 0 || items[teamId].ExpedID != expedId) {
        Refuse(WrongExpedition);
        return nullptr;
    }
    return &items[teamId];
}

// Calls the team home at any time, without loot.
void TesskGameNetworkServerApiImpl::ExpeditionReturn(uint16_t expedId, uint16_t teamId) {
    if (EXPEDITION_DATA_ITEM* item = RunningExpedition(expedId, teamId)) {
        *item = {};
        userContext.DirtyObject(*_dataManager.expeditionData());
    }
}

void TesskGameNetworkServerApiImpl::ExpeditionCompleted(uint16_t expedId, uint16_t teamId, uint32_t timeCost) {
    EXPEDITION_DATA_ITEM* item = RunningExpedition(expedId, teamId);
    if (!item) {
        return;
    }
    // Tested before Buy, so a skip that is too short costs nothing.
    if (!EndsAfterSkipping(item->EndTime, timeCost)) {
        return Refuse(NotBackYet);
    }
    if (Buy(PurchaseKind::QuickExpedition, Prices::SkipTime(timeCost), "expeditioncompleted")) {
        // Only the wait is bought off. The loot still has to be claimed through ExpeditionRewards,
        // whose time test now sees an end that lies in the past.
        item->EndTime = item->StartTime;
        userContext.DirtyObject(*_dataManager.expeditionData());
    }
}

void TesskGameNetworkServerApiImpl::ExpeditionRewards(uint16_t expedId, uint16_t teamId) {
    EXPEDITION_DATA_ITEM* item = RunningExpedition(expedId, teamId);
    if (!item) {
        return;
    }
    if (!userContext.CheckTimeBefore(item->EndTime)) {
        return Refuse(NotBackYet);
    }
    const Nodes& nodes = ContentManager::Instance().GetExpeditionNodeConfig(expedId);
    // The drops are worked out at the claim, from the stored node index. When IsFangChengMi holds,
    // the list is empty, but the expedition still closes and can still open the next one.
    const RewardList rewards = _dataManager.IsFangChengMi() ? RewardList{} : Loot(nodes, item->WhichPoint);
    _dataManager.CheckItems(rewards);

    EXPEDITION_DATA& expeditions = *_dataManager.expeditionData();
    // This must read WhichPoint before the entry is cleared below. With 5 nodes only a stored
    // index of 4 counts as the full way.
    if (item->WhichPoint == nodes.size() - 1 && expedId == expeditions.MaxExpedID) {
        SaturatingAdd(expeditions.MaxExpedID, 1);
    }
    *item = {};
    userContext.DirtyObject(expeditions);
    _dataManager.Fire<Trigger::WanChengExpedition>(expedId);
    _dataManager.AddItems(rewards, ItemReason::ExpeditionDrop);
    userContext.Sync();
    ClientApi.ExpeditionResult(rewards);
}
