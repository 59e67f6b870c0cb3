/*
 * Reads level graphs from the rows of a markdown table. A row's kinds and weights come first, then
 * its routes, and last a check of the finished graph. A fault in a row throws an error that names
 * the layout, so no partial result is returned.
 */
#include "packer/Layout.h"

#include <set>

#include "framework/core/Error.h"
#include "packer/Parsing.h"

namespace Packer {
namespace {

// In the order of the table's columns, as these index the cells. The empty text before a row's
// first bar is no cell, because `Split` drops it.
enum Column { Name, Kinds, Routes, Weights, Shape, ColumnCount };

/// Reads a route such as "1>2,3".
void AddRoute(Layout& layout, const std::string& name, std::string_view route) {
    // Without an arrow, `arrow + 1` wraps round to 0, so both cuts stay in range until the test
    // below refuses the route.
    const size_t arrow = route.find('>');
    const auto from = SplitNumbers(route.substr(0, arrow), ',');
    const auto to = SplitNumbers(route.substr(arrow + 1), ',');
    if (arrow == std::string_view::npos || !from || from->size() != 1 || !to) {
        throw Zarn::Error("layout {}: cannot read the route {}", name, route);
    }
    for (const uint32_t node : *to) {
        // Also keeps the index below in range, since the start is less than a node that exists.
        // With three nodes, "1>2,3" puts 2 and 3 in list 1, while "1>4" throws.
        if (node <= from->front() || node > layout.kinds.size()) {
            throw Zarn::Error("layout {}: the route {} must lead forwards to a node", name, route);
        }
        layout.successors[from->front()].push_back(node);
    }
}

void CheckRoutes(const Layout& layout, const std::string& name) {
    // One pass in rising order is enough: routes lead forwards, so whatever leads to a node was
    // visited before it.
    std::set<uint32_t> reached(layout.successors[0].begin(), layout.successors[0].end());
    for (uint32_t node = 1; node <= layout.kinds.size(); ++node) {
        if (!reached.contains(node)) {
            throw Zarn::Error("layout {}: node {} cannot be reached", name, node);
        }
        if (layout.successors[node].empty() != (layout.kinds[node - 1] == Layout::Boss)) {
            throw Zarn::Error("layout {}: node {} must end its route if it is a boss, and only then", name, node);
        }
        reached.insert(layout.successors[node].begin(), layout.successors[node].end());
    }
}

Layout ParseRow(const std::vector<std::string>& cells) {
    Layout layout;
    layout.kinds = cells[Kinds];
    layout.weights = SplitNumbers(cells[Weights], ' ').value_or(std::vector<uint32_t>());
    // Unreadable weights have become an empty list and fail here too.
    if (layout.weights.size() != layout.kinds.size()) {
        throw Zarn::Error("layout {}: needs one weight for each node", cells[Name]);
    }
    layout.successors.resize(layout.kinds.size() + 1);
    for (const std::string& route : Split(cells[Routes], ' ')) {
        AddRoute(layout, cells[Name], route);
    }
    CheckRoutes(layout, cells[Name]);
    return layout;
}

}  // namespace

Layouts ParseLayouts(std::string_view markdown) {
    Layouts layouts;
    for (const std::string& line : Split(markdown, '\n')) {
        const auto cells = Split(line, '|');
        if (line.starts_with('|') && cells.size() == ColumnCount && cells[Routes].starts_with("0>")) {
            layouts[cells[Name]] = ParseRow(cells);
        }
    }
    return layouts;
}

}  // namespace Packer
