/*
 * Carries out the canvas calls without OpenGL: a compositor draws in memory and a presenter shows
 * the result in the window. Textures are surfaces made by the compositor, kept by number with
 * their blend mode and filter, which are looked up when something is drawn. Copy turns into two
 * triangles and goes through Geometry. Viewport and clip are remembered as well as sent, because
 * SendView has to give them to the compositor again after the target changes or after
 * UpdateTexture has borrowed it.
 */
#include "SoftCanvas.h"

#include "WindowPixels.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr uint8_t Opaque = 255;

/// SOFT_THREADS, or the compositor's own number.
int ThreadCount() {
    const char* asked = std::getenv("SOFT_THREADS");
    // Text that is not a number reads as 0, and at least one thread is kept: "8" gives 8, while
    // "0" and "many" give 1.
    return asked ? std::max(1, std::atoi(asked)) : Engine::Desktop::SoftCompositor::DefaultThreads;
}

SDL_Rect ToSdl(const DrawLog::Box& box) {
    return {box.x, box.y, box.w, box.h};
}

}  // namespace

SoftCanvas::SoftCanvas(int width, int height) : width(width), height(height) {
    // Builds a mode in which colours and alpha share the target's factor and differ in the
    // source's. The numbers made here are compared with the recorded ones in BlendOf, so the
    // factors have to be exactly those the recorded program composed.
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha) {
        return static_cast<uint32_t>(SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha,
                                                                target, SDL_BLENDOPERATION_ADD));
    };
    // For premultiplied colours: source plus target × (1 - source alpha). A source of 128 with
    // alpha 128 over 100 gives 128 + 100 × 127 / 255, about 178.
    over = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
    // Adds the colours and leaves the target's alpha as it was, since the source's alpha has the
    // factor zero.
    add = compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
    // Scales the target by the source's alpha and ignores its colour: 200 under an alpha of 128
    // becomes about 100.
    mask = compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("no display");
    }
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window) {
        throw std::runtime_error("no window");
    }
    // The window is there to be drawn in once it is mapped.
    for (SDL_Event event; SDL_WaitEventTimeout(&event, 1000) &&
                          !(event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);) {
    }
    // The presenter is made on the window and the compositor on the presenter, so this order is
    // fixed and the destructor takes it backwards.
    presenter = std::make_unique<Engine::Desktop::SoftPresenter>(window);
    compositor = std::make_unique<Engine::Desktop::SoftCompositor>(*presenter, ThreadCount());
    if (!presenter->Image() || !presenter->Shared()) {
        throw std::runtime_error("no display with shared memory");
    }
}

