// Loaded into a program with LD_PRELOAD, this notes how long after BENCH_T0_NS (CLOCK_MONOTONIC, in nanoseconds, taken
// just before the program was started) it first presented a frame, and first presented one that is not a single flat
// colour, judged by a few rows across it. A frame counts as presented when the renderer presents it, when a part of
// it is copied to the screen through glXCopySubBufferMESA, or when a frame drawn on the CPU, or a part of one, is put
// in a window with XShmPutImage or XPutImage. The two figures, in milliseconds, go to the file BENCH_FIRST_PICTURE;
// with BENCH_EXIT_AFTER_PICTURE set the program then ends at once.

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using Present = void (*)(SDL_Renderer*);
using ReadPixels = int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int);
using OutputSize = int (*)(SDL_Renderer*, int*, int*);
using Flush = int (*)(SDL_Renderer*);
using GetProcAddress = void* (*)(const char*);
using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
using ShmPutImage = Bool (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool);
using PutImage = int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
using Sync = int (*)(Display*, Bool);
using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

constexpr int Rows = 16;
constexpr unsigned long Colour = 0xFFFFFF;

double firstPresent = -1;
bool done = false;
SDL_Renderer* lastFlushed = nullptr;  ///< The renderer whose back buffer a copy of a part shows.
CopyPart copyPart = nullptr;
/// While OpenGL shows a frame: it may put the frame's pixels in the window itself, and the frame is noted once shown.
int presenting = 0;
/// The one colour of the window, from the last image put over all of it that had only one.
std::optional<unsigned long> windowColour;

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

/// After a frame, or a part of one, has reached the screen; `picture` tells whether the screen shows a picture.
template <class Picture>
void Shown(Picture picture) {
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
        Shown([renderer] { return ShowsAPicture(renderer); });
    }
}

/// The one colour of a few rows across that part of the image, if they have only one.
std::optional<unsigned long> FlatColour(XImage* image, int x, int y, int width, int height) {
    std::optional<unsigned long> colour;
    for (int i = 0; i < Rows; ++i) {
        const int row = y + (2 * i + 1) * height / (2 * Rows);
        for (int column = x; column < x + width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row) & Colour;
            if (colour && pixel != *colour) {
                return std::nullopt;
            }
            colour = pixel;
        }
    }
    return colour;
}

/// Whether the window holds more than one colour once that part of the image is put at `at`: the part does, or it is
/// of one colour and put over part of a window known to be of another.
bool PutsAPicture(Display* display, Drawable drawable, XImage* image, int x, int y, SDL_Point at, int width,
                  int height) {
    static const auto geometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    const std::optional<unsigned long> colour = FlatColour(image, x, y, width, height);
    if (!colour) {
        return true;
    }
    Window root = 0;
    int left = 0;
    int top = 0;
    unsigned windowWidth = 0;
    unsigned windowHeight = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const bool whole = geometry &&
                       geometry(display, drawable, &root, &left, &top, &windowWidth, &windowHeight, &border, &depth) &&
                       at.x <= 0 && at.y <= 0 && at.x + width >= static_cast<int>(windowWidth) &&
                       at.y + height >= static_cast<int>(windowHeight);
    if (whole) {
        windowColour = colour;
        return false;
    }
    return windowColour && *colour != *windowColour;
}

/// After pixels drawn on the CPU have been put in a window: noted once the display has them, as a frame that OpenGL
/// presents is. Those that OpenGL itself puts there are its frames, noted as they are presented.
void Put(Display* display, Drawable drawable, XImage* image, int x, int y, SDL_Point at, unsigned width,
         unsigned height) {
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    if (done || presenting > 0 || !image || width == 0 || height == 0) {
        return;
    }
    if (sync) {
        sync(display, False);
    }
    Shown([&] {
        return PutsAPicture(display, drawable, image, x, y, at, static_cast<int>(width), static_cast<int>(height));
    });
}

void CopyPartAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
    ++presenting;
    copyPart(display, drawable, x, y, width, height);
    --presenting;
    Presented(lastFlushed);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    ++presenting;
    present(renderer);
    --presenting;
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

extern "C" Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int x, int y, int toX, int toY,
                             unsigned width, unsigned height, Bool sendEvent) {
    static const auto put = reinterpret_cast<ShmPutImage>(dlsym(RTLD_NEXT, "XShmPutImage"));
    const Bool sent = put(display, drawable, gc, image, x, y, toX, toY, width, height, sendEvent);
    Put(display, drawable, image, x, y, {toX, toY}, width, height);
    return sent;
}

extern "C" int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int x, int y, int toX, int toY,
                         unsigned width, unsigned height) {
    static const auto put = reinterpret_cast<PutImage>(dlsym(RTLD_NEXT, "XPutImage"));
    const int sent = put(display, drawable, gc, image, x, y, toX, toY, width, height);
    Put(display, drawable, image, x, y, {toX, toY}, width, height);
    return sent;
}
