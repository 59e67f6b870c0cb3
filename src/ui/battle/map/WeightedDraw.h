#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/services/Random.h"

/// An index with a chance in proportion to its weight; 0 when all the weights are 0.
size_t DrawWeighted(const std::vector<uint32_t>& weights, Engine::Random& random);

/// Draws until it has `count` different indices, or all that have a weight. They are in the order of their last draw.
std::vector<size_t> DrawDistinct(const std::vector<uint32_t>& weights, size_t count, Engine::Random& random);
