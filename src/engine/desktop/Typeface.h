#pragma once

#include <string>

namespace Engine::Desktop {

/// The game's typeface, in which every text is set.
inline constexpr const char* Typeface = "LXGW WenKai";
/// The Debian package that installs it.
inline constexpr const char* TypefacePackage = "fonts-lxgw-wenkai";
/// The bold face cut down, at build time, to the characters of the game's own texts, under a family of its own: under a
/// megabyte where the whole face is sixteen, of which setting the game's texts would page in many.
inline constexpr const char* SubsetTypeface = "Tessk Kai";
/// Where it lies in the data folder.
inline constexpr const char* SubsetFile = "typeface/TesskKai-Bold.ttf";

/// Makes every text that asks for the game's typeface in bold, here or in an SVG picture, look in the subset first and
/// then in the whole face, which has what players type. Only where the whole face is installed, so that a computer
/// without it is still told so. Once, before the first text; safe on any thread.
void PreferSubsetTypeface();

/// Whether the fonts on this computer, the game's typeface or any other, have every character of `text`.
bool FontsCover(const std::string& text);

}  // namespace Engine::Desktop
