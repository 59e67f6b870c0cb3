#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

/// A level of the story, ordered as the story runs.
struct Stage {
    uint16_t map = 0;
    uint16_t part = 0;
    uint16_t level = 0;

    auto operator<=>(const Stage&) const = default;
};

/// The lists that the tables keep as text. What is not a number throws.
namespace ContentText {

/// Item ids separated by ";"; empty parts are skipped.
std::vector<uint32_t> ParseItemIds(std::string_view text);
/// Map, part and level joined by commas.
Stage ParseStage(std::string_view text);

}  // namespace ContentText
