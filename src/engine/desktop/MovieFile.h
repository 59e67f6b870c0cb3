#pragma once

#include "engine/drawing/Surfaces.h"

namespace Engine::Desktop {

/// None when the file holds no movie.
std::shared_ptr<MovieSurface> OpenMovieFile(const std::string& file);

}  // namespace Engine::Desktop
