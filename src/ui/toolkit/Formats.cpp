/*
 * Turns prices, times, levels and table texts into what the screens show.
 */
#include "ui/toolkit/Formats.h"

#include "framework/core/Utils.h"
#include "ui/toolkit/GameText.h"

std::string PriceText(std::string_view question, uint64_t price) {
    return fmt::format("{}{}{}", question, price, GameText::Fu);
}

std::string DurationText(uint64_t seconds) {
    // 3725 seconds give "01:02:05", and 360000 give "100:00:00", since two digits are only the
    // least width.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string DateText(uint64_t stamp) {
    const Zarn::DateTime date = Zarn::Utils::FromTimestamp(stamp);
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

float ExpShare(uint32_t curExp, uint32_t upExp) {
    // 30 of 120 gives 0.25. The result is not capped, so more experience than needed gives over 1.
    return upExp == 0 ? 1 : static_cast<float>(curExp) / static_cast<float>(upExp);
}

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view Escape = "\\n";
    // The search goes on from the new line break, which cannot match the two-character escape, so
    // the loop ends.
    for (size_t at = text.find(Escape); at != std::string::npos; at = text.find(Escape, at)) {
        text.replace(at, Escape.size(), "\n");
    }
    return text;
}

std::string LevelText(int level) {
    return "Lv." + std::to_string(level);
}
