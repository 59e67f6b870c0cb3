/*
 * Checks expeditions, whose data is split between a table of grid rows and a table of nodes.
 * `CheckExpeditions` first gathers both into one `Expedition` per id, then checks each as a whole,
 * since the path, the node count and the header can be judged only once all rows are in. The grid
 * numbers its nodes in walking order, and the node table must hold as many.
 */
#include <cstdlib>

#include "packer/checks/Checks.h"
#include "packer/checks/Common.h"

namespace Packer {
namespace {

constexpr std::string_view RowTable = "EXPEDITION_ITEM_CONFIG";
constexpr std::string_view NodeTable = "EXPEDITION_NODE_CONFIG";
constexpr uint16_t ExpeditionCount = 25;
constexpr uint16_t GridRows = 3;

// `row` is the table's `Line`, counted from 1, while `column` counts from 0 to match the field
// names C0 to C9.
struct Cell {
    int row = 0;
    int column = 0;
};

/// One expedition's rows of both tables.
struct Expedition {
    // Points into `tables.expeditionRows`, which must outlive this. It stays null until a row with
    // an `ExpedName` comes up.
    const EXPEDITION_ITEM_CONFIG* header = nullptr;
    // The map's sorting by node number is what lets `CheckPath` walk the route from start to end.
    std::map<uint16_t, Cell> cells;  ///< By node number.
    size_t nodeCount = 0;
};

void AddRow(Expedition& expedition, const EXPEDITION_ITEM_CONFIG& row, const Subject& subject) {
    subject.Require(row.Line >= 1 && row.Line <= GridRows, "Line", "must be 1 to 3");
    if (!row.ExpedName.empty()) {
        subject.Require(expedition.header == nullptr, "ExpedName", "must stand on one row only");
        expedition.header = &row;
    }
    int column = 0;
    for (const uint16_t node : {row.C0, row.C1, row.C2, row.C3, row.C4, row.C5, row.C6, row.C7, row.C8, row.C9}) {
        // A 0 is an empty cell. `emplace` refuses a number that is already placed, so the first
        // cell is kept and the second reported.
        const bool placed = node == 0 || expedition.cells.emplace(node, Cell{row.Line, column}).second;
        // `column` moves on here for empty and filled cells alike, after the line above has used
        // it.
        subject.Require(placed, fmt::format("C{}", column++), fmt::format("places node {} a second time", node));
    }
}

/// The map has line pieces to the right, up and down, and none to the left.
void CheckPath(const Expedition& expedition, const Subject& subject) {
    uint16_t expected = 1;
    const Cell* previous = nullptr;
    for (const auto& [node, cell] : expedition.cells) {
        const std::string field = fmt::format("C{}", cell.column);
        // `expected` counts cells, not numbers: with nodes 1, 2 and 4, node 4 is reported because
        // 3 was due.
        subject.Require(node == expected++, field, "must number the nodes from 1 without gaps");
        if (previous) {
            // From row 2, column 3 the next node may be at row 2, column 4 (1 + 0) or at row 1,
            // column 3 (0 + 1). A diagonal step sums to 2, and a step to the left makes `across`
            // negative.
            const int across = cell.column - previous->column;
            subject.Require(across >= 0 && across + std::abs(cell.row - previous->row) == 1, field,
                            fmt::format("must place node {} right of, above or below the one before", node));
        }
        previous = &cell;
    }
}

// `legs` is the number of steps between nodes and must not be 0, as it divides `ExpedTime`. Five
// nodes make four legs, so a time of 40 passes and 42 does not.
void CheckHeader(const EXPEDITION_ITEM_CONFIG& header, size_t legs, const Subject& subject) {
    subject.RequireText(header.ShiDaiName, "ShiDaiName");
    subject.Require(header.ExpedTime > 0 && header.ExpedTime % legs == 0, "ExpedTime",
                    fmt::format("must be a multiple of {}", legs));
    const Stage gate = {header.MapIndex, header.MapPartIndex, header.MapLevelIndex};
    subject.Require(header.MapIndex == 0 || IsInStory(gate.map, gate.part, gate.level), "MapIndex",
                    "must be 0 or name a story level");
    // The gate opens once the story has left that part, which it never does with the last.
    subject.Require(gate.map != LastStage.map || gate.part != LastStage.part, "MapPartIndex",
                    "must not be the story's last part");
}

void CheckExpedition(const Expedition& expedition, const Subject& subject) {
    CheckPath(expedition, subject);
    const size_t cells = expedition.cells.size();
    subject.Require(cells == expedition.nodeCount, "C0 to C9",
                    fmt::format("place {} nodes, but {} has {}", cells, NodeTable, expedition.nodeCount));
    // The order matters: two cells guarantee at least one leg, and the second test guards the null
    // header before it is dereferenced.
    if (subject.Require(cells >= 2, "C0 to C9", "must place at least two nodes") &&
        subject.Require(expedition.header != nullptr, "ExpedName", "must stand on one row")) {
        CheckHeader(*expedition.header, cells - 1, subject);
    }
}

}  // namespace

void CheckExpeditions(const Tables& tables, Findings& findings) {
    RequireKeys(findings, RowTable, tables.expeditionRows, &EXPEDITION_ITEM_CONFIG::ExpedID, "ExpedID", 1,
                ExpeditionCount);
    // Entries appear on first use. A node whose expedition has no grid rows still creates one,
    // which then fails the checks below for want of cells.
    std::map<uint16_t, Expedition> expeditions;
    for (const auto& row : tables.expeditionRows) {
        AddRow(expeditions[row.ExpedID], row, Subject(findings, RowTable, std::to_string(row.ExpedID)));
    }
    for (const auto& node : tables.expeditionNodes) {
        const Subject subject(findings, NodeTable, fmt::format("{}.{}", node.ExpedID, node.NodeIndex));
        // The increment both counts the node for `CheckExpedition` and gives the number due, so an
        // expedition's nodes must come in ascending order, though other expeditions' rows may
        // stand between them.
        subject.Require(node.NodeIndex == ++expeditions[node.ExpedID].nodeCount, "NodeIndex",
                        "must count from 1 in order");
        Encounter(node).Check(tables, subject);
    }
    for (const auto& [id, expedition] : expeditions) {
        const Subject subject(findings, RowTable, std::to_string(id));
        subject.Require(id >= 1 && id <= ExpeditionCount, "ExpedID", "must be 1 to 25");
        CheckExpedition(expedition, subject);
    }
}

}  // namespace Packer
