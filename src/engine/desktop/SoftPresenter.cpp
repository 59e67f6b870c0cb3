#include "engine/desktop/SoftPresenter.h"

#include <SDL_syswm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/desktop/ArgbVisual.h"
#include "engine/desktop/Damage.h"
#include "engine/desktop/Viewport.h"

// Last: they define macros that clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace Engine::Desktop {
namespace {

/// Each copy waits for the display, which costs about as much as its copying this many more pixels: neighbouring parts
/// are copied together.
constexpr float CopyCost = 128 * 128;
constexpr int BytesAPixel = 4;
constexpr pixman_color_t Black{0, 0, 0, 0xFFFF};

/// Whether a request of the last few was refused while `Trapped` listened.
bool trapped = false;

int Trap(::Display* /*display*/, XErrorEvent* /*error*/) {
    trapped = true;
    return 0;
}

/// Runs `requests` and waits for the display's answer with refusals noted rather than handled: a display that cannot
/// share memory with the game refuses it, and the game's own handler would end the game. False if it refused.
template <class Requests>
bool Unrefused(::Display* x11, Requests requests) {
    XSync(x11, False);
    trapped = false;
    const auto handler = XSetErrorHandler(Trap);
    const bool done = requests();
    XSync(x11, False);
    XSetErrorHandler(handler);
    return done && !trapped;
}

SDL_Rect Within(const SDL_Rect& part, int width, int height) {
    const SDL_Rect bounds{0, 0, width, height};
    SDL_Rect met{};
    return SDL_IntersectRect(&part, &bounds, &met) ? met : SDL_Rect{};
}

}  // namespace

struct SoftPresenter::Connection {
    ::Display* x11 = nullptr;
    ::Window drawable = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    /// Until the display has refused to share memory.
    bool sharing = false;

    ~Connection() {
        if (gc) {
            XFreeGC(x11, gc);
        }
    }
};

/// The pixels, in memory shared with the display or the game's own, and the image by which the display takes them.
struct SoftPresenter::Pixels {
    int width = 0;
    int height = 0;
    pixman_image_t* image = nullptr;
    XImage* sent = nullptr;
    XShmSegmentInfo segment{};
    bool shared = false;
    std::vector<uint32_t> own;
    ::Display* x11 = nullptr;

    Pixels() = default;
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels() {
        if (image) {
            pixman_image_unref(image);
        }
        if (sent) {
            // The pixels are not the image's to free.
            sent->data = nullptr;
            XDestroyImage(sent);
        }
        if (shared) {
            XShmDetach(x11, &segment);
            // The display lets go of the memory before it is unmapped here.
            XSync(x11, False);
            shmdt(segment.shmaddr);
        }
    }

    uint32_t* Bits() const { return pixman_image_get_data(image); }
    int Stride() const { return pixman_image_get_stride(image) / BytesAPixel; }

    /// In memory that the display shares, or null where it will not.
    static std::unique_ptr<Pixels> Shared(const Connection& display, int width, int height) {
        auto made = std::make_unique<Pixels>();
        made->x11 = display.x11;
        made->sent =
            XShmCreateImage(display.x11, display.visual, static_cast<unsigned>(display.depth), ZPixmap, nullptr,
                            &made->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!made->sent) {
            return nullptr;
        }
        XShmSegmentInfo& segment = made->segment;
        segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(made->sent->bytes_per_line) * height, IPC_CREAT | 0600);
        if (segment.shmid < 0) {
            return nullptr;
        }
        segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        const bool mapped = segment.shmaddr != reinterpret_cast<char*>(-1);
        const bool attached =
            mapped && Unrefused(display.x11, [&] { return XShmAttach(display.x11, &segment) != False; });
        // Gone once both sides let go of it.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (!attached) {
            if (mapped) {
                shmdt(segment.shmaddr);
            }
            return nullptr;
        }
        made->shared = true;
        made->sent->data = segment.shmaddr;
        made->Wrap(width, height, reinterpret_cast<uint32_t*>(segment.shmaddr), made->sent->bytes_per_line);
        return made->image ? std::move(made) : nullptr;
    }

    /// In the game's own memory; sent to the display, if there is one, with `display`'s visual.
    static std::unique_ptr<Pixels> Own(const Connection* display, int width, int height) {
        auto made = std::make_unique<Pixels>();
        try {
            made->own.resize(static_cast<size_t>(width) * height);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        made->Wrap(width, height, made->own.data(), width * BytesAPixel);
        if (display && made->image) {
            made->x11 = display->x11;
            made->sent = XCreateImage(display->x11, display->visual, static_cast<unsigned>(display->depth), ZPixmap, 0,
                                      reinterpret_cast<char*>(made->own.data()), static_cast<unsigned>(width),
                                      static_cast<unsigned>(height), BytesAPixel * 8, width * BytesAPixel);
        }
        return made->image && (!display || made->sent) ? std::move(made) : nullptr;
    }

    void Wrap(int imageWidth, int imageHeight, uint32_t* bits, int stride) {
        width = imageWidth;
        height = imageHeight;
        image = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, bits, stride);
        if (image) {
            const pixman_box32_t all{0, 0, width, height};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &Black, 1, &all);
        }
    }
};

