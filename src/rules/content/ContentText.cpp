/*
 * Turns the text lists of the content tables into numbers. Both parsers cut the text with Split
 * and hand the parts to Parse, which throws unless the whole part is a number that fits the type.
 */
#include "rules/content/ContentText.h"

#include <charconv>
#include <ranges>

#include "framework/core/Error.h"

namespace ContentText {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) {
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

template <class Number>
Number Parse(std::string_view text) {
    // Only outer spaces go: " 12 " reads as 12, while "1 2" throws. For blank text npos + 1 wraps
    // to 0, which leaves an empty view that from_chars rejects.
    std::string_view digits = text.substr(0, text.find_last_not_of(' ') + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
    Number number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end()) {
        throw Zarn::Error("\"{}\" is not a valid number", text);
    }
    return number;
}

}  // namespace

std::vector<uint32_t> ParseItemIds(std::string_view text) {
    std::vector<uint32_t> ids;
    for (const std::string_view part : Split(text, ';')) {
        // Lets "5;;7;" give 5 and 7; a part made of spaces is not empty and throws.
        if (!part.empty()) {
            ids.push_back(Parse<uint32_t>(part));
        }
    }
    return ids;
}

Stage ParseStage(std::string_view text) {
    const auto parts = Split(text, ',');
    // Parts after the third are ignored.
    if (parts.size() < 3) {
        throw Zarn::Error("can shu error");
    }
    return {Parse<uint16_t>(parts[0]), Parse<uint16_t>(parts[1]), Parse<uint16_t>(parts[2])};
}

}  // namespace ContentText
