#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstring>

std::vector<uint32_t> WindowPixels(void* display, unsigned long window, int width, int height) {
    auto* x11 = static_cast<Display*>(display);
    XSync(x11, False);
    XImage* read =
        XGetImage(x11, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (!read) {
        return pixels;
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() + static_cast<ptrdiff_t>(row) * width,
                    read->data + static_cast<ptrdiff_t>(row) * read->bytes_per_line,
                    static_cast<size_t>(width) * sizeof(uint32_t));
    }
    XDestroyImage(read);
    for (uint32_t& pixel : pixels) {
        pixel |= 0xFF000000U;
    }
    return pixels;
}
