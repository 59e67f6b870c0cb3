/*
 * Draws an SVG file as a square PNG, with both paths and the size taken from the command line. A
 * failure to read, draw or write is thrown, and `main` prints it with the SVG's name and exits
 * with 1.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

// Makes a C library's release function part of the pointer's type, so that the object is released
// on a throw as well.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

/// Draws the SVG file into a square PNG file of `size` pixels a side.
void Rasterise(const char* svg, int size, const char* png) {
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_file(svg, &failure));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    // A null handle ends the test before anything is drawn, so `failure` is set at most once, as
    // GLib demands.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &failure)) {
        // Copied, because clearing the error frees its text.
        const std::string message = failure ? failure->message : "it cannot be read";
        g_clear_error(&failure);
        throw std::runtime_error(message);
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot write ") + png);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::stoi(argv[2]) <= 0) {
        std::cerr << "Usage: tessk-icon ICON.svg SIZE OUTPUT.png\n";
        return 2;
    }
    try {
        Rasterise(argv[1], std::stoi(argv[2]), argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "tessk-icon: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
