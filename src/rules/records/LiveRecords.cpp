/*
 * Reaches the numbered members of the player records by index, and turns story levels and nodes
 * into the places and keys under which progress is kept.
 */
#include "rules/records/LiveRecords.h"

#include <fmt/core.h>

#include <stdexcept>

FIGHT_ATTRIBUTES CARD_DATA::GemAttributes() const {
    FIGHT_ATTRIBUTES sum;
    for (const PLUGIN_SLOT& slot : Plugins) {
        if (slot.ItemID != 0) {
            sum = sum + slot.FightAttributes;
        }
    }
    return sum;
}

std::vector<Guid>& AVATAR_DATA::Team(uint16_t index) {
    if (index >= TeamCount) {
        throw std::out_of_range("invalid team index");
    }
    // The pointer array is temporary, but the reference names a member and lives as long as the
    // record.
    return *std::array{&Team1, &Team2, &Team3, &Team4}[index];
}

FORGE_STAGE_ITEM& FORGE_STAGE_DATA::Slot(uint16_t index) {
    if (index >= SlotCount) {
        throw std::out_of_range("invalid forge slot index");
    }
    return *std::array{&Slot1, &Slot2, &Slot3, &Slot4}[index];
}

std::optional<size_t> BATTLE_FIELD_DATA::LevelPlace(uint16_t map, uint16_t part, uint16_t level) {
    if (map < 1 || map > MapCount || part < 1 || part > PartCount || level < 1 || level > LevelCount) {
        return std::nullopt;
    }
    // Part 2, level 3 gives 4 + 2 = 6; the map is only range-checked, as it has its own record.
    return (part - 1) * LevelCount + (level - 1);
}

std::string BATTLE_DATA::NodeKey(int map, int part, int level, int node) {
    return fmt::format("{0}.{1}.{2}.{3}", map, part, level, node);
}
