/*
 * Checks player names and draws random ones, using word lists read from text assets when the
 * object is built. A name is tested for being empty, too short, holding unseen characters and
 * holding a blocked word, and the first test that fails supplies the message.
 */
#include "ui/entry/login/PlayerNames.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Utf8.h"
#include "engine/services/Assets.h"
#include "engine/services/Random.h"
#include "ui/toolkit/GameText.h"

namespace {

constexpr size_t ShortestName = 3;

/// In 16-bit units, where a character beyond the basic plane counts twice.
size_t NameLength(const std::string& name) {
    // One letter and one emoji decode to two codes, one of them above 0xFFFF, so they count as 3
    // and just reach `ShortestName`.
    const std::u32string codes = Engine::Utf8::Decode(name);
    return codes.size() + std::ranges::count_if(codes, [](char32_t code) { return code > 0xFFFF; });
}

const std::string& AnyOf(const std::vector<std::string>& lines) {
    // An empty list has no valid index, so `at` throws.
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
    if (std::ranges::any_of(Engine::Utf8::Decode(name), Engine::Utf8::IsUnseen)) {
        return GameText::NameIsHaveKong;
    }
    return std::ranges::any_of(PingBiList, inName) ? GameText::NameIsPingBi : nullptr;
}

std::string PlayerNames::Random() const {
    // Drawn in a statement of its own, because the operands of + have no fixed order and both
    // draws use the "names" stream.
    const std::string& family = AnyOf(XingsList);
    return family + AnyOf(MingsList);
}

std::vector<std::string> PlayerNames::ReaderFile(const std::string& Name) {
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Engine::Assets::LoadText(Name);
    // Left in place, the mark would become part of the first entry.
    text.erase(0, text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    // "A\r\nB" becomes "A\n\nB", and the loop below drops the empty line between.
    std::ranges::replace(text, '\r', '\n');

    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // An empty blocked word would be found in every name, and so bar them all.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}
