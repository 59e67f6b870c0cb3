#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Painter {

/// The trimmed, non-empty runs between separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Numbers parted by spaces or commas. Throws on anything else.
std::vector<double> ParseNumbers(std::string_view text);

/// The shortest text for a number, rounded to a whole count of `1 / steps`.
std::string FormatNumber(double value, double steps = 10);

}  // namespace Painter
