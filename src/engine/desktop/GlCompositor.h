#pragma once

#include "engine/desktop/Compositor.h"
#include "engine/desktop/Handle.h"
#include "engine/desktop/Pacer.h"

namespace Engine::Desktop {

/// Composites with SDL's OpenGL renderer, in a window made for OpenGL.
class GlCompositor : public Compositor {
public:
    /// Throws, with one line for the player, when OpenGL is not available. `vsync`: frames are shown in step with the
    /// display.
    GlCompositor(SDL_Window* window, bool vsync);

    std::unique_ptr<Surface> Make(int width, int height, bool target) override;
    void Fill(Surface& surface, const Bitmap& bitmap) override;
    void Draw(const Surface* surface, std::span<const SDL_Vertex> vertices, std::span<const int> indices, Blend blend,
              bool smooth) override;
    void Target(Surface* surface, const SDL_Rect* viewport = nullptr) override;
    void Clip(const SDL_Rect* clip) override;
    void Clear() override;
    bool Read(const SDL_Rect& part, uint32_t* pixels) override;
    Vec2 Pixels() const override;
    bool KeepsFrames() const override { return keepsFrames; }
    void Finish() override;

    /// For what shows the frames that it draws, and nothing else.
    SDL_Renderer* Output() const { return renderer.get(); }

private:
    /// Sets how the texture is filtered, if it is not filtered so yet.
    void Filter(SDL_Texture* texture, SDL_ScaleMode mode);

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    bool keepsFrames;
    Pacer pacer;
    /// The window has been given a viewport of less than all of it.
    bool windowViewport = false;
};

}  // namespace Engine::Desktop
