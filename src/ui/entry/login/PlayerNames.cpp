#include "ui/entry/login/PlayerNames.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/services/Assets.h"
#include "engine/services/Random.h"
#include "ui/toolkit/GameText.h"

namespace {

constexpr size_t ShortestName = 3;

/// In 16-bit units, where a character beyond the basic plane counts twice.
size_t NameLength(const std::string& name) {
    const std::u32string codes = Engine::Utf8::Decode(name);
    return codes.size() + std::ranges::count_if(codes, [](char32_t code) { return code > 0xFFFF; });
}

/// A blank, a control, or a mark that is not drawn: a direction mark, embedding, override or isolate, a zero-width
/// space or joiner, a filler, a variation selector, a tag, or what could not be read as a character.
bool IsUnseen(char32_t code) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},
        {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFD}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(Ranges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

const std::string& AnyOf(const std::vector<std::string>& lines) {
    return lines.at(Engine::Random::Stream("names").Range(0, static_cast<int>(lines.size())));
}

}  // namespace

const char* PlayerNames::Objection(const std::string& name) const {
    const auto inName = [&name](const std::string& word) { return name.find(word) != std::string::npos; };
    if (name.empty()) {
        return GameText::NameIsNull;
    }
    if (NameLength(name) < ShortestName) {
        return GameText::NameLengthBuZu;
    }
    if (std::ranges::any_of(Engine::Utf8::Decode(name), IsUnseen)) {
        return GameText::NameIsHaveKong;
    }
    return std::ranges::any_of(PingBiList, inName) ? GameText::NameIsPingBi : nullptr;
}

std::string PlayerNames::Random() const {
    const std::string& family = AnyOf(XingsList);
    return family + AnyOf(MingsList);
}

std::string PlayerNames::WithoutUnseenMarks(std::string_view text) {
    std::u32string codes = Engine::Utf8::Decode(text);
    std::erase_if(codes, [](char32_t code) { return code != U' ' && IsUnseen(code); });
    return Engine::Utf8::Encode(codes);
}

std::vector<std::string> PlayerNames::ReaderFile(const std::string& Name) {
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Engine::Assets::LoadText(Name);
    text.erase(0, text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    std::ranges::replace(text, '\r', '\n');

    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}
