/*
 * Turns the numbered fields of content rows into lists that callers can loop over or index.
 */
#include "rules/records/ContentRecords.h"

namespace {

template <class Node>
std::array<EnemySlot, EnemySlotCount> EnemiesOf(const Node& node) {
    return {{{node.Enemy01_Level, node.Enemy01_Id},
             {node.Enemy02_Level, node.Enemy02_Id},
             {node.Enemy03_Level, node.Enemy03_Id},
             {node.Enemy04_Level, node.Enemy04_Id},
             {node.Enemy05_Level, node.Enemy05_Id}}};
}

}  // namespace

// The order of byRank must follow the numbers of BATTLE_RANK: number 2 picks Exp_A, and a number
// past the last entry, or a negative one, gives 0.
uint32_t CARD_LEVEL_CONFIG::ExpFor(BATTLE_RANK rank) const {
    const std::array byRank = {Exp_SS, Exp_S, Exp_A, Exp_B, Exp_C, Exp_FAIL};
    const auto index = static_cast<size_t>(rank);
    return index < byRank.size() ? byRank[index] : 0;
}

std::array<EnemySlot, EnemySlotCount> MAP_NODE_CONFIG::Enemies() const {
    return EnemiesOf(*this);
}

std::array<EnemySlot, EnemySlotCount> EXPEDITION_NODE_CONFIG::Enemies() const {
    return EnemiesOf(*this);
}

RewardList QUEST_CONFIG::Rewards() const {
    RewardList rewards = {{Drop01_Item, Drop01_Count},
                          {Drop02_Item, Drop02_Count},
                          {Drop03_Item, Drop03_Count},
                          {Drop04_Item, Drop04_Count}};
    // Only the item id decides, so a drop that names an item with a count of 0 stays in.
    std::erase_if(rewards, [](const auto& reward) { return reward.first == 0; });
    return rewards;
}
