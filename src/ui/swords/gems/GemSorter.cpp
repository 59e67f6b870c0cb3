/*
 * Joins each gem stack in the store with its config, filters and orders the stacks for the picker,
 * and decides whether one can be combined. GetItems makes the joined list, and GetItemValues sorts
 * it three ways into lists of ids. GemCanbeCombined stands apart from these and judges a single
 * stack.
 */
#include "ui/swords/gems/GemSorter.h"

#include "ui/entry/main/MainUIManager.h"
#include "ui/toolkit/Screen.h"

namespace GemSorter {
namespace {

/// Highest first.
template <class Key>
std::vector<Guid> SortedBy(const std::vector<Item>& items, Key key) {
    std::vector<Item> sorted = items;
    // Equal keys keep the order of the store.
    std::ranges::stable_sort(sorted, std::greater(), key);
    std::vector<Guid> guids;
    guids.reserve(sorted.size());
    for (const Item& item : sorted) {
        guids.push_back(item.data->Uuid);
    }
    return guids;
}

/// Null when there is none.
const char* CombineRefusal(const GEM_DATA* stack, const GEM_CONFIG* config) {
    if (!stack || !config) {
        return GameText::noneSuitableGem;
    }
    if (config->CombineTarget == 0) {
        return GameText::GemIsTopLevel;
    }
    // Exactly the config's number is enough: 5 of 5 passes, 4 of 5 is refused.
    return stack->Count < config->CombineNumber ? GameText::insufficientGem : nullptr;
}

}  // namespace

std::vector<Item> GetItems(int countLimit, int levelLimit) {
    std::vector<Item> items;
    for (const auto& stack : Game::Store().GetEnumerable<GEM_DATA>()) {
        const GEM_CONFIG* config = LiveDataCommon::GetGemConfig(*stack);
        // The count is unsigned and the limit signed; a plain comparison would turn a limit of -1
        // into a huge number and reject the stacks.
        if (config && std::cmp_greater_equal(stack->Count, countLimit) && config->GemLevel >= levelLimit) {
            items.push_back({stack, config});
        }
    }
    return items;
}

PickerTabs GetItemValues(int countLimit, int levelLimit) {
    const std::vector<Item> items = GetItems(countLimit, levelLimit);
    const auto indexes = GetIndexByGemName();
    const auto type = [&](const Item& item) { return indexes.at(item.config->GemName); };
    // The second part of each pair breaks ties, and it too runs from high to low: at level 3, type
    // 2 comes before type 1.
    const auto byLevel = [&](const Item& item) { return std::pair(item.config->GemLevel, type(item)); };
    const auto byType = [&](const Item& item) { return std::pair(type(item), item.config->GemLevel); };
    const auto byCount = [&](const Item& item) { return std::pair(item.data->Count, type(item)); };
    return {{GameText::GemSorterType.at(0), SortedBy(items, byLevel)},
            {GameText::GemSorterType.at(1), SortedBy(items, byType)},
            {GameText::GemSorterType.at(2), SortedBy(items, byCount)}};
}

std::map<std::string, int> GetIndexByGemName() {
    std::map<std::string, int> indexes;
    for (const auto& gem : Game::Content().GetByType<GEM_CONFIG>()) {
        // A repeated name keeps its first number and uses none up: A, A, B gives A 0 and B 1.
        indexes.try_emplace(gem->GemName, static_cast<int>(indexes.size()));
    }
    return indexes;
}

// Builds the whole map for each call and throws for a name that is not in the table.
int GetGemIndex(const std::string& GemName) {
    return GetIndexByGemName().at(GemName);
}

bool GemCanbeCombined(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig, bool notifyMsg) {
    const char* refusal = CombineRefusal(gemData, gemConfig);
    // The answer does not depend on the main UI; without one, only the toast is left out.
    if (refusal && notifyMsg && MainUI()) {
        MainUI()->ShowMessage(refusal);
    }
    return !refusal;
}

}  // namespace GemSorter
