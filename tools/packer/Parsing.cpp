/*
 * Cuts text at a separator and trims the pieces; number lists are cut the same way, so doubled
 * separators do no harm there either.
 */
#include "packer/Parsing.h"

#include <algorithm>
#include <charconv>

namespace Packer {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // Drops the separator as well, except after the last piece, which has none.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (const size_t first = piece.find_first_not_of(' '); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        }
    }
    return pieces;
}

std::optional<std::vector<uint32_t>> SplitNumbers(std::string_view text, char separator) {
    std::vector<uint32_t> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const char* const end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, numbers.emplace_back());
        // Parsing "12x" stops at the x without an error, so the end must be compared too. A number
        // beyond 32 bits is an error.
        if (error != std::errc() || stop != end) {
            return std::nullopt;
        }
    }
    return numbers;
}

}  // namespace Packer
