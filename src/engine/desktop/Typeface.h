#pragma once

#include <string>

namespace Engine::Desktop {

/// The game's typeface, in which every text is set.
inline constexpr const char* Typeface = "LXGW WenKai";
/// The Debian package that installs it.
inline constexpr const char* TypefacePackage = "fonts-lxgw-wenkai";

/// Whether the fonts on this computer, the game's typeface or any other, have every character of `text`.
bool FontsCover(const std::string& text);

}  // namespace Engine::Desktop
