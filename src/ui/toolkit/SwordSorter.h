#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/records/ItemConfigs.h"
#include "rules/records/ItemRecords.h"

/// A picker's tabs: each a name for the drop-down and its records in order.
using PickerTabs = std::vector<std::pair<std::string, std::vector<Guid>>>;

/// Orders the player's swords for the picker.
namespace SwordSorter {

/// The kinds of weight.
enum class WT { createTime, level, star, team, teaParty, level_Priority, index };

/// True keeps the sword; none keeps all.
using ItemCondition = std::function<bool(const CARD_DATA&)>;

/// Four tabs: by `defaultWT`, by age, by level and by rarity. Copies of one sword share the last copy's weight.
PickerTabs GetItemValues(const ItemCondition& condition, const std::vector<WT>& defaultWT);

int CalcSwordSortWeight(WT kind, const CARD_DATA& card, const CARD_CONFIG& config);
int CalcSwordSortWeight(const CARD_DATA& card, const CARD_CONFIG& config, const std::vector<WT>& kinds);
/// The second sword's weight less the first's.
int CalcSwordSortWeight(const CARD_DATA& a, const CARD_CONFIG& configA, const CARD_DATA& b, const CARD_CONFIG& configB,
                        const std::vector<WT>& kinds);

}  // namespace SwordSorter
