#pragma once

#include <cstdint>
#include <vector>

/// What the display shows of a window of 32-bit pixels, as 0xFFRRGGBB from the upper left.
std::vector<uint32_t> WindowPixels(void* display, unsigned long window, int width, int height);

/// Puts `width` × `height` pixels of 0xAARRGGBB in the window at `x`, `y`, with the screen's own visual.
void PutWindowPixels(void* display, unsigned long window, void* gc, int x, int y, int width, int height,
                     const uint32_t* pixels);
