/*
 * Runs the server's side of a story fight. `BeginBattle` stores the stage and team in the story
 * record, and `BattleFight` reads them back, so its node number and grade count for the level last
 * entered. The fight then settles drops, experience, counters and action points, and a win goes on
 * to `RecordWin`, which marks the node and may open the next level. `BattleGoods` gives a node's
 * goods without a grade and takes the stage from its own arguments.
 */
#include <algorithm>

#include "rules/content/ContentText.h"
#include "rules/records/Saturate.h"
#include "rules/server/Ledger.h"
#include "rules/server/Loot.h"
#include "rules/server/TesskGameNetworkServerApiImpl.h"

namespace {

using Team = std::vector<std::shared_ptr<CARD_DATA>>;

constexpr uint32_t PlayerExpPerFight = 100;

Stage LastEntered(const BATTLE_DATA& story) {
    return {story.Last_MapId, story.Last_MapPartIndex, story.Last_MapLevelIndex};
}

/// Null if the level has no node of that number.
const MAP_NODE_CONFIG* FindNode(Stage stage, uint16_t nodeId) {
    const auto& nodes = ContentManager::Instance().GetMapNodeConfig(stage.map, stage.part, stage.level);
    return nodeId >= 1 && nodeId <= nodes.size() ? nodes[nodeId - 1] : nullptr;
}

uint64_t TeamLevel(const Team& team) {
    uint64_t sum = 0;
    for (const auto& card : team) {
        sum += card->Level;
    }
    return sum;
}

RewardList WinDrops(const BATTLE_DATA& story, const MAP_NODE_CONFIG& node, const Team& team, bool earns) {
    // The opening drop comes before the other tests, so neither an over-levelled team nor a sword
    // without action points loses it.
    if (story.IsFirstOpenMap && story.Max_MapId == 1) {
        return {LiveDataServer::GetFirstDropItem()};
    }
    // One sword at 0 action points costs the whole team its drops, whereas `GrantFightExp` passes
    // over just that sword.
    if (!earns || std::ranges::any_of(team, [](const auto& card) { return card->CurExecu == 0; })) {
        return {};
    }
    return LiveDataServer::GetDropItems(node.DropTable1, node.DropTable2);
}

// Counts up like an odometer, level before part before map: 1-1-4 becomes 1-2-1, and 1-5-4 becomes
// 2-1-1. At 5-5-4 nothing changes.
void OpenNextLevel(BATTLE_DATA& story) {
    if (story.Max_MapLevelIndex < BATTLE_FIELD_DATA::LevelCount) {
        ++story.Max_MapLevelIndex;
    } else if (story.Max_MapPartIndex < BATTLE_FIELD_DATA::PartCount) {
        story.Max_MapLevelIndex = 1;
        ++story.Max_MapPartIndex;
    } else if (story.Max_MapId < BATTLE_FIELD_DATA::MapCount) {
        story.Max_MapLevelIndex = 1;
        story.Max_MapPartIndex = 1;
        ++story.Max_MapId;
        story.IsFirstOpenMap = true;
    }
}

}  // namespace

void TesskGameNetworkServerApiImpl::BeginBattle(uint16_t mapId, uint16_t partId, uint16_t levelId, uint16_t teamId) {
    const std::vector<Guid>& members = _dataManager.GetTeam(teamId);
    BATTLE_DATA& story = Require(_dataManager.battleData());
    story.Last_MapId = mapId;
    story.Last_MapPartIndex = partId;
    story.Last_MapLevelIndex = levelId;
    story.Last_TeamId = teamId;

    // Ids keep their team position, and a place without a sword reports 0. Both sizes bound the
    // loop, as a saved team may be shorter than five.
    std::array<uint32_t, AVATAR_DATA::TeamSize> swords{};
    for (size_t position = 0; position < std::min(members.size(), swords.size()); ++position) {
        if (const auto card = LiveDataCommon::UpdateSwordExe(_dataManager.GetCardData(members[position]))) {
            userContext.DirtyObject(*card);
            swords[position] = card->ItemId;
        }
    }
    _dataManager.Fire<Trigger::CardChuZhan>(swords[0], swords[1], swords[2], swords[3], swords[4]);
    userContext.DirtyObject(story);
}

void TesskGameNetworkServerApiImpl::BattleSee(uint16_t) {
    Buy(PurchaseKind::Divination, Prices::Divination(), "battlesee");
}

