#include "engine/desktop/Presenter.h"

#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "engine/desktop/ArgbVisual.h"
#include "engine/desktop/Damage.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Engine::Desktop {
namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);

/// Each copy flushes the drawing and waits for the display server, which costs the game about as much as the server
/// spends on copying this many more pixels: neighbouring parts are copied together.
constexpr float CopyCost = 256 * 256;

}  // namespace

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer) : renderer(renderer) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const char* extensions = query ? query(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
        return;
    }
    copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    readPixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    pixelStore = reinterpret_cast<PixelStore>(SDL_GL_GetProcAddress("glPixelStorei"));
    if (!readPixels || !pixelStore) {
        copyPart = nullptr;
    }
    display = info.info.x11.display;
    drawable = info.info.x11.window;
    if (const auto argb = ArgbVisualOf(info.info.x11.display, drawable)) {
        visual = argb->visual;
        depth = argb->depth;
        gc = XCreateGC(info.info.x11.display, drawable, 0, nullptr);
    }
}

Presenter::~Presenter() {
    if (gc) {
        XFreeGC(static_cast<Display*>(display), static_cast<GC>(gc));
    }
}

void Presenter::Put(const SDL_Rect& place, const uint32_t* pixels) {
    auto* const x11 = static_cast<Display*>(display);
    XImage* image = XCreateImage(x11, static_cast<Visual*>(visual), depth, ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)), place.w, place.h, 32,
                                 place.w * static_cast<int>(sizeof(uint32_t)));
    if (!image) {
        return;
    }
    XPutImage(x11, drawable, static_cast<GC>(gc), image, 0, 0, place.x, place.y, place.w, place.h);
    // The pixels are not the image's to free.
    image->data = nullptr;
    XDestroyImage(image);
}

void Presenter::Flush() {
    XFlush(static_cast<Display*>(display));
}

void Presenter::Show(const std::vector<Rect>& changed) {
    if (!copyPart || changed.empty()) {
        SDL_RenderPresent(renderer);
        unsure = true;
        return;
    }
    SDL_RenderFlush(renderer);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    unsure |= width != checkedWidth || height != checkedHeight;
    if (unsure && !BufferIs(width, height)) {
        SDL_RenderPresent(renderer);
        return;
    }
    unsure = false;
    checkedWidth = width;
    checkedHeight = height;
    for (const Rect& part : Coalesced(changed, CopyCost)) {
        // OpenGL counts rows from the bottom.
        const int left = std::max(0, static_cast<int>(std::floor(part.min.x)));
        const int right = std::min(width, static_cast<int>(std::ceil(part.max.x)));
        const int top = std::max(0, static_cast<int>(std::floor(part.min.y)));
        const int bottom = std::min(height, static_cast<int>(std::ceil(part.max.y)));
        if (right > left && bottom > top) {
            copyPart(display, drawable, left, height - bottom, right - left, bottom - top);
        }
    }
}

bool Presenter::BufferIs(int width, int height) {
    ++checks;
    // The pixel at the corner and those just past it, read twice over pixels first all 0 bits and then all 1 bits:
    // those outside the buffer are left as they were, and no pixel read is both.
    constexpr int Side = 2;
    std::array<std::array<uint32_t, Side * Side>, 2> reads;
    reads[0].fill(0);
    reads[1].fill(~0U);
    pixelStore(GL_PACK_ALIGNMENT, 1);
    pixelStore(GL_PACK_ROW_LENGTH, 0);
    for (auto& pixels : reads) {
        readPixels(width - 1, height - 1, Side, Side, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    }
    const auto read = [&reads](int x, int y) {
        const int at = y * Side + x;
        return reads[0][at] != 0 || reads[1][at] != ~0U;
    };
    return read(0, 0) && !read(1, 0) && !read(0, 1);
}

}  // namespace Engine::Desktop
