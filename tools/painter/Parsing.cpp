/*
 * Splits text, reads lists of numbers and writes rounded numbers. Number conversion uses the
 * `charconv` functions, which ignore the locale, so a decimal point stays a point.
 */
#include "painter/Parsing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Painter {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> runs;
    while (!text.empty()) {
        // With no separator left, the run reaches to the end of the text. "a | b||" gives "a" and
        // "b", as blank runs are dropped.
        const size_t end = std::min(text.find(separator), text.size());
        const std::string_view run = text.substr(0, end);
        if (const size_t first = run.find_first_not_of(' '); first != std::string_view::npos) {
            runs.emplace_back(run.substr(first, run.find_last_not_of(' ') - first + 1));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return runs;
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end) {
        if (*next == ' ' || *next == ',') {
            ++next;
            continue;
        }
        // Parsing stops at the first character that cannot continue the number, so "1-2" reads as
        // 1 and -2. Empty text gives an empty list, not an error.
        const auto result = std::from_chars(next, end, numbers.emplace_back());
        if (result.ec != std::errc()) {
            throw std::runtime_error("not numbers: \"" + std::string(text) + "\"");
        }
        next = result.ptr;
    }
    return numbers;
}

std::string FormatNumber(double value, double steps) {
    // Without this check, "nan" or "inf" would be written into the path data.
    if (!std::isfinite(value)) {
        throw std::runtime_error("a curve has no finite position");
    }
    std::array<char, 32> digits;
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(value * steps) / steps + 0.0;
    // With `steps` at 10, 12.34 becomes 123 / 10 and is written as "12.3"; a whole number gets no
    // decimal point.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr};
}

}  // namespace Painter