void TesskGameNetworkServerApiImpl::BattleFight(uint16_t nodeId, BATTLE_RANK rank) {
    BATTLE_DATA& story = Require(_dataManager.battleData());
    const Stage stage = LastEntered(story);
    const MAP_NODE_CONFIG* node = FindNode(stage, nodeId);
    if (!node) {
        return;
    }
    const Team team = _dataManager.GetTeamCards(story.Last_TeamId);
    // The limit itself still earns: five swords of level 20 add up to 100 and pass a limit of 100,
    // but a sum of 101 does not.
    const bool earns = TeamLevel(team) <= node->MapNodeMaxLevel && !_dataManager.IsFangChengMi();
    const RewardList drops = IsWin(rank) ? WinDrops(story, *node, team, earns) : RewardList{};
    // Comes before the first change to a record, so a throw here leaves experience, counters and
    // items as they were.
    _dataManager.CheckItems(drops);

    if (earns) {
        GrantFightExp(team, rank);
    }
    SaturatingAdd(IsWin(rank) ? story.PVEShengNum : story.PVEFuNum, 1);
    _dataManager.AddItems(drops, ItemReason::BattleDrop);
    for (const auto& card : team) {
        // Spent on a loss too, but after drops and experience are settled, so a sword's last point
        // still counts. At 0 it stays 0 instead of wrapping.
        SaturatingAdd(LiveDataCommon::UpdateSwordExe(card)->CurExecu, -1);
        userContext.DirtyObject(*card);
    }
    // A fight in the furthest map clears the flag, won or lost, so `WinDrops` must have read it by
    // now.
    if (story.Max_MapId == stage.map) {
        story.IsFirstOpenMap = false;
    }
    userContext.DirtyObject(story);
    _dataManager.Fire<Trigger::WanChengFuBen>(stage.map, stage.part, stage.level, rank);
    if (IsWin(rank)) {
        RecordWin(story, nodeId, node->IsFinish, rank);
    }
    ClientApi.BattleFightResult(rank, drops);
}

void TesskGameNetworkServerApiImpl::GrantFightExp(const Team& team, BATTLE_RANK rank) {
    for (const auto& card : team) {
        if (card->HP == 0 || card->CurExecu == 0) {
            continue;
        }
        if (const CARD_LEVEL_CONFIG& level = LiveDataCommon::GetCardLevelConfig(*card); level.UpExp != 0) {
            _dataManager.AddCardExp(*card, level.ExpFor(rank));
        }
    }
    if (ContentManager::Instance().GetAvatarLevelConfig(Require(_dataManager.avatarData()).Level).UpExp != 0) {
        _dataManager.AddAvatarExp(PlayerExpPerFight);
    }
}

void TesskGameNetworkServerApiImpl::RecordWin(BATTLE_DATA& story, uint16_t nodeId, bool finishesLevel,
                                              BATTLE_RANK rank) {
    const Stage stage = LastEntered(story);
    _dataManager.SetLevelNode(stage.map, stage.part, stage.level, nodeId);
    const std::string key = BATTLE_DATA::NodeKey(stage.map, stage.part, stage.level, nodeId);
    // Lower numbers are better grades, so this takes in SS and S; the count keeps a repeated win
    // from adding a second key.
    if (rank <= BATTLE_RANK::RANK_S && std::ranges::count(story.Battle_Result, key) == 0) {
        story.Battle_Result.push_back(key);
    }
    if (!finishesLevel) {
        return;
    }
    // Finishing an earlier level again leaves the furthest one alone, though the trigger below
    // still fires.
    if (stage == Stage{story.Max_MapId, story.Max_MapPartIndex, story.Max_MapLevelIndex}) {
        OpenNextLevel(story);
    }
    _dataManager.Fire<Trigger::TongGuanBoss>(stage.map, stage.part, stage.level, rank);
}

void TesskGameNetworkServerApiImpl::BattleGoods(uint16_t mapId, uint16_t partId, uint16_t levelId, uint16_t nodeId) {
    const MAP_NODE_CONFIG* node = FindNode({mapId, partId, levelId}, nodeId);
    if (!node) {
        return;
    }
    RewardList goods;
    // While `IsFangChengMi` holds, the goods stay empty, yet the node is still marked and the
    // reply still sent.
    if (!_dataManager.IsFangChengMi()) {
        goods = LiveDataServer::GetDropItems(node->DropTable1, node->DropTable2);
        AppendResources(goods, node->DropRes);
    }
    _dataManager.CheckItems(goods);

    _dataManager.SetLevelNode(mapId, partId, levelId, nodeId);
    _dataManager.AddItems(goods, ItemReason::BattleDrop);
    userContext.Sync();
    ClientApi.BattleGoodsResult(goods);
}
