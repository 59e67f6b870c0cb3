// Reads what the display shows, for the measurements that click through the game in its window:
//   bench-screen pixel X Y     prints the red, green and blue of one pixel, 0 to 255
//   bench-screen shot FILE     saves the whole screen as a PNG

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Display_ = std::unique_ptr<Display, decltype(&XCloseDisplay)>;
/// XDestroyImage is a macro, so it cannot be named as a deleter.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

constexpr unsigned long Byte = 0xff;

int Usage() {
    std::fprintf(stderr, "usage: bench-screen pixel X Y | bench-screen shot FILE\n");
    return EXIT_FAILURE;
}

Image Grab(Display* display, int x, int y, unsigned width, unsigned height) {
    return Image(XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap));
}

int Pixel(Display* display, int x, int y) {
    const Image image = Grab(display, x, y, 1, 1);
    if (!image) {
        return EXIT_FAILURE;
    }
    const unsigned long pixel = XGetPixel(image.get(), 0, 0);
    std::printf("%lu %lu %lu\n", (pixel >> 16) & Byte, (pixel >> 8) & Byte, pixel & Byte);
    return EXIT_SUCCESS;
}

int Shot(Display* display, const char* file) {
    const Screen* screen = DefaultScreenOfDisplay(display);
    const Image image = Grab(display, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
    if (!image) {
        return EXIT_FAILURE;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < image->width; ++x) {
            row[x] = static_cast<uint32_t>(XGetPixel(image.get(), x, y));
        }
    }
    cairo_surface_mark_dirty(surface);
    const bool saved = cairo_surface_write_to_png(surface, file) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const Display_ display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "bench-screen: there is no display\n");
        return EXIT_FAILURE;
    }
    if (command == "pixel" && argc == 4) {
        return Pixel(display.get(), std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (command == "shot" && argc == 3) {
        return Shot(display.get(), argv[2]);
    }
    return Usage();
}
