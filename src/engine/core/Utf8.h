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
/// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8
