/*
 * Simulates draws from a drop group and logs how often each item came up. Run first enters every
 * item with a count of 0, so items that were never drawn are logged too, then draws by weight.
 */
#include "ui/toolkit/widgets/DropText.h"

#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/templates/Registry.h"
#include "rules/content/ContentManager.h"

void DropText::Run() {
    constexpr double DrawsPerPercent = 10000;
    const auto& rows = ContentManager::Instance().GetDropTableItemConfig(DropId);
    ShowDropCount.clear();
    int totalWeight = 0;
    for (const DROPTABLE_ITEM_CONFIG* row : rows) {
        if (!ShowDropCount.emplace(row->ItemId, 0).second) {
            throw std::invalid_argument(fmt::format("drop group {} lists item {} twice", DropId, row->ItemId));
        }
        totalWeight += static_cast<int>(row->Weight);
    }
    for (int i = 0; i < TextNumber; ++i) {
        int64_t draw = Engine::Random::Stream("drop test").Range(0, totalWeight);
        // Takes weights off the draw until it falls below 0. With weights 30 and 70, a draw of 45
        // leaves 15, then -55, and picks the second row.
        const auto drawn = std::ranges::find_if(rows, [&draw](const auto* row) { return (draw -= row->Weight) < 0; });
        if (drawn != rows.end() && (*drawn)->ItemId != 0) {
            ++ShowDropCount[(*drawn)->ItemId];
        }
    }
    for (const auto& [itemId, count] : ShowDropCount) {
        // The figure is a percentage when TextNumber is 1,000,000: 25,000 draws then log as 2.5.
        Engine::Log::Debug("ItemId:{}BaiFen:{}", itemId, count / DrawsPerPercent);
    }
}

TEMPLATE_BEHAVIOUR(DropText, Engine::Behaviour, TextNumber, DropId, _TextButton);
