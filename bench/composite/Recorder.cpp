// Loaded into the game with LD_PRELOAD, this writes every call by which it draws and shows its frames to the file
// DRAWLOG_FILE, for bench-composite to play again. See bench/README.md.

#include <SDL.h>
#include <X11/Xlib.h>
#include <cairo.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "DrawLog.h"

namespace {

using DrawLog::Tag;

// What the hooks share: the open file, and the numbers by which textures are known in it. SDL's
// pointers mean nothing to a later run, so they are replaced by these numbers.
struct Log {
    std::FILE* file = nullptr;
    DrawLog::Writer writer{nullptr};
    // Holds living textures. An entry is erased when its texture is destroyed, because SDL may
    // give the same address to a later one.
    std::unordered_map<const SDL_Texture*, uint32_t> ids;
    // The full size by texture number, needed when an update names no rectangle.
    std::unordered_map<uint32_t, DrawLog::Box> sizes;
    // Starts at 1 because 0 stands for no texture, or for the window as a target. Numbers are not
    // used again after a texture is destroyed.
    uint32_t nextId = 1;
    std::mutex mutex;
};

// Made on first use, since a hook may be called before this library would otherwise set itself up.
// It is never deleted, so hooks called while the process exits still find it. If DRAWLOG_FILE is
// unset or cannot be opened, `file` stays null and the hooks just pass their calls on.
Log& TheLog() {
    static Log* log = [] {
        auto* made = new Log;
        const char* path = std::getenv("DRAWLOG_FILE");
        made->file = path ? std::fopen(path, "wb") : nullptr;
        if (made->file) {
            // 1 << 20 is 1,048,576 bytes. The records are made of many small fields, and a large
            // buffer gathers them into few writes. The buffer has to be set before anything is
            // written.
            constexpr size_t Buffer = 1 << 20;
            std::setvbuf(made->file, nullptr, _IOFBF, Buffer);
        }
        // The writer keeps its own copy of the pointer and does not test it, so hooks check
        // `log.file` before they write.
        made->writer = DrawLog::Writer(made->file);
        return made;
    }();
    return *log;
}

// Finds the definition that follows this library in the search order, which is the real function.
// Calling it by its plain name would lead back into the hook. Hooks keep the result in a static,
// so the search is made once for each.
template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Nanoseconds of a clock that setting the time of day does not move. 2 s and 5 ns give
// 2,000,000,005.
uint64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
}

// Gives 0 for null and also for a texture whose creation was not noted. It takes no lock itself,
// because some callers already hold the mutex, which cannot be locked twice by one thread.
uint32_t IdOf(const SDL_Texture* texture) {
    if (!texture) {
        return 0;
    }
    const auto found = TheLog().ids.find(texture);
    return found == TheLog().ids.end() ? 0 : found->second;
}

// Writes a flag of 4 bytes and a box of 16 in either case, so the reader can take 20 bytes without
// looking at the flag first. For null the box is all zeros.
void PutBox(const SDL_Rect* rect) {
    auto& writer = TheLog().writer;
    writer.Put<uint32_t>(rect != nullptr);
    writer.Put(rect ? DrawLog::Box{rect->x, rect->y, rect->w, rect->h} : DrawLog::Box{});
}

