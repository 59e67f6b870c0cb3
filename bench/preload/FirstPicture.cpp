// Loaded into a program with LD_PRELOAD, this notes how long after BENCH_T0_NS (CLOCK_MONOTONIC, in nanoseconds, taken
// just before the program was started) it first presented a frame, and first presented one that is not a single flat
// colour, judged by a few rows across it. A frame counts as presented when the renderer presents it, when a part of
// it is copied to the screen through glXCopySubBufferMESA, or, drawn on the CPU, when pixels are put in the window
// with XShmPutImage or XPutImage. The two figures, in milliseconds, go to the file
// BENCH_FIRST_PICTURE; with BENCH_EXIT_AFTER_PICTURE set the program then ends at once.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

// Last: it defines macros that clash with the names above.
#include <X11/Xlib.h>

namespace {

using Present = void (*)(SDL_Renderer*);
using ReadPixels = int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int);
using OutputSize = int (*)(SDL_Renderer*, int*, int*);
using Flush = int (*)(SDL_Renderer*);
using GetProcAddress = void* (*)(const char*);
using CopyPart = void (*)(void*, unsigned long, int, int, int, int);

double firstPresent = -1;
bool done = false;
SDL_Renderer* lastFlushed = nullptr;  ///< The renderer whose back buffer a copy of a part shows.
CopyPart copyPart = nullptr;

double MillisecondsSinceStart() {
    const char* start = std::getenv("BENCH_T0_NS");
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nanoseconds = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    return (nanoseconds - (start ? std::strtod(start, nullptr) : 0)) / 1e6;
}

/// Without a GPU the frame just shown is still there to be read back. A few rows across it tell a picture from a flat
/// colour, and cost so little that a program which shows many black frames first pays no more than one which does not.
bool ShowsAPicture(SDL_Renderer* renderer) {
    static const auto readPixels = reinterpret_cast<ReadPixels>(dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels"));
    static const auto outputSize = reinterpret_cast<OutputSize>(dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize"));
    constexpr int Rows = 16;
    int width = 0;
    int height = 0;
    outputSize(renderer, &width, &height);
    std::vector<Uint32> row(static_cast<size_t>(width));
    Uint32 first = 0;
    for (int i = 0; i < Rows && height > 0; ++i) {
        const SDL_Rect line{0, (2 * i + 1) * height / (2 * Rows), width, 1};
        if (row.empty() || readPixels(renderer, &line, SDL_PIXELFORMAT_ARGB8888, row.data(), width * sizeof(Uint32))) {
            return false;
        }
        if (i == 0) {
            first = row.front();
        }
        for (const Uint32 pixel : row) {
            if (pixel != first) {
                return true;
            }
        }
    }
    return false;
}

void Report(double firstPicture) {
    if (const char* file = std::getenv("BENCH_FIRST_PICTURE")) {
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%.1f %.1f\n", firstPresent, firstPicture);
            std::fclose(out);
        }
    }
    if (std::getenv("BENCH_EXIT_AFTER_PICTURE")) {
        _exit(0);
    }
}

/// Whether the rows of the image that a few rows across the window fall on hold more than one colour.
bool HoldsAPicture(const XImage* image) {
    constexpr int Rows = 16;
    constexpr int BytesAPixel = 4;
    if (!image || !image->data || image->bits_per_pixel != BytesAPixel * 8) {
        return false;
    }
    const auto* first = reinterpret_cast<const uint32_t*>(image->data);
    for (int i = 0; i < Rows; ++i) {
        const int y = (2 * i + 1) * image->height / (2 * Rows);
        const auto* row =
            reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x) {
            if ((row[x] & 0xFFFFFF) != (*first & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

/// After a frame, or a part of one, has reached the screen: `picture` tells whether it shows a picture.
template <class Picture>
void Noted(Picture picture) {
    if (done) {
        return;
    }
    const double now = MillisecondsSinceStart();
    if (firstPresent < 0) {
        firstPresent = now;
    }
    if (picture()) {
        done = true;
        Report(now);
    }
}

void Presented(SDL_Renderer* renderer) {
    if (renderer) {
        Noted([renderer] { return ShowsAPicture(renderer); });
    }
}

void CopyPartAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copyPart(display, drawable, x, y, width, height);
    Presented(lastFlushed);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    Presented(renderer);
}

extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "SDL_RenderFlush"));
    lastFlushed = renderer;
    return flush(renderer);
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    static const auto find = reinterpret_cast<GetProcAddress>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* address = find(name);
    if (address && std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        copyPart = reinterpret_cast<CopyPart>(address);
        return reinterpret_cast<void*>(&CopyPartAndNote);
    }
    return address;
}

extern "C" int XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x,
                            int y, unsigned width, unsigned height, Bool completion) {
    using Put = int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool);
    static const auto put = reinterpret_cast<Put>(dlsym(RTLD_NEXT, "XShmPutImage"));
    const int status = put(display, drawable, gc, image, fromX, fromY, x, y, width, height, completion);
    XSync(display, False);
    Noted([image] { return HoldsAPicture(image); });
    return status;
}

extern "C" int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x, int y,
                         unsigned width, unsigned height) {
    using Put = int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
    static const auto put = reinterpret_cast<Put>(dlsym(RTLD_NEXT, "XPutImage"));
    const int status = put(display, drawable, gc, image, fromX, fromY, x, y, width, height);
    XSync(display, False);
    Noted([image] { return HoldsAPicture(image); });
    return status;
}
