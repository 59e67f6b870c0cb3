#pragma once

#include "engine/drawing/Surfaces.h"

namespace Engine::Desktop {

/// Lays a page out in the game's typeface. What it refers to is fetched over http and https, and in no other way.
/// Throws, before it parses anything, for a page too large or too deeply nested to lay out safely.
std::shared_ptr<PageSurface> OpenWebPage(const std::string& html, const std::string& address);

}  // namespace Engine::Desktop
