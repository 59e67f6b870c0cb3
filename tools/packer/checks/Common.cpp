/*
 * Holds the helpers that the table checks share: tests that an id names a known item or sword, the
 * common part of story and expedition nodes, and the forge's closeness formula. The `Require`
 * helpers record a finding and let the caller carry on. `Encounter` is built from a node for the
 * length of a check, and answers what it can drop as well as checking its enemies and drop groups.
 */
#include "packer/checks/Common.h"

#include <cmath>

namespace Packer {

bool IsInStory(uint32_t map, uint32_t part, uint32_t level) {
    return map >= 1 && map <= LastStage.map && part >= 1 && part <= LastStage.part && level >= 1 &&
           level <= LastStage.level;
}

std::string StageName(const Stage& stage) {
    return fmt::format("{}.{}.{}", stage.map, stage.part, stage.level);
}

void RequireItem(const Tables& tables, const Subject& subject, std::string_view field, uint32_t itemId) {
    subject.Require(tables.IsItem(itemId), field, fmt::format("names {}, which is no item", itemId));
}

// The text is parsed as a whole before any id is looked up, so malformed text gives one finding
// and an empty list. Ids that are no item are reported but stay in the result.
std::vector<uint32_t> RequireItems(const Tables& tables, const Subject& subject, std::string_view field,
                                   std::string_view text) {
    try {
        std::vector<uint32_t> items = ContentText::ParseItemIds(text);
        for (const uint32_t item : items) {
            RequireItem(tables, subject, field, item);
        }
        return items;
    } catch (const std::exception&) {
        subject.Fail(field, "must be item ids separated by \";\"");
        return {};
    }
}

void RequireSword(const Tables& tables, const Subject& subject, std::string_view field, uint32_t itemId) {
    subject.Require(tables.FindSword(itemId) != nullptr, field, fmt::format("names {}, which is no sword", itemId));
}

bool Encounter::HasEnemies() const {
    return std::ranges::any_of(enemies, [](EnemySlot slot) { return slot.id != 0; });
}

std::vector<uint32_t> Encounter::Drops(const Tables& tables) const {
    std::vector<uint32_t> items = tables.Drops(dropGroups[0]);
    std::ranges::copy(tables.Drops(dropGroups[1]), std::back_inserter(items));
    // The single 0 stands for "no drop", so callers always get at least one entry and must allow
    // for 0.
    return items.empty() ? std::vector<uint32_t>{0} : items;
}

void Encounter::Check(const Tables& tables, const Subject& subject) const {
    for (size_t place = 0; place < enemies.size(); ++place) {
        const auto [level, id] = enemies[place];
        // An id of 0 marks an empty place, whose level is not checked.
        if (id == 0) {
            continue;
        }
        // Places count from 0 but fields from 1, so place 0 gives "Enemy01_", to which "Id" or
        // "Level" is added.
        const std::string field = fmt::format("Enemy{:02}_", place + 1);
        const bool known = std::ranges::count(tables.enemies, id, &MAP_ENEMY_CONFIG::EnemyId) > 0;
        subject.Require(known, field + "Id", fmt::format("names {}, which is no enemy", id));
        subject.Require(place == 0 || !Contains(StoryBosses, id), field + "Id", "is a boss, whose place is Enemy01_Id");
        subject.Require(level >= 1 && level <= TopSwordLevel, field + "Level", "must be 1 to 99");
    }
    for (size_t place = 0; place < dropGroups.size(); ++place) {
        const bool known = std::ranges::count(tables.drops, dropGroups[place], &DROPTABLE_ITEM_CONFIG::GroupId) > 0;
        subject.Require(known, fmt::format("DropTable{}", place + 1),
                        fmt::format("names {}, which is no drop group", dropGroups[place]));
    }
}

// Multiplies the weight by one factor per resource. With weight 10, ratio 2 and a single resource
// 100 away, that is 10 * 0.9^2 = 8.1, rounded to 8.
double ForgeCloseness(const FORGE_FORMULA_CONFIG& formula, const AVATAR_RESOURCE& input, double ratio, double weight) {
    constexpr double Span = 1000;
    double closeness = weight;
    for (size_t kind = 0; kind < AVATAR_RESOURCE::Kinds; ++kind) {
        // The cast comes before the subtraction so that an input above the formula's value gives a
        // negative number instead of wrapping round.
        const double distance = std::abs(static_cast<double>(formula.MakeRes[kind]) - input[kind]);
        // Resources from 50 to 999 differ by at most 949, which keeps the base of the power above
        // 0.
        closeness *= std::pow(1 - distance / Span, ratio);
    }
    return std::nearbyint(closeness);
}

}  // namespace Packer
