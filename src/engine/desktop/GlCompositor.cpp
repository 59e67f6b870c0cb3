#include "engine/desktop/GlCompositor.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Engine::Desktop {
namespace {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// A texture. Until it is first filled or drawn in, OpenGL leaves its pixels undefined: they are made transparent
/// when it is first used.
class TextureSurface : public Surface {
public:
    TextureSurface(Texture texture, int width, int height) : Surface(width, height), texture(std::move(texture)) {}

    SDL_Texture* Get() const { return texture.get(); }

    /// Whether its pixels have been set, by filling it or by clearing it as a target.
    mutable bool set = false;

private:
    Texture texture;
};

TextureSurface& TextureOf(Surface& surface) {
    return static_cast<TextureSurface&>(surface);
}

const TextureSurface& TextureOf(const Surface& surface) {
    return static_cast<const TextureSurface&>(surface);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || std::string_view(info.name) != "opengl") {
            continue;
        }
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, vsync ? SDL_RENDERER_PRESENTVSYNC : 0)) {
            return renderer;
        }
    }
    throw std::runtime_error(fmt::format("OpenGL is not available ({})", SDL_GetError()));
}

/// Mesa's software rasteriser shows a frame by copying it.
bool DrawsInSoftware() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

SDL_BlendMode ModeOf(Blend blend) {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
        case Blend::Over:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
        case Blend::Add:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
        case Blend::Mask:
            return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);
        case Blend::Replace:
            break;
    }
    return SDL_BLENDMODE_NONE;
}

}  // namespace

GlCompositor::GlCompositor(SDL_Window* window, bool vsync)
    : renderer(CreateRenderer(window, vsync)), keepsFrames(DrawsInSoftware()), pacer(keepsFrames) {}

std::unique_ptr<Surface> GlCompositor::Make(int width, int height, bool target) {
    Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        return nullptr;
    }
    return std::make_unique<TextureSurface>(std::move(texture), width, height);
}

void GlCompositor::Fill(Surface& surface, const Bitmap& bitmap) {
    const TextureSurface& texture = TextureOf(surface);
    SDL_UpdateTexture(texture.Get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(uint32_t)));
    texture.set = true;
}

void GlCompositor::Draw(const Surface* surface, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        Blend blend, bool smooth) {
    SDL_Texture* texture = nullptr;
    if (surface) {
        const TextureSurface& drawn = TextureOf(*surface);
        if (!drawn.set) {
            Fill(TextureOf(const_cast<Surface&>(*surface)), Bitmap(Vec2(surface->Width(), surface->Height())));
        }
        texture = drawn.Get();
        if (pacer.Changed(texture)) {
            SDL_RenderFlush(renderer.get());
            pacer.Sent();
        }
        Filter(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, ModeOf(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), ModeOf(blend));
    }
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void GlCompositor::Filter(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current{};
    SDL_GetTextureScaleMode(texture, &current);
    if (current != mode) {
        // The change is not queued like the drawing, and it binds the texture behind the queue's back.
        SDL_RenderFlush(renderer.get());
        SDL_SetTextureScaleMode(texture, mode);
        SDL_GL_UnbindTexture(texture);
    }
}

void GlCompositor::Target(Surface* surface, const SDL_Rect* viewport) {
    const TextureSurface* texture = surface ? &TextureOf(*surface) : nullptr;
    // SDL gives a texture a whole viewport when it becomes the target, and gives the window back the one that it had.
    SDL_SetRenderTarget(renderer.get(), texture ? texture->Get() : nullptr);
    if (texture && !texture->set) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderClear(renderer.get());
        texture->set = true;
    }
    if (viewport || (!texture && windowViewport)) {
        SDL_RenderSetViewport(renderer.get(), viewport);
    }
    if (!texture) {
        windowViewport = viewport != nullptr;
    }
    // SDL sends a clip rectangle on only when it differs from the last one asked for, whatever target that was for: a
    // texture clipped as the window was just before would keep the window's scissor, and show what was drawn in it
    // before. Cleared here, the next clip always reaches the target that it is meant for.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void GlCompositor::Clip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer.get(), clip);
}

void GlCompositor::Clear() {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
}

bool GlCompositor::Read(const SDL_Rect& part, uint32_t* pixels) {
    return SDL_RenderReadPixels(renderer.get(), &part, SDL_PIXELFORMAT_ARGB8888, pixels,
                                part.w * static_cast<int>(sizeof(uint32_t))) == 0;
}

Vec2 GlCompositor::Pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

void GlCompositor::Finish() {
    pacer.Forget();
}

}  // namespace Engine::Desktop
