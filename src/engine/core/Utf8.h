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
/// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8
