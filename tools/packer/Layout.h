#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

/// The graph of a story level. Way point 0 is the start and way point k is node k.
struct Layout {
    static constexpr char Fight = 'F';
    static constexpr char Resource = 'R';
    static constexpr char Boss = 'B';

    std::string kinds;                              ///< One letter for each node.
    std::vector<uint32_t> weights;                  ///< One for each node.
    std::vector<std::vector<uint32_t>> successors;  ///< One list for each way point.
};

using Layouts = std::map<std::string, Layout>;

/// Reads the table of docs/level-layouts.md. Throws unless every node can be reached, every route leads forwards, and
/// the routes end on the boss nodes and nowhere else.
Layouts ParseLayouts(std::string_view markdown);

}  // namespace Packer
