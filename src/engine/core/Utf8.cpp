/*
 * Converts between UTF-8 bytes and code points. TakeFirst does the reading and Encode the writing;
 * the other text functions decode, work on whole code points and encode again. A "character" is
 * thus one code point, so a letter with a separate combining mark counts as two. Malformed input
 * is never refused but turns into U+FFFD.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // At least one byte is taken whatever follows, so loops over a text come to an end.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer character. A single
    // one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, as it may begin the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        // For the bytes C3 A9, the lead gives 3, and 3 << 6 | 0x29 is 0xE9, an é.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Overlong forms are turned down too: C0 80 would decode to 0, below the 0x80 that two bytes
    // must reach.
    return code < Smallest[length] || code > 0x10FFFF || surrogate ? Replacement : code;
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes += TakeFirst(text);
    }
    return codes;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast below keeps the low byte. For 0xE9, `trailing` is 1 and the shift gives 0x7FC0;
        // with 0xE9 >> 6 = 3 that ends in C3, and the loop adds A9.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
        bytes += static_cast<char>(lead | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
        }
    }
    return bytes;
}

size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Substring(std::string_view text, size_t first, size_t count) {
    const std::u32string codes = Decode(text);
    // The test keeps `substr` from throwing when `first` lies past the end.
    return first < codes.size() ? Encode(std::u32string_view(codes).substr(first, count)) : std::string();
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char32_t code : Decode(text)) {
        characters.push_back(Encode({&code, 1}));
    }
    return characters;
}

std::string Shorten(std::string_view text, size_t count) {
    if (count == 0) {
        return "";
    }
    std::u32string kept;
    for (std::string_view rest = text; !rest.empty(); kept += TakeFirst(rest)) {
        // Reached only while text remains: "abcd" with a count of 3 becomes "ab…", while "abc"
        // leaves the loop and is returned byte for byte.
        if (kept.size() == count) {
            kept.back() = U'…';
            return Encode(kept);
        }
    }
    return std::string(text);
}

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

std::string WithoutUnseen(std::string_view text) {
    std::u32string codes = Decode(text);
    // Line breaks and tabs go as well, and so does each U+FFFD that decoding put in for malformed
    // bytes.
    std::erase_if(codes, [](char32_t code) { return code != U' ' && IsUnseen(code); });
    return Encode(codes);
}

}  // namespace Engine::Utf8
