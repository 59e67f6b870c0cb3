#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A question that ends in its price: `PriceText(GameText::BuyShayi, 50)`.
std::string PriceText(std::string_view question, uint64_t price);
/// "hh:mm:ss"; the hours do not wrap.
std::string DurationText(uint64_t seconds);
/// "yyyy-MM-dd" of a server time.
std::string DateText(uint64_t stamp);
/// How full an experience bar is. The top level needs 0 more, and is full.
float ExpShare(uint32_t curExp, uint32_t upExp);
/// Turns each backslash and n of a text from the tables into a line break.
std::string WithLineBreaks(std::string text);
/// "Lv.12".
std::string LevelText(int level);
