#pragma once

#include <string>
#include <string_view>

#include "engine/desktop/Bitmap.h"

/// Picture files as pixels. Safe on any thread; what cannot be read or written throws.
namespace Engine::Desktop::Pictures {

/// Stretches a picture of `nativeSize` to `size`, leaving out the SVG groups whose ids `hidden` lists.
Bitmap Rasterise(const std::string& file, Vec2 nativeSize, const std::string& hidden, Vec2 size);
/// The bytes of a PNG or JPEG, at its own size. With `mostPixels`, a picture whose header tells of more, or tells
/// nothing, is refused before it is decoded.
Bitmap Decode(std::string_view bytes, uint64_t mostPixels = 0);
/// The size of a PNG or JPEG, read from its header where that can be found, else by decoding it.
Vec2 SizeOf(std::string_view bytes);
/// Fills `area` with a bitmap.
void Stretch(cairo_t* cairo, const Bitmap& bitmap, const Rect& area);
void SavePng(const Bitmap& bitmap, const std::string& file);
/// Lets go of the fonts that the texts of SVG pictures were set in. Each thread that paints keeps a font for every
/// scale that it drew a text at, and over a long play these pile up; each thread lets go of its own before the next
/// picture that it paints.
void ForgetFonts();

}  // namespace Engine::Desktop::Pictures
