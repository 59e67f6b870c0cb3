/*
 * Copies pixels between memory and an X window: one function reads a window back through an
 * XImage, the other wraps the caller's array in an XImage and sends it. Both take rows of 32-bit
 * pixels packed at the given width.
 */
#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstring>

std::vector<uint32_t> WindowPixels(void* display, unsigned long window, int width, int height) {
    auto* x11 = static_cast<Display*>(display);
    // The read must see what was drawn through this connection, so the requests still queued are
    // finished first.
    XSync(x11, False);
    XImage* read =
        XGetImage(x11, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // A failed read gives zeros in the full size.
    if (!read) {
        return pixels;
    }
    // The image's rows may be padded, so each is copied by its own stride.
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

void PutWindowPixels(void* display, unsigned long window, void* gc, int x, int y, int width, int height,
                     const uint32_t* pixels) {
    auto* x11 = static_cast<Display*>(display);
    const int screen = DefaultScreen(x11);
    XImage* image = XCreateImage(x11, DefaultVisual(x11, screen), DefaultDepth(x11, screen), ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)), width, height, 32,
                                 width * static_cast<int>(sizeof(uint32_t)));
    XPutImage(x11, window, static_cast<GC>(gc), image, 0, 0, x, y, width, height);
    // The pixels are not the image's to free.
    image->data = nullptr;
    XDestroyImage(image);
}
