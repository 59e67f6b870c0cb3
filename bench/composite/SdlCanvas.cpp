/*
 * Carries out the canvas calls with SDL's OpenGL renderer in a window of its own. Texture numbers
 * are turned into SDL textures by Find, which gives null for an unknown number. SDL queues the
 * drawing, so steps that go around its queue, such as changing a filter or copying parts of the
 * back buffer, flush it first. Geometry consults the pacer, and both ways of showing a frame reset
 * it. Copying parts and putting pixels go straight to the X11 window, so the handles fetched in
 * the constructor must be there before either is used.
 */
#include "SdlCanvas.h"

#include "WindowPixels.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

SDL_Rect ToSdl(const DrawLog::Box& box) {
    return {box.x, box.y, box.w, box.h};
}

}  // namespace

SdlCanvas::SdlCanvas(int width, int height) : width(width), height(height) {
    // SDL turns batching off by default when a particular driver is asked for, as happens below,
    // so it is asked for outright. Both hints have to be set before the renderer and textures are
    // made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("no display");
    }
    // The OpenGL attributes take effect when the window is created, so they come before it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    // Looks the driver up by name and passes its index, so SDL cannot fall back to another
    // backend. The search stops at the first renderer made.
    for (int driver = 0; driver < SDL_GetNumRenderDrivers() && !renderer; ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) == 0 && std::string_view(info.name) == "opengl") {
            renderer = SDL_CreateRenderer(window, driver, SDL_RENDERER_PRESENTVSYNC);
        }
    }
    if (!window || !renderer) {
        throw std::runtime_error("no OpenGL renderer");
    }
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the rest, so it must be set before the call
    // below.
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    display = info.info.x11.display;
    drawable = info.info.x11.window;
    copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    gc = XCreateGC(static_cast<Display*>(display), drawable, 0, nullptr);
    // As the game does: Mesa's rasteriser is given a frame of many textures in parts.
    pacer = std::make_unique<Engine::Desktop::Pacer>(true);
}

// The textures go before the renderer that owns them, and the graphics context is freed while SDL
// still holds the display connection open.
SdlCanvas::~SdlCanvas() {
    pacer.reset();
    for (const auto& [id, texture] : textures) {
        SDL_DestroyTexture(texture);
    }
    XFreeGC(static_cast<Display*>(display), static_cast<GC>(gc));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* SdlCanvas::Find(uint32_t id) const {
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : found->second;
}

void SdlCanvas::CreateTexture(uint32_t id, int access, int textureWidth, int textureHeight) {
    // A number may be given again. The earlier texture is destroyed first, or its pointer would be
    // lost when the entry is overwritten.
    DestroyTexture(id);
    textures[id] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, textureWidth, textureHeight);
}

void SdlCanvas::UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) {
    const SDL_Rect rect = ToSdl(box);
    // The rows lie close together as in the log, so the pitch is the box's width times 4: 12 bytes
    // for 3 pixels.
    SDL_UpdateTexture(Find(id), &rect, pixels, box.w * static_cast<int>(sizeof(uint32_t)));
}

void SdlCanvas::DestroyTexture(uint32_t id) {
    if (SDL_Texture* texture = Find(id)) {
        SDL_DestroyTexture(texture);
        textures.erase(id);
    }
}

void SdlCanvas::TextureBlend(uint32_t id, uint32_t mode) {
    SDL_SetTextureBlendMode(Find(id), static_cast<SDL_BlendMode>(mode));
}

void SdlCanvas::TextureSmooth(uint32_t id, bool smooth) {
    SDL_Texture* texture = Find(id);
    // As the game does: the change is not queued like the drawing.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_GL_UnbindTexture(texture);
}

void SdlCanvas::DrawBlend(uint32_t mode) {
    SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(mode));
}

void SdlCanvas::DrawColor(const uint8_t color[4]) {
    SDL_SetRenderDrawColor(renderer, color[0], color[1], color[2], color[3]);
}

void SdlCanvas::Geometry(uint32_t texture, const std::vector<DrawLog::Vertex>& vertices,
                         const std::vector<int>& indices) {
    // The pacer is asked about textured triangles only. When it answers true, what is queued so
    // far is sent before the new triangles join the queue, and the pacer is told.
    if (texture && pacer->Changed(Find(texture))) {
        SDL_RenderFlush(renderer);
        pacer->Sent();
    }
    // The vertices are passed by a cast instead of a copy. Equal size is checked here; the order
    // of the fields, position, colour, texture coordinates, must match too.
    static_assert(sizeof(SDL_Vertex) == sizeof(DrawLog::Vertex));
    SDL_RenderGeometry(renderer, texture ? Find(texture) : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlCanvas::Copy(uint32_t texture, const DrawLog::Box* source, const DrawLog::Box* target) {
    const SDL_Rect from = source ? ToSdl(*source) : SDL_Rect{};
    const SDL_Rect to = target ? ToSdl(*target) : SDL_Rect{};
    SDL_RenderCopy(renderer, Find(texture), source ? &from : nullptr, target ? &to : nullptr);
}

void SdlCanvas::Clip(const DrawLog::Box* box) {
    const SDL_Rect rect = box ? ToSdl(*box) : SDL_Rect{};
    SDL_RenderSetClipRect(renderer, box ? &rect : nullptr);
}

void SdlCanvas::Viewport(const DrawLog::Box* box) {
    const SDL_Rect rect = box ? ToSdl(*box) : SDL_Rect{};
    SDL_RenderSetViewport(renderer, box ? &rect : nullptr);
}

void SdlCanvas::Target(uint32_t texture) {
    SDL_SetRenderTarget(renderer, texture ? Find(texture) : nullptr);
}

void SdlCanvas::Clear() {
    SDL_RenderClear(renderer);
}

// Without a box, the whole size of the window is read. The vector is resized to rows without
// padding.
void SdlCanvas::ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) {
    const SDL_Rect rect = box ? ToSdl(*box) : SDL_Rect{0, 0, width, height};
    pixels.resize(static_cast<size_t>(rect.w) * rect.h);
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         rect.w * static_cast<int>(sizeof(uint32_t)));
}

void SdlCanvas::Present() {
    pacer->Forget();
    SDL_RenderPresent(renderer);
}

void SdlCanvas::ShowParts(const std::vector<DrawLog::Box>& parts) {
    pacer->Forget();
    // Drawing still in the queue must reach the back buffer before parts of it are copied to the
    // window.
    SDL_RenderFlush(renderer);
    for (const DrawLog::Box& part : parts) {
        // The copy counts y from the bottom, the boxes from the top. In a window 720 high, a part
        // at y 100 and 50 high starts at 720 - 100 - 50 = 570.
        copyPart(display, drawable, part.x, height - part.y - part.h, part.w, part.h);
    }
}

void SdlCanvas::Put(const DrawLog::Box& box, const uint32_t* pixels) {
    PutWindowPixels(display, drawable, gc, box.x, box.y, box.w, box.h, pixels);
}

void SdlCanvas::Flush() {
    XFlush(static_cast<Display*>(display));
}

// Switches to the window and its full viewport so that the whole window is read, and leaves them
// set. Take it before showing the frame, since the back buffer is undefined after a present.
std::vector<uint32_t> SdlCanvas::Snapshot() {
    std::vector<uint32_t> pixels;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    ReadPixels(nullptr, pixels);
    return pixels;
}

// Asks the X11 window and not the renderer, so it also includes what Put has placed there.
std::vector<uint32_t> SdlCanvas::Shown() {
    return WindowPixels(display, drawable, width, height);
}
