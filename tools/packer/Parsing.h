#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

/// The pieces of `text` between separators, without surrounding blanks; empty pieces are left out.
std::vector<std::string> Split(std::string_view text, char separator);
/// None unless every piece is a decimal number.
std::optional<std::vector<uint32_t>> SplitNumbers(std::string_view text, char separator);

}  // namespace Packer