/// Whether the call comes from elsewhere than the OpenGL driver, which speaks to X to show its frames.
bool FromProgram(void* caller) {
    // dladdr names the shared object that holds the calling address. An address it cannot place
    // counts as the program's, so that a call is noted rather than lost.
    Dl_info info{};
    if (!dladdr(caller, &info) || !info.dli_fname) {
        return true;
    }
    const std::string_view name(info.dli_fname);
    // Looks for these pieces anywhere in the library's path, with case mattering: a path ending in
    // `swrast_dri.so` matches "dri".
    for (const std::string_view driver : {"dri", "GL", "gallium", "mesa", "llvm"}) {
        if (name.find(driver) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
// The driver's real function. It is set by the SDL_GL_GetProcAddress hook before the replacement
// is handed out, so it is filled in by the time CopyPartAndNote can be called through it.
CopyPart copyPart = nullptr;

/// For comparing the game's own pictures with those of the log played again: with DRAWLOG_SHOTS set to a folder and
/// DRAWLOG_SHOT_FRAMES to a list of frames, counted as bench-composite counts them, the drawing of each of those frames
/// is saved there as game-N.png, just before it is shown.
SDL_Renderer* lastRenderer = nullptr;
// Goes up by one for a present, for the first of a run of copied parts, and for a flush by the
// program while a log is open. Shoot compares it before it is raised, so the first frame is 0.
int frameIndex = 0;
// True from the first copied part until the next geometry, present or noted flush, so that all
// parts of one frame count as a single frame.
bool inParts = false;

void Shoot() {
    const char* folder = std::getenv("DRAWLOG_SHOTS");
    const char* frames = std::getenv("DRAWLOG_SHOT_FRAMES");
    if (!folder || !frames || !lastRenderer) {
        return;
    }
    // Commas at both ends make whole numbers match: in ",12,30," the search for ",12," succeeds
    // and the one for ",2," does not.
    const std::string wanted = std::string(",") + frames + ",";
    if (wanted.find("," + std::to_string(frameIndex) + ",") == std::string::npos) {
        return;
    }
    // The real function is called directly, so that this reading does not enter the log as one of
    // the game's.
    static const auto readPixels = Next<decltype(&SDL_RenderReadPixels)>("SDL_RenderReadPixels");
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(lastRenderer, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    readPixels(lastRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    // RGB24 ignores the top byte, so alpha left in the drawing does not make the saved picture
    // translucent. The surface uses the vector's memory without copying it, so the vector must
    // outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, width, height, width * 4);
    cairo_surface_write_to_png(surface, (std::string(folder) + "/game-" + std::to_string(frameIndex) + ".png").c_str());
    cairo_surface_destroy(surface);
}

// Stands in for the driver's function. The picture is taken before the first part is copied, and a
// frame shown in three parts raises the frame number once.
void CopyPartAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
    if (!inParts) {
        Shoot();
        ++frameIndex;
        inParts = true;
    }
    // The copy is made before the lock is taken and before the time is read, so the noted time is
    // that of the finished call.
    copyPart(display, drawable, x, y, width, height);
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.file) {
        log.writer.Put(Tag::CopyPart);
        log.writer.Put(Now());
        log.writer.Put(DrawLog::Box{x, y, width, height});
    }
}

}  // namespace

extern "C" {

// Noted after the real call, since a texture that could not be made gets no number and no record.
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    static const auto next = Next<decltype(&SDL_CreateTexture)>("SDL_CreateTexture");
    SDL_Texture* texture = next(renderer, format, access, w, h);
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (texture && log.file) {
        const uint32_t id = log.nextId++;
        log.ids[texture] = id;
        log.sizes[id] = {0, 0, w, h};
        log.writer.Put(Tag::CreateTexture);
        log.writer.Put(id);
        log.writer.Put(format);
        log.writer.Put<int32_t>(access);
        log.writer.Put<int32_t>(w);
        log.writer.Put<int32_t>(h);
    }
    return texture;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    static const auto next = Next<decltype(&SDL_UpdateTexture)>("SDL_UpdateTexture");
    Log& log = TheLog();
    {
        const std::lock_guard lock(log.mutex);
        const uint32_t id = IdOf(texture);
        if (id && log.file) {
            // Null means the whole texture to SDL. The log always holds an explicit box, so the
            // recorded size is filled in here.
            const DrawLog::Box box = rect ? DrawLog::Box{rect->x, rect->y, rect->w, rect->h} : log.sizes[id];
            log.writer.Put(Tag::UpdateTexture);
            log.writer.Put(id);
            log.writer.Put(box);
            // Rows are written one by one without the padding that `pitch` may include. A box 3
            // pixels wide with a pitch of 16 gives 12 bytes a row, and the other 4 are skipped.
            for (int row = 0; row < box.h; ++row) {
                log.writer.Bytes(static_cast<const char*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                                 static_cast<size_t>(box.w) * sizeof(uint32_t));
            }
        }
    }
    return next(texture, rect, pixels, pitch);
}

// The number is dropped before the real call frees the texture, so a new texture at the same
// address cannot be taken for the old one. The inner block gives the lock back before SDL is
// called.
void SDL_DestroyTexture(SDL_Texture* texture) {
    static const auto next = Next<decltype(&SDL_DestroyTexture)>("SDL_DestroyTexture");
    {
        Log& log = TheLog();
        const std::lock_guard lock(log.mutex);
        if (const uint32_t id = IdOf(texture); id && log.file) {
            log.writer.Put(Tag::DestroyTexture);
            log.writer.Put(id);
            log.ids.erase(texture);
        }
    }
    next(texture);
}

// The mode is kept as SDL's raw number, so composed modes are recorded as well as the built-in
// ones.
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    static const auto next = Next<decltype(&SDL_SetTextureBlendMode)>("SDL_SetTextureBlendMode");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::TextureBlend);
        log.writer.Put(IdOf(texture));
        log.writer.Put<uint32_t>(mode);
    }
    return next(texture, mode);
}

int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    static const auto next = Next<decltype(&SDL_SetTextureScaleMode)>("SDL_SetTextureScaleMode");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::TextureScale);
        log.writer.Put(IdOf(texture));
        log.writer.Put<uint32_t>(mode);
    }
    return next(texture, mode);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    static const auto next = Next<decltype(&SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::DrawBlend);
        log.writer.Put<uint32_t>(mode);
    }
    return next(renderer, mode);
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    static const auto next = Next<decltype(&SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::DrawColor);
        // Written as separate bytes in the order red, green, blue, alpha, so the result does not
        // depend on the machine's byte order.
        const uint8_t color[4] = {r, g, b, a};
        log.writer.Bytes(color, sizeof(color));
    }
    return next(renderer, r, g, b, a);
}

