#pragma once

#include <cstdint>
#include <vector>

/// What the display shows of a window of 32-bit pixels, as 0xFFRRGGBB from the upper left.
std::vector<uint32_t> WindowPixels(void* display, unsigned long window, int width, int height);
