/*
 * Checks the story's levels, each a list of node rows grouped under its stage. `CheckLevels` goes
 * through the stages that exist, then looks for the ones that are missing. Within a level, every
 * node is compared with the first rows of its age, part and level, and with the layout that
 * `MapSharp` names. Where that layout is missing or has another number of nodes, the comparison
 * with it is left out and the other checks still run.
 */
#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr std::string_view Table = "MAP_NODE_CONFIG";
constexpr size_t MostNodes = 16;

using Nodes = std::vector<MAP_NODE_CONFIG>;

/// `model` is the first row of the level, the part or the age.
void RequireSame(const Subject& subject, const std::string& text, const std::string& model, std::string_view field) {
    subject.RequireText(text, field);
    subject.Require(text == model, field, fmt::format("must agree with the rows before it: \"{}\"", model));
}

// Names are repeated on each row of the table, so the first row of the age, part or level serves
// as the model for the rest.
void CheckNames(const StageNodes& stages, const Stage& stage, const MAP_NODE_CONFIG& node, const Subject& subject) {
    const auto firstRow = [&](const Stage& from) -> const MAP_NODE_CONFIG& {
        // No level has part or level number 0, so {2, 3, 0} sorts before 2.3.1 and finds the first
        // level present in that part. The node's own stage is in the map, so there is always a
        // result.
        return stages.lower_bound(from)->second.front();
    };
    RequireSame(subject, node.MapAgeName, firstRow({stage.map, 0, 0}).MapAgeName, "MapAgeName");
    const MAP_NODE_CONFIG& part = firstRow({stage.map, stage.part, 0});
    RequireSame(subject, node.MapPartName, part.MapPartName, "MapPartName");
    RequireSame(subject, node.MapPartDes, part.MapPartDes, "MapPartDes");
    const MAP_NODE_CONFIG& level = firstRow(stage);
    RequireSame(subject, node.MapLevelName, level.MapLevelName, "MapLevelName");
    RequireSame(subject, node.MapSharp, level.MapSharp, "MapSharp");
    subject.Require(node.MapNodeMaxLevel == level.MapNodeMaxLevel, "MapNodeMaxLevel",
                    "must agree with the rows before it");
}

// Expects a stage inside the story, because `stage.map - 1` indexes `StoryBosses`; `CheckLevel`
// turns others away beforehand.
void CheckFight(const Tables& tables, const Stage& stage, const MAP_NODE_CONFIG& node, const Subject& subject) {
    for (const uint32_t item : Encounter(node).Drops(tables)) {
        // `Drops` gives 0 for a node without drops, which is allowed.
        subject.Require(item == 0 || tables.FindSword(item), "DropTable1 or DropTable2",
                        fmt::format("drops {}, but a fight drops swords or nothing", item));
    }
    // Only the finishing nodes of an age's last level hold its boss: in 1.5.4 that is 20030, the
    // first entry. All other fights must have no boss in the first place.
    if (node.IsFinish && stage.part == LastStage.part && stage.level == LastStage.level) {
        const uint32_t boss = StoryBosses[stage.map - 1];
        subject.Require(node.Enemy01_Id == boss, "Enemy01_Id", fmt::format("must be the age's boss, {}", boss));
    } else {
        subject.Require(!Contains(StoryBosses, node.Enemy01_Id), "Enemy01_Id",
                        "is a boss, whose place is the end of an age");
    }
}

// `place` indexes the layout's kinds and weights, so the level must have as many nodes as the
// layout, which `FindLayout` makes sure of.
void CheckAgainstLayout(const Layout& layout, size_t place, const MAP_NODE_CONFIG& node, const Subject& subject) {
    const char kind = layout.kinds[place];
    subject.Require(node.IsFinish == (kind == Layout::Boss), "IsFinish",
                    "must be set where a route ends, and only there");
    // The only nodes without enemies are the resource nodes, so this fails both for a fight left
    // empty and for enemies on a resource node.
    subject.Require(Encounter(node).HasEnemies() == (kind != Layout::Resource), "Enemy01_Id",
                    fmt::format("does not fit the layout, which has {} here", kind));
    subject.Require(node.Weight == layout.weights[place], "Weight",
                    fmt::format("must be the layout's {}", layout.weights[place]));
}

// Returns a pointer into `tables.layouts`, or null after reporting an unknown name or a different
// node count.
const Layout* FindLayout(const Tables& tables, const Nodes& nodes, const Subject& subject) {
    const std::string& name = nodes.front().MapSharp;
    const auto found = tables.layouts.find(name);
    if (!subject.Require(found != tables.layouts.end(), "MapSharp",
                         fmt::format("names \"{}\", which is no layout", name))) {
        return nullptr;
    }
    const size_t count = found->second.kinds.size();
    return subject.Require(count == nodes.size(), "MapSharp",
                           fmt::format("has {} nodes, the level {}", count, nodes.size()))
               ? &found->second
               : nullptr;
}

void CheckLevel(const Tables& tables, const StageNodes& stages, const Stage& stage, Findings& findings) {
    const Nodes& nodes = stages.at(stage);
    const Subject level(findings, Table, StageName(stage));
    // A stage outside the story ends here, before the boss lookup in `CheckFight` could run past
    // its array.
    if (!level.Require(IsInStory(stage.map, stage.part, stage.level), "MapIndex", "lies outside the story")) {
        return;
    }
    level.Require(nodes.size() <= MostNodes, "MapNodeIndex", "must not pass 16");
    const Layout* layout = FindLayout(tables, nodes, level);
    for (size_t place = 0; place < nodes.size(); ++place) {
        const MAP_NODE_CONFIG& node = nodes[place];
        const Subject subject(findings, Table, fmt::format("{}.{}", StageName(stage), node.MapNodeIndex));
        subject.Require(node.MapNodeIndex == place + 1, "MapNodeIndex", "must count from 1 in order");
        CheckNames(stages, stage, node, subject);
        Encounter(node).Check(tables, subject);
        // Nodes without enemies skip the fight rules, so they may drop items other than swords.
        if (Encounter(node).HasEnemies()) {
            CheckFight(tables, stage, node, subject);
        }
        if (layout) {
            CheckAgainstLayout(*layout, place, node, subject);
        }
    }
}

}  // namespace

void CheckLevels(const Tables& tables, Findings& findings) {
    // Built once and passed down, since `CheckNames` needs to look at other levels of the same
    // part and age.
    const StageNodes stages = tables.Stages();
    for (const auto& [stage, nodes] : stages) {
        CheckLevel(tables, stages, stage, findings);
    }
    // Covers all 5 * 5 * 4 = 100 story levels. The loop above sees only stages that have rows, so
    // a missing level can be noticed only here.
    for (uint16_t map = 1; map <= LastStage.map; ++map) {
        for (uint16_t part = 1; part <= LastStage.part; ++part) {
            for (uint16_t level = 1; level <= LastStage.level; ++level) {
                const Stage stage = {map, part, level};
                Subject(findings, Table, StageName(stage))
                    .Require(stages.contains(stage), "MapLevelIndex", "has no record");
            }
        }
    }
}

}  // namespace Packer
