/*
 * Declares the canvas that draws with SDL's OpenGL renderer, and keeps what that needs between
 * calls: the window, the renderer, the textures by their log numbers and the X11 handles for
 * showing parts. The constructor either sets all of this up or throws, so the methods do not test
 * for a missing renderer.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "Canvas.h"
#include "engine/desktop/Pacer.h"

/// Draws as the game does: SDL's OpenGL renderer, and parts of the frame shown by copying them from the back buffer.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(int width, int height);
    ~SdlCanvas() override;
    // The object owns its window, renderer and textures through plain pointers, so a copy would
    // free them twice.
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void CreateTexture(uint32_t id, int access, int width, int height) override;
    void UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) override;
    void DestroyTexture(uint32_t id) override;
    void TextureBlend(uint32_t id, uint32_t mode) override;
    void TextureSmooth(uint32_t id, bool smooth) override;
    void DrawBlend(uint32_t mode) override;
    void DrawColor(const uint8_t color[4]) override;
    void Geometry(uint32_t texture, const std::vector<DrawLog::Vertex>& vertices,
                  const std::vector<int>& indices) override;
    void Copy(uint32_t texture, const DrawLog::Box* source, const DrawLog::Box* target) override;
    void Clip(const DrawLog::Box* box) override;
    void Viewport(const DrawLog::Box* box) override;
    void Target(uint32_t texture) override;
    void Clear() override;
    void ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) override;
    void Present() override;
    void ShowParts(const std::vector<DrawLog::Box>& parts) override;
    void Put(const DrawLog::Box& box, const uint32_t* pixels) override;
    void Flush() override;
    std::vector<uint32_t> Snapshot() override;
    std::vector<uint32_t> Shown() override;

private:
    // Null for a number that has no texture, which includes 0.
    SDL_Texture* Find(uint32_t id) const;

    int width;
    // Also used to turn a part's y from the top into one from the bottom.
    int height;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Owned here, and destroyed before the renderer.
    std::unordered_map<uint32_t, SDL_Texture*> textures;
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopyPart copyPart = nullptr;
    // Xlib's types are held as plain ones, so this header need not include Xlib. The display
    // belongs to SDL; the graphics context is this object's own to free.
    void* display = nullptr;
    unsigned long drawable = 0;
    void* gc = nullptr;
    std::unique_ptr<Engine::Desktop::Pacer> pacer;
};