// Geometry also marks the start of new drawing: it ends a run of copied parts and remembers the
// renderer for Shoot. The vertices are written as SDL lays them out, which must stay the layout of
// DrawLog::Vertex.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
    static const auto next = Next<decltype(&SDL_RenderGeometry)>("SDL_RenderGeometry");
    lastRenderer = renderer;
    inParts = false;
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Geometry);
        log.writer.Put(IdOf(texture));
        log.writer.Put<int32_t>(count);
        log.writer.Bytes(vertices, sizeof(SDL_Vertex) * static_cast<size_t>(count));
        // A count of 0 tells the reader that there were no indices and that the vertices form
        // triangles in their own order, three at a time.
        log.writer.Put<int32_t>(indices ? indexCount : 0);
        if (indices) {
            log.writer.Bytes(indices, sizeof(int) * static_cast<size_t>(indexCount));
        }
    }
    return next(renderer, texture, vertices, count, indices, indexCount);
}

// Null rectangles are kept as such through PutBox's flag: a null source means the whole texture, a
// null target the whole area drawn to.
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target) {
    static const auto next = Next<decltype(&SDL_RenderCopy)>("SDL_RenderCopy");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Copy);
        log.writer.Put(IdOf(texture));
        PutBox(source);
        PutBox(target);
    }
    return next(renderer, texture, source, target);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto next = Next<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Clip);
        PutBox(rect);
    }
    return next(renderer, rect);
}

int SDL_RenderSetViewport(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto next = Next<decltype(&SDL_RenderSetViewport)>("SDL_RenderSetViewport");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Viewport);
        PutBox(rect);
    }
    return next(renderer, rect);
}

// A null texture is noted as 0, which means the window.
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    static const auto next = Next<decltype(&SDL_SetRenderTarget)>("SDL_SetRenderTarget");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Target);
        log.writer.Put(IdOf(texture));
    }
    return next(renderer, texture);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto next = Next<decltype(&SDL_RenderClear)>("SDL_RenderClear");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Clear);
    }
    return next(renderer);
}

// Just the area is noted. The pixels are a result of the drawing, which the earlier records
// already describe.
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch) {
    static const auto next = Next<decltype(&SDL_RenderReadPixels)>("SDL_RenderReadPixels");
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::ReadPixels);
        PutBox(rect);
    }
    return next(renderer, rect, format, pixels, pitch);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = Next<decltype(&SDL_RenderPresent)>("SDL_RenderPresent");
    lastRenderer = renderer;
    // The picture must be taken before the present, after which the back buffer's contents are
    // undefined. The time is read after it, so any wait for the display is included.
    Shoot();
    ++frameIndex;
    inParts = false;
    next(renderer);
    Log& log = TheLog();
    if (log.file) {
        log.writer.Put(Tag::Present);
        log.writer.Put(Now());
    }
}

// Extension functions are fetched by pointer at run time, so a hook of the same name would not
// catch them. This swaps the pointer as it is handed out. A missing function still gives null, and
// the program sees that it is not there.
void* SDL_GL_GetProcAddress(const char* name) {
    static const auto next = Next<decltype(&SDL_GL_GetProcAddress)>("SDL_GL_GetProcAddress");
    void* address = next(name);
    if (address && std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        copyPart = reinterpret_cast<CopyPart>(address);
        return reinterpret_cast<void*>(&CopyPartAndNote);
    }
    return address;
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY, int x, int y,
              unsigned width, unsigned height) {
    static const auto next = Next<decltype(&XPutImage)>("XPutImage");
    Log& log = TheLog();
    // The return address has to be taken in the hook itself: inside a helper it would point back
    // into this library. Images put by the driver are left out, as they are its own way of showing
    // a frame.
    if (log.file && FromProgram(__builtin_return_address(0))) {
        log.writer.Put(Tag::PutImage);
        log.writer.Put(DrawLog::Box{x, y, static_cast<int32_t>(width), static_cast<int32_t>(height)});
        for (unsigned row = 0; row < height; ++row) {
            // Starts at the source corner within the image. With sourceX 2, sourceY 1 and 40 bytes
            // a line, row 0 begins at byte 1 × 40 + 2 × 4 = 48.
            log.writer.Bytes(image->data + static_cast<ptrdiff_t>(sourceY + row) * image->bytes_per_line +
                                 static_cast<ptrdiff_t>(sourceX) * 4,
                             static_cast<size_t>(width) * sizeof(uint32_t));
        }
    }
    return next(display, drawable, gc, image, sourceX, sourceY, x, y, width, height);
}

// A flush by the program counts as the end of a frame, which covers frames shown by putting
// images. Flushes from the driver neither count nor enter the log.
int XFlush(Display* display) {
    static const auto next = Next<decltype(&XFlush)>("XFlush");
    Log& log = TheLog();
    if (log.file && FromProgram(__builtin_return_address(0))) {
        ++frameIndex;
        inParts = false;
        log.writer.Put(Tag::Flush);
        log.writer.Put(Now());
    }
    return next(display);
}

}  // extern "C"
