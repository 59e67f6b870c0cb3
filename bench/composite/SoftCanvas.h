#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "Canvas.h"
#include "engine/desktop/SoftCompositor.h"
#include "engine/desktop/SoftPresenter.h"

/// Draws on the CPU as the game does without a GPU: the engine's compositor, into a window-sized image in shared
/// memory, of which the parts that changed are shown with XShmPutImage. It needs no OpenGL at all.
class SoftCanvas : public Canvas {
public:
    SoftCanvas(int width, int height);
    ~SoftCanvas() override;
    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;

    void CreateTexture(uint32_t id, int access, int width, int height) override;
    void UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) override;
    void DestroyTexture(uint32_t id) override;
    void TextureBlend(uint32_t id, uint32_t mode) override;
    void TextureSmooth(uint32_t id, bool smooth) override;
    void DrawBlend(uint32_t mode) override { drawBlend = mode; }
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
    struct Texture {
        std::unique_ptr<Engine::Desktop::Surface> surface;
        uint32_t blend = 0;
        bool smooth = true;
    };

    Texture* Find(uint32_t id);
    Engine::Desktop::Blend BlendOf(uint32_t mode) const;
    /// The viewport and the clip, sent again after a change of target.
    void SendView();

    int width;
    int height;
    SDL_Window* window = nullptr;
    std::unique_ptr<Engine::Desktop::SoftPresenter> presenter;
    std::unique_ptr<Engine::Desktop::SoftCompositor> compositor;
    std::unordered_map<uint32_t, Texture> textures;
    uint32_t target = 0;
    /// Where a target is drawn; SDL keeps the window's while a texture is drawn in.
    struct View {
        bool viewportSet = false;
        SDL_Rect viewport{};
        bool clipSet = false;
        SDL_Rect clip{};
    };
    View& Current() { return target == 0 ? screenView : targetView; }
    View screenView;
    View targetView;
    uint32_t drawBlend = 0;
    uint8_t drawColor[4] = {0, 0, 0, 255};
    uint32_t over = 0;
    uint32_t add = 0;
    uint32_t mask = 0;
};
