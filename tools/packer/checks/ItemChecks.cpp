/*
 * Checks the tables of things that can be owned, fought or drawn, along with the two level tables.
 * Swords, gems and skills share one space of ids, which `CheckIds` guards before the checks of
 * single rows. Some checks reach across tables: a sword must be obtainable from a formula or a
 * node's drops, and a gem must lead to its next level. Both level tables go through `CheckLadder`,
 * which takes the extra check for each row as a callback.
 */
#include <cmath>

#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"
#include "rules/records/ItemIds.h"

namespace Packer {
namespace {

constexpr uint32_t FirstSword = 10001;
constexpr uint32_t FirstEnemy = 20001;
constexpr uint16_t TopGemLevel = 5;
constexpr uint16_t GemsToCombine = 5;
// Serves as the least `UpExp` in the player's level table.
constexpr uint32_t PlayerExpPerFight = 100;
constexpr size_t SignsOnOffer = 5;
constexpr double GrowthPerLevel = 1.02;

void CheckIds(const Tables& tables, Findings& findings) {
    // Starting with 0 makes an id of 0 count as taken, since 0 stands for "nothing" in drops and
    // enemy places.
    std::set<uint32_t> taken = {0};
    // All three tables claim from the same set, so a gem with a sword's id is reported although
    // each table is free of repeats. The later claimant gets the finding, and the ids of
    // currencies are refused outright.
    const auto claim = [&](std::string_view table, std::string_view field, uint32_t id) {
        const bool free = !ItemIds::IsCurrency(id) && taken.insert(id).second;
        Subject(findings, table, std::to_string(id)).Require(free, field, "is the id of another item");
    };
    for (const auto& sword : tables.swords) {
        claim("CARD_CONFIG", "ItemId", sword.ItemId);
    }
    for (const auto& gem : tables.gems) {
        claim("GEM_CONFIG", "ItemId", gem.ItemId);
    }
    for (const auto& skill : tables.skills) {
        claim("EFFECT_CONFIG", "EffectId", skill.EffectId);
    }
    RequireDistinct(findings, "MAP_ENEMY_CONFIG", tables.enemies, &MAP_ENEMY_CONFIG::EnemyId, "EnemyId");
    // Swords and enemies are numbered from their first id on without a gap, as the screens count them.
    RequireKeys(findings, "CARD_CONFIG", tables.swords, &CARD_CONFIG::ItemId, "ItemId", FirstSword,
                FirstSword + tables.swords.size() - 1);
    // Three enemies must be 20001 to 20003; if the last were 20004, the finding would say that
    // 20003 has no record. An empty table asks for nothing, because the last id then falls below
    // the first.
    RequireKeys(findings, "MAP_ENEMY_CONFIG", tables.enemies, &MAP_ENEMY_CONFIG::EnemyId, "EnemyId", FirstEnemy,
                FirstEnemy + tables.enemies.size() - 1);
    RequireKeys(findings, "EFFECT_CONFIG", tables.skills, &EFFECT_CONFIG::EffectId, "EffectId", 3001, 3005);
}

// Serves both swords and enemies. The id comes as a separate argument because the two row types
// name that field differently.
template <class Row>
void CheckFighter(const Row& fighter, uint32_t id, const Subject& subject) {
    subject.RequireText(fighter.Name, "Name");
    // `CheckPictures` builds portrait paths from `CodeName`, so this rule ties a fighter's
    // pictures to its id.
    subject.Require(fighter.CodeName == std::to_string(id), "CodeName", "must be the id");
    subject.Require(fighter.ItemRarity >= ITEM_RARITY::OneStar && fighter.ItemRarity <= ITEM_RARITY::FiveStar,
                    "ItemRarity", "must be 0 to 4");
    subject.Require(fighter.FightAttributes.HP > 0, "FightAttributes.HP", "must be above 0");
    subject.Require(fighter.FightAttributes.CDM >= 100, "FightAttributes.CDM", "must be at least 100");
}

// Collects what formulas and both kinds of nodes can yield. The set may contain 0, which
// `Encounter::Drops` returns for a node that gives nothing.
std::set<uint32_t> ObtainableItems(const Tables& tables) {
    std::set<uint32_t> items;
    for (const auto& formula : tables.formulas) {
        // Either weight is enough; a formula with both at 0 does not make its sword obtainable.
        if (formula.Weight > 0 || formula.WeightEx > 0) {
            items.insert(formula.ItemID);
        }
    }
    const auto addDrops = [&](const auto& nodes) {
        for (const auto& node : nodes) {
            std::ranges::copy(Encounter(node).Drops(tables), std::inserter(items, items.end()));
        }
    };
    addDrops(tables.mapNodes);
    addDrops(tables.expeditionNodes);
    return items;
}

void CheckSwords(const Tables& tables, Findings& findings) {
    const std::set<uint32_t> obtainable = ObtainableItems(tables);
    RequireDistinct(findings, "CARD_CONFIG", tables.swords, &CARD_CONFIG::Name, "Name");
    for (const auto& sword : tables.swords) {
        const Subject subject(findings, "CARD_CONFIG", std::to_string(sword.ItemId));
        CheckFighter(sword, sword.ItemId, subject);
        subject.RequireText(sword.Descript, "Descript");
        subject.RequireText(sword.Dialogue, "Dialogue");
        // The upper bound is the largest value that 16 unsigned bits hold.
        subject.Require(sword.IntimacyMax >= 1 && sword.IntimacyMax <= UINT16_MAX, "IntimacyMax", "must be 1 to 65535");
        subject.Require(sword.RefineryExp > 0, "RefineryExp", "must be above 0");
        subject.Require(obtainable.contains(sword.ItemId), "ItemId", "is neither forged nor dropped");
    }
}

// A gem rolls one attribute between a minimum and a maximum. An attribute counts as rolled when
// its maximum is not 0, and exactly one may be.
void CheckGemAttribute(const GEM_CONFIG& gem, const Subject& subject) {
    int rolled = 0;
    for (const auto field : FightAttributeFields) {
        const int32_t least = gem.MinFightAttributes.*field;
        const int32_t most = gem.MaxFightAttributes.*field;
        rolled += most != 0 ? 1 : 0;
        // The condition splits on the maximum: 5 to 9 passes, 0 to 9 fails because the minimum
        // must be above 0, and 3 to 0 fails because an unused attribute needs both at 0.
        subject.Require(most == 0 ? least == 0 : least > 0 && least <= most, "MinFightAttributes",
                        "must lie between 1 and the maximum");
    }
    subject.Require(rolled == 1, "MaxFightAttributes", "must hold exactly one attribute");
}

void CheckGem(const Tables& tables, const GEM_CONFIG& gem, const Subject& subject) {
    subject.RequireText(gem.GemName, "GemName");
    subject.Require(gem.GemName.find("琳琅") == std::string::npos, "GemName",
                    "must leave out 琳琅, which the screens add");
    // Comparing the two tests catches both mistakes: a fragment with an equip level, and a whole
    // gem without one.
    subject.Require((gem.GemLevel == 0) == (gem.EquLevel == 0), "EquLevel", "must be 0 for a fragment, and only then");
    CheckGemAttribute(gem, subject);
    // Levels above the top come in here too, so that they are reported as out of range and not for
    // lacking a next level.
    if (gem.GemLevel >= TopGemLevel) {
        subject.Require(gem.GemLevel == TopGemLevel, "GemLevel", "must be 0 to 5");
        subject.Require(gem.CombineTarget == 0, "CombineTarget", "must be 0 at the top level");
        return;
    }
    const GEM_CONFIG* target = tables.FindGem(gem.CombineTarget);
    // `target` is null for an unknown id and is tested first. A gem of level 2 must point to one
    // of level 3 with the same name.
    subject.Require(target && target->GemName == gem.GemName && target->GemLevel == gem.GemLevel + 1, "CombineTarget",
                    "must be the next level of the same gem");
    subject.Require(gem.CombineNumber == GemsToCombine, "CombineNumber", "must be 5");
}

void CheckDrops(const Tables& tables, Findings& findings) {
    // Group 0 must exist because `Encounter::Check` looks up both drop groups of a node, even when
    // the value is 0.
    RequireKeys(findings, "DROPTABLE_ITEM_CONFIG", tables.drops, &DROPTABLE_ITEM_CONFIG::GroupId, "GroupId", 0, 0);
    for (const auto& drop : tables.drops) {
        // A row with item 0 stands for no drop, so its count is left unchecked.
        if (drop.ItemId != 0) {
            const Subject subject(findings, "DROPTABLE_ITEM_CONFIG", std::to_string(drop.GroupId));
            RequireItem(tables, subject, "ItemId", drop.ItemId);
            subject.Require(drop.Count > 0, "Count", "must be above 0");
        }
    }
}

void CheckSigns(const Tables& tables, Findings& findings) {
    // A subject without a row id speaks for the table as a whole.
    Subject(findings, "DIVINATION_CONFIG")
        .Require(tables.signs.size() >= SignsOnOffer, "Index", "needs five signs to draw");
    for (const auto& sign : tables.signs) {
        const Subject subject(findings, "DIVINATION_CONFIG", std::to_string(sign.Index));
        subject.RequireText(sign.SignName, "SignName");
        subject.Require(sign.Weight > 0, "Weight", "must be above 0");
        subject.Require(sign.DivinationRank >= DIVINATION_RANK::UUQ && sign.DivinationRank <= DIVINATION_RANK::DQ,
                        "DivinationRank", "must be 0 to 4");
        subject.Require(sign.Add.HP >= 0, "Add.HP", "must not be negative: it could kill a wounded sword");
    }
}

/// Checks the numbering and `UpExp`, then hands each row to `checkRow`.
template <class Row, class Check>
void CheckLadder(Findings& findings, std::string_view table, const std::vector<Row>& rows, uint32_t leastExp,
                 Check checkRow) {
    // An empty table gets this one finding, and the loop below does not run.
    Subject(findings, table).Require(!rows.empty(), "Level", "has no record");
    for (size_t place = 0; place < rows.size(); ++place) {
        const Row& row = rows[place];
        const Subject subject(findings, table, std::to_string(row.Level));
        subject.Require(row.Level == place + 1, "Level", "must count from 1 without gaps");
        // The last row has no level to rise to. In a table of 99 rows, rows 1 to 98 need at least
        // `leastExp` and row 99 needs 0.
        if (place + 1 == rows.size()) {
            subject.Require(row.UpExp == 0, "UpExp", "must be 0 in the last row");
        } else {
            subject.Require(row.UpExp >= leastExp, "UpExp", fmt::format("must be at least {}", leastExp));
        }
        checkRow(row, subject);
    }
}

void CheckSwordLevels(const Tables& tables, Findings& findings) {
    // The tea party's text names these levels.
    constexpr std::array IntimacySteps = {1, 20, 45, 55};
    constexpr double RatioTolerance = 1e-6;
    Subject(findings, "CARD_LEVEL_CONFIG")
        .Require(tables.swordLevels.size() == TopSwordLevel, "Level", "must run to 99");
    // Carries the previous row's limit from one callback to the next, so it relies on
    // `CheckLadder` visiting the rows in order. Starting at 0 forces level 1 to have a limit above
    // 0.
    float limit = 0;
    CheckLadder(findings, "CARD_LEVEL_CONFIG", tables.swordLevels, 1,
                [&](const CARD_LEVEL_CONFIG& row, const Subject& subject) {
                    // The error is relative, so the tolerance is equally strict at level 1, where
                    // the ratio is 1, and at level 99, where it is about 6.96.
                    const double error = row.LevelRatio / std::pow(GrowthPerLevel, row.Level - 1) - 1;
                    subject.Require(std::abs(error) < RatioTolerance, "LevelRatio",
                                    "must be 1.02 to the power of Level - 1");
                    // The limit must rise at a step and stay exactly equal between steps. For
                    // example, 0.25 from level 1, 0.5 from 20, 0.75 from 45 and 1 from 55 passes.
                    const bool stepped =
                        Contains(IntimacySteps, row.Level) ? row.IntimacyLimit > limit : row.IntimacyLimit == limit;
                    // The second half lets the limit be 1 from level 55 on and at no level before.
                    subject.Require(stepped && (row.IntimacyLimit == 1) == (row.Level >= IntimacySteps.back()),
                                    "IntimacyLimit", "must step up at levels 1, 20, 45 and 55, to 1");
                    // Must come after the checks, which compare the row with the one before it.
                    limit = row.IntimacyLimit;
                });
}

}  // namespace

void CheckItems(const Tables& tables, Findings& findings) {
    CheckIds(tables, findings);
    CheckSwords(tables, findings);
    for (const auto& enemy : tables.enemies) {
        CheckFighter(enemy, enemy.EnemyId, Subject(findings, "MAP_ENEMY_CONFIG", std::to_string(enemy.EnemyId)));
    }
    for (const auto& gem : tables.gems) {
        CheckGem(tables, gem, Subject(findings, "GEM_CONFIG", std::to_string(gem.ItemId)));
    }
    CheckDrops(tables, findings);
    CheckSigns(tables, findings);
    CheckSwordLevels(tables, findings);
    // The player's levels need nothing beyond the shared rules, hence the empty callback.
    CheckLadder(findings, "AVATAR_LEVEL_CONFIG", tables.playerLevels, PlayerExpPerFight,
                [](const auto&, const Subject&) {});
}

}  // namespace Packer