SoftPresenter::SoftPresenter(SDL_Window* window, bool shown) : window(window) {
    if (!shown) {
        return;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the window is not on an X display");
    }
    display = std::make_unique<Connection>();
    display->x11 = info.info.x11.display;
    display->drawable = info.info.x11.window;
    const auto argb = ArgbVisualOf(display->x11, display->drawable);
    if (!argb) {
        throw std::runtime_error("the display's pixels are not laid out as the game draws them");
    }
    display->visual = argb->visual;
    display->depth = argb->depth;
    display->gc = XCreateGC(display->x11, display->drawable, 0, nullptr);
    display->sharing = XShmQueryExtension(display->x11) != False;
}

SoftPresenter::~SoftPresenter() {
    // The pixels go before the connection's parts that they were sent with.
    pixels.reset();
}

Vec2 SoftPresenter::WindowPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return Vec2(width, height);
}

bool SoftPresenter::Shared() const {
    return pixels && pixels->shared;
}

pixman_image_t* SoftPresenter::Image() {
    const Vec2 size = WindowPixels();
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    if (pixels && pixels->width == width && pixels->height == height) {
        return pixels->image;
    }
    std::unique_ptr<Pixels> fresh = display && display->sharing ? Pixels::Shared(*display, width, height) : nullptr;
    if (!fresh && display && display->sharing) {
        display->sharing = false;
    }
    if (!fresh) {
        fresh = Pixels::Own(display.get(), width, height);
    }
    if (!fresh) {
        return pixels ? pixels->image : nullptr;
    }
    if (pixels) {
        pixman_image_composite32(PIXMAN_OP_SRC, pixels->image, nullptr, fresh->image, 0, 0, 0, 0, 0, 0,
                                 std::min(width, pixels->width), std::min(height, pixels->height));
    }
    pixels = std::move(fresh);
    return pixels->image;
}

void SoftPresenter::Show(const std::vector<Rect>& changed) {
    if (!display || !pixels) {
        return;
    }
    if (changed.empty()) {
        Send({0, 0, pixels->width, pixels->height});
    }
    for (const Rect& part : Coalesced(changed, CopyCost)) {
        const SDL_Rect whole = ToSdl(part);
        Send(whole);
    }
    Wait();
}

void SoftPresenter::Put(const SDL_Rect& place, const uint32_t* put) {
    if (!pixels) {
        return;
    }
    const SDL_Rect part = Within(place, pixels->width, pixels->height);
    uint32_t* bits = pixels->Bits();
    const int stride = pixels->Stride();
    for (int row = part.y; row < part.y + part.h; ++row) {
        std::memcpy(bits + static_cast<ptrdiff_t>(row) * stride + part.x,
                    put + static_cast<ptrdiff_t>(row - place.y) * place.w + (part.x - place.x),
                    static_cast<size_t>(part.w) * BytesAPixel);
    }
    if (display) {
        Send(part);
    }
}

void SoftPresenter::Flush() {
    if (display) {
        Wait();
    }
}

void SoftPresenter::Send(const SDL_Rect& whole) {
    const SDL_Rect part = Within(whole, pixels->width, pixels->height);
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    const auto w = static_cast<unsigned>(part.w);
    const auto h = static_cast<unsigned>(part.h);
    if (pixels->shared) {
        XShmPutImage(display->x11, display->drawable, display->gc, pixels->sent, part.x, part.y, part.x, part.y, w, h,
                     False);
    } else {
        XPutImage(display->x11, display->drawable, display->gc, pixels->sent, part.x, part.y, part.x, part.y, w, h);
    }
}

void SoftPresenter::Wait() {
    if (pixels && pixels->shared) {
        XSync(display->x11, False);
    } else {
        XFlush(display->x11);
    }
}

}  // namespace Engine::Desktop
