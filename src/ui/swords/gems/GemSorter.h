#pragma once

#include <map>
#include <memory>

#include "ui/toolkit/SwordSorter.h"

/// Lists and orders the player's gem stacks.
namespace GemSorter {

struct Item {
    std::shared_ptr<GEM_DATA> data;
    const GEM_CONFIG* config = nullptr;
};

/// The stacks of at least that count and gem level.
std::vector<Item> GetItems(int countLimit, int levelLimit);
/// The same as three tabs: by level, by type and by count.
PickerTabs GetItemValues(int countLimit, int levelLimit);

/// Numbers the gem types in the order in which the table names them.
std::map<std::string, int> GetIndexByGemName();
int GetGemIndex(const std::string& GemName);

/// Whether the stack makes at least one higher gem. With `notifyMsg`, a toast says why not.
bool GemCanbeCombined(const GEM_DATA* gemData, const GEM_CONFIG* gemConfig, bool notifyMsg);

}  // namespace GemSorter
