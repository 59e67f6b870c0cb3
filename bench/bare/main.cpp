// The yardstick: the least that a program can do to show one SVG picture in an SDL window with OpenGL.
// It shows the picture at once, then either keeps it or draws it again every frame, until the time is up.

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
// Sixty frames a second, to the nearest microsecond: 1,000,000 / 60 = 16,666.7.
constexpr auto FrameLength = std::chrono::microseconds(16'667);

struct Options {
    std::string svg;
    double seconds = 0;
    bool redraw = false;
};

// Ends the process here through std::exit, so callers go on without handling a failed result.
// Local objects of the callers are not destroyed on this path.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench-bare-window: %s (%s)\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

// Arguments may come in any order, and a later file name replaces an earlier one. `--seconds 5
// a.svg` gives 5 seconds and a.svg. Without `--seconds` the time stays 0, so the loop in main ends
// at once after the first drawing.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--redraw") {
            options.redraw = true;
        } else if (argument == "--seconds" && i + 1 < argc) {
            options.seconds = std::atof(argv[++i]);
        } else {
            options.svg = argument;
        }
    }
    if (options.svg.empty()) {
        std::fprintf(stderr, "usage: bench-bare-window [--seconds S] [--redraw] FILE.svg\n");
        std::exit(EXIT_FAILURE);
    }
    return options;
}

/// The picture stretched over the whole window, as premultiplied ARGB.
SDL_Texture* Rasterise(SDL_Renderer* renderer, const std::string& file) {
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!svg) {
        Fail("the picture cannot be read");
    }
    // Cairo's ARGB32 and SDL's ARGB8888 are both 32-bit words with alpha in the top byte, so the
    // pixels can be handed over without conversion.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, Width, Height};
    rsvg_handle_render_document(svg, cairo, &viewport, &error);
    // Cairo must finish any pending drawing before its memory is read directly.
    cairo_surface_flush(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Width, Height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The row length is asked of cairo, which may pad its rows. SDL takes the pixels during the
    // call, so the surface can be freed straight afterwards.
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(svg);
    return texture;
}

// Redraws the whole window, since what the back buffer holds after a present is undefined. The
// renderer was made with vsync, so the present may wait for the display.
void Draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// Empties the event queue up to the first quit event, so the window stays responsive even when
// nothing is redrawn.
bool Closed() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display");
    }
    SDL_Window* window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, SDL_WINDOW_OPENGL);
    // SDL reads this hint when a renderer is created, so it has to be set before the next call.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        Fail("OpenGL is not available");
    }
    SDL_Texture* texture = Rasterise(renderer, options.svg);
    Draw(renderer, texture);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    // The due time moves by a fixed step from the start instead of from the last wake-up, so a
    // late wake-up does not push back later frames: they fall due at 16.667 ms, 33.334 ms and so
    // on.
    for (Clock::time_point due = Clock::now(); Clock::now() < end && !Closed();) {
        due += FrameLength;
        std::this_thread::sleep_until(due);
        if (options.redraw) {
            Draw(renderer, texture);
        }
    }
    // Released in reverse order of creation: destroying a renderer also frees its textures, so the
    // texture has to go first.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
