#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts by character, never by byte.
namespace Engine::Utf8 {

size_t Length(std::string_view text);
/// At most `count` characters from character `first` on; empty past the end.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
std::vector<std::string> Characters(std::string_view text);
/// The text itself if it has at most `count` characters; else its first `count - 1` and an ellipsis. Reads no further
/// than it keeps, so it may be given a text of any length.
std::string Shorten(std::string_view text, size_t count);
/// Takes one character off the front of a text that is not empty; a malformed byte becomes U+FFFD.
char32_t TakeFirst(std::string_view& text);
/// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Whether a character shows nothing of its own: a blank, a control, or a mark that is not drawn but may turn, join or
/// hide the characters around it (a direction mark, embedding, override or isolate, a zero-width space or joiner, a
/// filler, a variation selector, a tag), or U+FFFD, which stands for what could not be read as a character.
bool IsUnseen(char32_t code);
/// The text without the characters that show nothing of their own, but for the plain space.
std::string WithoutUnseen(std::string_view text);

}  // namespace Engine::Utf8
