#pragma once

#include <cstdint>
#include <vector>

#include "DrawLog.h"

/// What the game's renderer asks of whatever draws its frames: textures, textured or flat triangles with a colour and a
/// way of blending, render targets, clip rectangles, viewports, clears, reading pixels back, and showing the window or
/// parts of it. Textures are named by the numbers that the draw log gives them.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void CreateTexture(uint32_t id, int access, int width, int height) = 0;
    virtual void UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) = 0;
    virtual void DestroyTexture(uint32_t id) = 0;
    /// `mode` is an SDL_BlendMode, perhaps a composed one.
    virtual void TextureBlend(uint32_t id, uint32_t mode) = 0;
    /// True for linear filtering, false for the nearest texel.
    virtual void TextureSmooth(uint32_t id, bool smooth) = 0;
    virtual void DrawBlend(uint32_t mode) = 0;
    virtual void DrawColor(const uint8_t color[4]) = 0;
    virtual void Geometry(uint32_t texture, const std::vector<DrawLog::Vertex>& vertices,
                          const std::vector<int>& indices) = 0;
    virtual void Copy(uint32_t texture, const DrawLog::Box* source, const DrawLog::Box* target) = 0;
    virtual void Clip(const DrawLog::Box* box) = 0;
    virtual void Viewport(const DrawLog::Box* box) = 0;
    /// 0 for the window.
    virtual void Target(uint32_t texture) = 0;
    virtual void Clear() = 0;
    virtual void ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) = 0;
    /// Shows all of the window.
    virtual void Present() = 0;
    /// Shows these parts of the window, counted from its upper left.
    virtual void ShowParts(const std::vector<DrawLog::Box>& parts) = 0;
    /// Puts pixels in the window past the drawing.
    virtual void Put(const DrawLog::Box& box, const uint32_t* pixels) = 0;
    virtual void Flush() = 0;
    /// The whole window as drawn, as 0xAARRGGBB from the upper left, for comparing the two ways of drawing.
    virtual std::vector<uint32_t> Snapshot() = 0;
    /// What the display shows of the window.
    virtual std::vector<uint32_t> Shown() = 0;
};