// The surfaces came from the compositor and are dropped before it. The window goes after the
// presenter that shows in it.
SoftCanvas::~SoftCanvas() {
    textures.clear();
    compositor.reset();
    presenter.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The pointer stays valid while other textures are added, until this one is erased.
SoftCanvas::Texture* SoftCanvas::Find(uint32_t id) {
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : &found->second;
}

void SoftCanvas::CreateTexture(uint32_t id, int /*access*/, int textureWidth, int textureHeight) {
    // Erasing an earlier texture of this number makes the entry below a new one, so no old filter
    // is carried over.
    DestroyTexture(id);
    Texture& texture = textures[id];
    // May hold nothing if the surface could not be made, which is why users of a texture test its
    // surface too.
    texture.surface = compositor->Make(textureWidth, textureHeight, true);
    // As SDL does for a texture with alpha.
    texture.blend = SDL_BLENDMODE_BLEND;
}

void SoftCanvas::UpdateTexture(uint32_t id, const DrawLog::Box& box, const uint32_t* pixels) {
    Texture* texture = Find(id);
    if (!texture || !texture->surface) {
        return;
    }
    Engine::Desktop::Bitmap bitmap(Engine::Vec2(box.w, box.h));
    // Copies as many pixels as the bitmap holds, so `pixels` must supply the box's full width ×
    // height in rows without padding.
    std::copy_n(pixels, bitmap.pixels.size(), bitmap.pixels.begin());
    Engine::Desktop::Surface& surface = *texture->surface;
    // An update of the whole texture can fill its surface directly.
    if (box.x == 0 && box.y == 0 && box.w == surface.Width() && box.h == surface.Height()) {
        compositor->Fill(surface, bitmap);
        return;
    }
    // A part is laid in through a surface of its own.
    const std::unique_ptr<Engine::Desktop::Surface> part = compositor->Make(box.w, box.h, false);
    if (!part) {
        return;
    }
    compositor->Fill(*part, bitmap);
    // The same 0 or 1 serves as texture coordinate and as place within the box. For a box at 10,
    // 20 of 30 × 40, corner(1, 1) lies at 40, 60 with texture coordinates 1, 1.
    const auto corner = [&](float x, float y) {
        return SDL_Vertex{{static_cast<float>(box.x) + x * static_cast<float>(box.w),
                           static_cast<float>(box.y) + y * static_cast<float>(box.h)},
                          {Opaque, Opaque, Opaque, Opaque},
                          {x, y}};
    };
    const std::array<SDL_Vertex, 4> corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    constexpr std::array<int, 6> Quad{0, 1, 2, 0, 2, 3};
    // The texture becomes the target for a moment. Replace puts the new pixels, alpha included, in
    // place of the old instead of blending them, and no smoothing is asked for, since one texel
    // falls on one pixel. SendView then restores the target and view that the canvas calls had
    // set.
    compositor->Target(&surface);
    compositor->Draw(part.get(), corners, Quad, Engine::Desktop::Blend::Replace, false);
    SendView();
}

void SoftCanvas::DestroyTexture(uint32_t id) {
    textures.erase(id);
}

void SoftCanvas::TextureBlend(uint32_t id, uint32_t mode) {
    if (Texture* texture = Find(id)) {
        texture->blend = mode;
    }
}

void SoftCanvas::TextureSmooth(uint32_t id, bool smooth) {
    if (Texture* texture = Find(id)) {
        texture->smooth = smooth;
    }
}

void SoftCanvas::DrawColor(const uint8_t color[4]) {
    std::copy(color, color + 4, drawColor);
}

// Turns SDL's mode into one of the compositor's four. The built-in blend is treated like the
// composed `over`, and a mode that matches none of the known ones becomes Replace, as
// SDL_BLENDMODE_NONE does.
Engine::Desktop::Blend SoftCanvas::BlendOf(uint32_t mode) const {
    using Engine::Desktop::Blend;
    if (mode == over || mode == SDL_BLENDMODE_BLEND) {
        return Blend::Over;
    }
    if (mode == add) {
        return Blend::Add;
    }
    return mode == mask ? Blend::Mask : Blend::Replace;
}

void SoftCanvas::Geometry(uint32_t textureId, const std::vector<DrawLog::Vertex>& vertices,
                          const std::vector<int>& indices) {
    Texture* texture = textureId ? Find(textureId) : nullptr;
    // Triangles whose texture is missing are left out. Going on with null would draw them as flat
    // ones.
    if (textureId && (!texture || !texture->surface)) {
        return;
    }
    std::vector<SDL_Vertex> sdl;
    sdl.reserve(vertices.size());
    for (const DrawLog::Vertex& vertex : vertices) {
        sdl.push_back({{vertex.x, vertex.y},
                       {vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]},
                       {vertex.u, vertex.v}});
    }
    std::vector<int> order = indices;
    // No indices means that the vertices form triangles in order. An incomplete last triangle is
    // dropped: 8 vertices give the indices 0 to 5.
    if (order.empty()) {
        order.resize(vertices.size() - vertices.size() % 3);
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<int>(i);
        }
    }
    // As in SDL, textured triangles blend by their texture's mode and flat ones by the mode set
    // for drawing.
    compositor->Draw(texture ? texture->surface.get() : nullptr, sdl, order,
                     BlendOf(texture ? texture->blend : drawBlend), texture && texture->smooth);
}

