/*
 * Checks that a new player can finish the tutorials with what the tables provide: the first level,
 * forging, outfit, gems and expedition. The rules tie several tables together, so a change to a
 * price, a time or a drop can break a tutorial elsewhere. CheckFirstLevel has to come before
 * CheckFirstForging, which needs the boss's drops to tell whether a forged sword would be new. The
 * other parts stand alone.
 */
#include <cmath>

#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr uint32_t TutorialGem = 2001;
constexpr uint16_t FirstGemSlotLevel = 10;
/// Longer than anyone takes to read the talks that run while a forging or an expedition is under way.
constexpr uint32_t TalkSeconds = 600;
/// A fifth of a new player's money: no step of a tutorial may cost more.
constexpr double AffordablePrice = 200;

// Covers the swords a player may own before the boss of the first level is beaten.
bool MayHoldAlready(uint32_t sword) {
    return Contains(StarterSwords, sword) || Contains(FirstDropSwords, sword);
}

/// Answers the swords that the first level's boss drops.
std::vector<uint32_t> CheckFirstLevel(const Tables& tables, Findings& findings) {
    const auto nodes = tables.Stages()[FirstStage];
    const Subject subject(findings, "MAP_NODE_CONFIG", StageName(FirstStage));
    // The size is tested first, so both nodes can be indexed. On a fault the answer is empty, and
    // the forging check then compares only with the starters and first drops.
    if (!subject.Require(nodes.size() == 2 && Encounter(nodes[0]).HasEnemies() && !nodes[0].IsFinish, "MapSharp",
                         "must be one fight, then the boss")) {
        return {};
    }
    auto drops = Encounter(nodes[1]).Drops(tables);
    // A 0 among the drops means that the boss may drop nothing.
    subject.Require(!Contains(drops, 0U) && std::ranges::none_of(drops, MayHoldAlready), "DropTable1",
                    "must always drop a new sword at the boss, for the team tutorial");
    return drops;
}

void CheckFirstForging(const Tables& tables, const std::vector<uint32_t>& bossDrops, Findings& findings) {
    // The forging is judged with the least amount of each of the four resources.
    const AVATAR_RESOURCE input = {LeastForgeInput, LeastForgeInput, LeastForgeInput, LeastForgeInput};
    for (const auto& formula : tables.formulas) {
        // A formula with no weight, or no closeness to this input, cannot come out of the first
        // forging and is free of the limits below.
        if (formula.Weight == 0 ||
            ForgeCloseness(formula, input, tables.Tuning("Forge_MatRatio"), tables.Tuning("Forge_MatWeight")) == 0) {
            continue;
        }
        const Subject subject(findings, "FORGE_FORMULA_CONFIG", std::to_string(formula.ItemID));
        subject.Require(!MayHoldAlready(formula.ItemID) && !Contains(bossDrops, formula.ItemID), "ItemID",
                        "could give the tutorial's player a sword already held");
        subject.Require(formula.ForgeTime >= TalkSeconds, "ForgeTime", "must outlast the tutorial's talks");
        // The price is rounded up to whole money. At a rate of 0.125, a forging of 1,500 seconds
        // costs 188 and passes, while one of 1,604 seconds costs 201 and fails. Together with the
        // rule above, that rate leaves 600 to 1,600 seconds.
        subject.Require(std::ceil(formula.ForgeTime * tables.Tuning("Second2Money")) <= AffordablePrice, "ForgeTime",
                        "makes the tutorial's speed-up too dear");
    }
}

void CheckFirstOutfit(const Tables& tables, Findings& findings) {
    for (const auto& sword : tables.swords) {
        // True for every sword that is not a starter, so only the starters' prices are limited.
        const bool affordable = !Contains(StarterSwords, sword.ItemId) || sword.LoungewarePrice <= AffordablePrice;
        Subject(findings, "CARD_CONFIG", std::to_string(sword.ItemId))
            .Require(affordable, "LoungewarePrice", "is too dear for the tea-party tutorial");
    }
}

void CheckFirstGems(const Tables& tables, Findings& findings) {
    const GEM_CONFIG* gem = tables.FindGem(TutorialGem);
    // A missing gem or a missing target both end as null, which the test below reports as one
    // fault.
    const GEM_CONFIG* combined = gem ? tables.FindGem(gem->CombineTarget) : nullptr;
    Subject(findings, "GEM_CONFIG", std::to_string(TutorialGem))
        .Require(combined && combined->EquLevel <= FirstGemSlotLevel, "CombineTarget",
                 "must be a gem that a level-10 sword can wear");

    const Subject giveAway(findings, "VALUE_CONFIG", "CreatPlayerGiveAway");
    auto given = RequireItems(tables, giveAway, "Value", tables.TuningText("CreatPlayerGiveAway"));
    // The gift may hold other items as well; only its gems are compared, so none, a different one
    // or a second entry of 2001 all fail.
    std::erase_if(given, [&](uint32_t item) { return !tables.FindGem(item); });
    giveAway.Require(given == std::vector{TutorialGem}, "Value", "must hold one gem 2001 and no other gem");
}

void CheckFirstExpedition(const Tables& tables, Findings& findings) {
    const Subject subject(findings, "EXPEDITION_ITEM_CONFIG", "1");
    for (const auto& row : tables.expeditionRows) {
        // Rows of expedition 1 without a name are passed over.
        if (row.ExpedID == 1 && !row.ExpedName.empty()) {
            subject.Require(row.MapIndex == 0, "MapIndex", "must be 0: the tutorial's expedition has no gate");
            subject.Require(row.TeamLevel <= 1, "TeamLevel", "must admit a lone starter");
            subject.Require(row.ExpedTime >= TalkSeconds, "ExpedTime", "must outlast the tutorial's talks");
        }
    }
    const bool rewarding = std::ranges::any_of(tables.expeditionNodes, [](const EXPEDITION_NODE_CONFIG& node) {
        // A reward at node 1 does not count: some later node must give at least one resource.
        return node.ExpedID == 1 && node.NodeIndex > 1 && node.DropRes != AVATAR_RESOURCE();
    });
    Subject(findings, "EXPEDITION_NODE_CONFIG", "1")
        .Require(rewarding, "DropRes", "must give the tutorial something to collect");
}

}  // namespace

void CheckTutorials(const Tables& tables, Findings& findings) {
    CheckFirstForging(tables, CheckFirstLevel(tables, findings), findings);
    CheckFirstOutfit(tables, findings);
    CheckFirstGems(tables, findings);
    CheckFirstExpedition(tables, findings);
}

}  // namespace Packer
