/*
 * Builds the picker's tabs by turning each sword into a number and sorting on it, highest first.
 * GetItemValues gathers the swords that pass the condition into one list, and each tab sorts that
 * same list again. A weight is the plain sum of the kinds asked for, so the size of a kind's
 * numbers decides how much it counts against the others.
 */
#include "ui/toolkit/SwordSorter.h"

#include <algorithm>
#include <map>

#include "binding/TesskGameClient.h"
#include "rules/content/ContentManager.h"

namespace SwordSorter {
namespace {

using Swords = std::vector<std::shared_ptr<CARD_DATA>>;

// Team 0 weighs 60000 and team 1 weighs 50000; a sword in no team weighs 20000, as much as one in
// team 4.
int TeamWeight(const CARD_DATA& card) {
    int team = 0;
    int position = 0;
    return TesskGameClient::Default().DataManager().GetTeamLocation(card, team, position) ? 60000 - 10000 * team
                                                                                          : 20000;
}

// Counts from 1. A miss runs through the whole table, so an unlisted sword gets the last row's
// position, and an empty table gives 0.
int TablePosition(uint32_t itemId) {
    int position = 0;
    for (const auto& row : ContentManager::Instance().GetByType<CARD_CONFIG>()) {
        ++position;
        if (row->ItemId == itemId) {
            break;
        }
    }
    return position;
}

/// Sorts the swords by falling key and returns their Guids.
template <class Key>
std::vector<Guid> Sort(Swords& swords, Key key) {
    std::ranges::stable_sort(swords, std::greater(), key);
    std::vector<Guid> order;
    for (const auto& card : swords) {
        order.push_back(card->Uuid);
    }
    return order;
}

std::vector<Guid> SortByWeight(Swords& swords, const std::vector<WT>& kinds) {
    // A sword that the tables no longer list weighs as a one-star sword at the end of the table.
    static const CARD_CONFIG Unlisted;
    std::map<uint32_t, int> weights;
    for (const auto& card : swords) {
        const CARD_CONFIG* config = ContentManager::Instance().GetCardConfig(card->ItemId);
        weights[card->ItemId] = CalcSwordSortWeight(*card, config ? *config : Unlisted, kinds);
    }
    return Sort(swords, [&weights](const auto& card) { return weights[card->ItemId]; });
}

}  // namespace

PickerTabs GetItemValues(const ItemCondition& condition, const std::vector<WT>& defaultWT) {
    Swords swords;
    for (const auto& card : TesskGameClient::Default().LiveData().GetEnumerable<CARD_DATA>()) {
        if (!condition || condition(*card)) {
            swords.push_back(LiveDataCommon::UpdateSwordExe(card));
        }
    }
    PickerTabs tabs;
    // The order of these calls matters: the sort is stable and works on the shared list, so ties
    // keep the order of the tab before. Copies of one sword tie in the level tab, for instance,
    // and stay there by falling CreateTime.
    tabs.emplace_back("默认排序", SortByWeight(swords, defaultWT));
    tabs.emplace_back("入手排序", Sort(swords, [](const auto& card) { return card->CreateTime; }));
    tabs.emplace_back("等级排序", SortByWeight(swords, {WT::createTime, WT::level_Priority, WT::index}));
    tabs.emplace_back("稀有度排序", SortByWeight(swords, {WT::createTime, WT::level, WT::star, WT::index}));
    return tabs;
}

int CalcSwordSortWeight(WT kind, const CARD_DATA& card, const CARD_CONFIG& config) {
    const int rarity = static_cast<int>(config.ItemRarity);
    switch (kind) {
        case WT::createTime:
            return 0;
        case WT::level:
            return card.Level * 10;
        case WT::star:
            return rarity * 1000 + 2000;
        case WT::team:
            return TeamWeight(card);
        case WT::teaParty:
            return card.IsOpenTeaParty ? 100000 : -100000;
        case WT::level_Priority:
            // Level 50 with rarity 4 gives 5000 + 40 + 2000 = 7040, so one level counts as much as
            // ten steps of rarity.
            return card.Level * 100 + rarity * 10 + 2000;
        case WT::index:
            return TablePosition(card.ItemId);
    }
    throw std::invalid_argument("unknow type");
}

int CalcSwordSortWeight(const CARD_DATA& card, const CARD_CONFIG& config, const std::vector<WT>& kinds) {
    int weight = 0;
    for (const WT kind : kinds) {
        weight += CalcSwordSortWeight(kind, card, config);
    }
    return weight;
}

// Negative when the first sword is the heavier: 7000 against 5000 gives -2000.
int CalcSwordSortWeight(const CARD_DATA& a, const CARD_CONFIG& configA, const CARD_DATA& b, const CARD_CONFIG& configB,
                        const std::vector<WT>& kinds) {
    return CalcSwordSortWeight(b, configB, kinds) - CalcSwordSortWeight(a, configA, kinds);
}

}  // namespace SwordSorter