void SoftCanvas::Copy(uint32_t textureId, const DrawLog::Box* source, const DrawLog::Box* target) {
    Texture* texture = Find(textureId);
    if (!texture || !texture->surface) {
        return;
    }
    const float textureWidth = static_cast<float>(texture->surface->Width());
    const float textureHeight = static_cast<float>(texture->surface->Height());
    const DrawLog::Box from =
        source ? *source : DrawLog::Box{0, 0, texture->surface->Width(), texture->surface->Height()};
    const View& view = Current();
    const SDL_Rect whole = view.viewportSet ? view.viewport : SDL_Rect{0, 0, width, height};
    // Target boxes count from the viewport's corner, so a missing one starts at 0, 0 and not at
    // the viewport's place. With a viewport of 300 × 200 at 50, 50 it is 0, 0, 300, 200.
    const DrawLog::Box to = target ? *target : DrawLog::Box{0, 0, whole.w, whole.h};
    // Corners run round the box: upper left, upper right, lower right, lower left. Source pixels
    // become fractions of the texture: x 64 and width 64 in a texture 256 wide give 0.25 on the
    // left and 0.5 on the right.
    const auto vertex = [&](int corner) {
        const float fx = corner == 1 || corner == 2 ? 1.f : 0.f;
        const float fy = corner >= 2 ? 1.f : 0.f;
        return DrawLog::Vertex{static_cast<float>(to.x) + fx * static_cast<float>(to.w),
                               static_cast<float>(to.y) + fy * static_cast<float>(to.h),
                               {Opaque, Opaque, Opaque, Opaque},
                               (static_cast<float>(from.x) + fx * static_cast<float>(from.w)) / textureWidth,
                               (static_cast<float>(from.y) + fy * static_cast<float>(from.h)) / textureHeight};
    };
    Geometry(textureId, {vertex(0), vertex(1), vertex(2), vertex(3)}, {0, 1, 2, 0, 2, 3});
}

// The box is stored before it is sent, so that SendView can set it again later. Null removes the
// clip.
void SoftCanvas::Clip(const DrawLog::Box* box) {
    View& view = Current();
    view.clipSet = box != nullptr;
    view.clip = box ? ToSdl(*box) : SDL_Rect{};
    compositor->Clip(view.clipSet ? &view.clip : nullptr);
}

void SoftCanvas::Viewport(const DrawLog::Box* box) {
    View& view = Current();
    view.viewportSet = box != nullptr;
    view.viewport = box ? ToSdl(*box) : SDL_Rect{};
    // The compositor takes the viewport together with the target, so both are sent again, and the
    // clip after them.
    SendView();
}

void SoftCanvas::Target(uint32_t texture) {
    Texture* found = Find(texture);
    // A number without a usable surface falls back to 0, the window.
    target = found && found->surface ? texture : 0;
    // SDL takes the whole of a new texture as its viewport.
    if (target != 0) {
        // Drops the viewport and clip left from the texture drawn to before. The window's are not
        // reset here.
        targetView = {};
    }
    SendView();
}

// Gives the compositor the whole state: first the target with its viewport, then the clip. A
// target number that has no texture, 0 included, means the window.
void SoftCanvas::SendView() {
    Texture* texture = Find(target);
    const View& view = Current();
    compositor->Target(texture ? texture->surface.get() : nullptr, view.viewportSet ? &view.viewport : nullptr);
    compositor->Clip(view.clipSet ? &view.clip : nullptr);
}

void SoftCanvas::Clear() {
    compositor->Clear();
}

void SoftCanvas::ReadPixels(const DrawLog::Box* box, std::vector<uint32_t>& pixels) {
    const SDL_Rect area = box ? ToSdl(*box) : SDL_Rect{0, 0, width, height};
    pixels.resize(static_cast<size_t>(area.w) * area.h);
    compositor->Read(area, pixels.data());
}

void SoftCanvas::Present() {
    // An empty list asks for the whole window.
    presenter->Show({});
}

void SoftCanvas::ShowParts(const std::vector<DrawLog::Box>& parts) {
    std::vector<Engine::Rect> changed;
    for (const DrawLog::Box& part : parts) {
        // Turns place and size into two corners: 10, 20, 30, 40 becomes 10, 20 to 40, 60.
        changed.push_back({{static_cast<float>(part.x), static_cast<float>(part.y)},
                           {static_cast<float>(part.x + part.w), static_cast<float>(part.y + part.h)}});
    }
    // No parts must show nothing, but an empty list would show the whole window, so the call is
    // skipped.
    if (!changed.empty()) {
        presenter->Show(changed);
    }
}

void SoftCanvas::Put(const DrawLog::Box& box, const uint32_t* pixels) {
    presenter->Put(ToSdl(box), pixels);
}

void SoftCanvas::Flush() {
    presenter->Flush();
}

std::vector<uint32_t> SoftCanvas::Snapshot() {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    compositor->Read({0, 0, width, height}, pixels.data());
    return pixels;
}

std::vector<uint32_t> SoftCanvas::Shown() {
    SDL_SysWMinfo info;
    // SDL needs its version filled in before it will describe the window.
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    return WindowPixels(info.info.x11.display, info.info.x11.window, width, height);
}
