#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "packer/Findings.h"
#include "packer/Tables.h"

/// The numbers that the game's code fixes, and the checks that several tables share.
namespace Packer {

inline constexpr std::array<uint32_t, 7> StarterSwords = {10013, 10016, 10034, 10035, 10037, 10038, 10039};
/// The very first win gives one of these.
inline constexpr std::array<uint32_t, 6> FirstDropSwords = {10015, 10026, 10017, 10041, 10036, 10025};
/// By age.
inline constexpr std::array<uint32_t, 5> StoryBosses = {20030, 20028, 20029, 20027, 20026};
inline constexpr Stage FirstStage = {1, 1, 1};
inline constexpr Stage LastStage = {5, 5, 4};
inline constexpr uint32_t TopSwordLevel = 99;
inline constexpr uint32_t LeastForgeInput = 50;
inline constexpr uint32_t MostForgeInput = 999;

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

/// Reports each row whose key an earlier row has.
template <class Row, class Field>
void RequireDistinct(Findings& findings, std::string_view table, const std::vector<Row>& rows, Field key,
                     std::string_view field) {
    std::set<std::remove_cvref_t<std::invoke_result_t<Field, Row>>> seen;
    for (const Row& row : rows) {
        Subject(findings, table, fmt::format("{}", row.*key))
            .Require(seen.insert(row.*key).second, field, "is repeated");
    }
}

/// Reports each key from `first` to `last` that no row has.
template <class Row, class Field>
void RequireKeys(Findings& findings, std::string_view table, const std::vector<Row>& rows, Field key,
                 std::string_view field, uint32_t first, uint32_t last) {
    for (uint32_t wanted = first; wanted <= last; ++wanted) {
        const bool found = std::ranges::any_of(rows, [&](const Row& row) { return row.*key == wanted; });
        Subject(findings, table, std::to_string(wanted)).Require(found, field, "has no record");
    }
}

bool IsInStory(uint32_t map, uint32_t part, uint32_t level);
std::string StageName(const Stage& stage);

void RequireItem(const Tables& tables, const Subject& subject, std::string_view field, uint32_t itemId);
/// Reads item ids separated by ";", as the game does; reports each that is no item.
std::vector<uint32_t> RequireItems(const Tables& tables, const Subject& subject, std::string_view field,
                                   std::string_view text);
void RequireSword(const Tables& tables, const Subject& subject, std::string_view field, uint32_t itemId);

/// What story nodes and expedition nodes have in common.
struct Encounter {
    template <class Node>
    explicit Encounter(const Node& node) : enemies(node.Enemies()), dropGroups{node.DropTable1, node.DropTable2} {}

    bool HasEnemies() const;
    /// The items that either drop group can give; 0 is among them if they can give nothing.
    std::vector<uint32_t> Drops(const Tables& tables) const;
    void Check(const Tables& tables, const Subject& subject) const;

    std::array<EnemySlot, EnemySlotCount> enemies;
    std::array<uint32_t, 2> dropGroups;
};

/// A formula's whole-numbered closeness to the resources put in, as the forge reckons it. At 0 it cannot be drawn.
double ForgeCloseness(const FORGE_FORMULA_CONFIG& formula, const AVATAR_RESOURCE& input, double ratio, double weight);

}  // namespace Packer
