#include "engine/desktop/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <future>

#include "engine/desktop/AlertBox.h"
#include "engine/desktop/DrawingWay.h"
#include "engine/desktop/Events.h"
#include "engine/desktop/FullScreen.h"
#include "engine/desktop/GlCompositor.h"
#include "engine/desktop/Pictures.h"
#include "engine/desktop/Presenter.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/SoftCompositor.h"
#include "engine/desktop/SoftPresenter.h"
#include "engine/desktop/Viewport.h"
#include "engine/desktop/WindowPlace.h"
#include "engine/services/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, so that the leak check can tell its memory from the game's.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Engine::Desktop {
namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;
constexpr Vec2 IconSize{128, 128};

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Left to itself, SDL would fall back to a driver that shows nothing.
const char* DisplayDrivers() {
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// SDL's video system, while it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // Else a long composition comes cut at 32 bytes.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("there is no display to open a window on");
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// Whether the window is made hidden, to be shown once it is placed to fit the desktop and its frame.
bool PlacedWhenShown(const Window::Options& options) {
    return options.fit && !options.fullscreen && !options.offscreen;
}

/// Where the window is to open, before it exists.
SDL_Rect PlaceOf(const Window::Options& options) {
    if (const std::optional<Rect> guess = options.fit ? WindowPlace::Guess(options.size) : std::nullopt) {
        return ToSdl(*guess);
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(options.size.x),
            static_cast<int>(options.size.y)};
}

/// Begins on the first picture at the canvas's size in a window at `place`. Full screen, the size is not known yet.
ArtCache::Early PaintFirstPicture(const Window::Options& options, const SDL_Rect& place) {
    if (options.firstPicture.empty() || options.fullscreen) {
        return {};
    }
    const Vec2 extent = WholePixels(Letterbox(Vec2(place.w, place.h)).Size());
    return {options.firstPicture, extent, std::async(std::launch::async, [file = options.firstPicture, extent] {
                Bitmap bitmap = Pictures::Rasterise(file, extent, {}, extent);
                bitmap.Trim();
                return bitmap;
            })};
}

/// Drawn on the CPU, the window needs no OpenGL, which is then never loaded.
SDL_Window* CreateWindow(const Window::Options& options, const SDL_Rect& place, DrawingWay way) {
    // A window that starts in full screen is shown once it is.
    const Uint32 flags = (way == DrawingWay::OpenGl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_RESIZABLE |
                         SDL_WINDOW_ALLOW_HIGHDPI |
                         ((options.fullscreen || PlacedWhenShown(options)) ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window) {
        Fail(way == DrawingWay::OpenGl ? "OpenGL is not available" : "the window cannot be made");
    }
    return window;
}

void SetIcon(SDL_Window* window, const std::string& file) {
    Bitmap icon = Pictures::Rasterise(file, IconSize, {}, IconSize);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

/// What draws the frames, and what shows them. The compositor goes first, as it may draw in the sink's pixels.
struct Drawing {
    std::unique_ptr<PixelSink> sink;
    std::unique_ptr<Compositor> compositor;
};

Drawing MakeGlDrawing(SDL_Window* window, bool offscreen) {
    auto compositor = std::make_unique<GlCompositor>(window, !offscreen);
    SDL_Renderer* output = compositor->Output();
    std::unique_ptr<PixelSink> sink;
    if (offscreen) {
        sink = std::make_unique<OffscreenSink>(output);
    } else {
        sink = std::make_unique<Presenter>(window, output);
    }
    return {std::move(sink), std::move(compositor)};
}

/// Where the window is on a display other than X's, or the display's pixels are laid out otherwise than the CPU draws
/// them, the frames are drawn by OpenGL after all: SDL then makes the window anew for it.
Drawing MakeDrawing(SDL_Window* window, bool offscreen, DrawingWay way) {
    if (way == DrawingWay::Soft) {
        try {
            auto presenter = std::make_unique<SoftPresenter>(window, !offscreen);
            auto compositor = std::make_unique<SoftCompositor>(*presenter);
            return {std::move(presenter), std::move(compositor)};
        } catch (const std::runtime_error& error) {
            Log::Info("frames are drawn by OpenGL: {}", error.what());
        }
    }
    return MakeGlDrawing(window, offscreen);
}

}  // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : video(options.offscreen),
          way(ChooseDrawing(SDL_GetCurrentVideoDriver())),
          place(PlaceOf(options)),
          firstPicture(PaintFirstPicture(options, place)),
          window(CreateWindow(options, place, way)),
          drawing(MakeDrawing(window.get(), options.offscreen, way)),
          renderer(*drawing.compositor),
          fullScreen(window.get()),
          events(window.get(), fullScreen) {
        renderer.KeepRepeatedParts(drawing.sink->PutsPixels());
        if (firstPicture.bitmap.valid()) {
            renderer.Expect(std::move(firstPicture));
        }
    }

    Vec2 Pixels() const { return drawing.compositor->Pixels(); }

    Video video;
    DrawingWay way;
    SDL_Rect place;
    /// Painted while SDL opens the window.
    ArtCache::Early firstPicture;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Drawing drawing;
    Renderer renderer;
    FullScreen fullScreen;
    Events events;
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options)) {
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(parts->window.get(), SmallestWidth, SmallestHeight);
    }
    if (!options.icon.empty()) {
        SetIcon(parts->window.get(), options.icon);
    }
    if (options.fullscreen) {
        parts->fullScreen.Set(true);
        SDL_ShowWindow(parts->window.get());
    }
    if (PlacedWhenShown(options)) {
        WindowPlace::Show(parts->window.get(), options.size);
    }
}

Window::~Window() = default;

void Window::Alert(const std::string& title, const std::string& sentence, const std::string& detail) {
    // SDL's own box needs a helper program or the X server's bitmap fonts, which many desktops lack, and it has no
    // Chinese; this one needs only the display and the game's typeface.
    std::optional<Video> video;
    try {
        video.emplace(false);
    } catch (const std::runtime_error&) {
        return;  // No display: standard error has said it.
    }
    const AlertBox box(sentence, detail);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const Handle<SDL_Window, SDL_DestroyWindow> window(
        driver == "x11" || driver == "wayland"
            ? SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(box.Size().x), static_cast<int>(box.Size().y), 0)
            : nullptr);
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (!renderer) {
        return;
    }
    const Bitmap picture = box.Paint();
    const Handle<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
        renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
    SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * sizeof(uint32_t));
    for (SDL_Event event;;) {
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) {
            return;
        }
        const bool closed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
        const bool pressed =
            event.type == SDL_MOUSEBUTTONUP &&
            box.Button().Contains(Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
        if (closed || pressed || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ||
            key == SDLK_SPACE) {
            return;
        }
    }
}

void Window::PumpEventsUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    // The events are taken in after the wait: what comes during it wakes the game, and what came while the last frame
    // was drawn is still there, so a frame in which nothing happens reads the display once.
    while (true) {
        const milliseconds left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left > 0ms) {
            parts->events.Wait(left);
        }
        if (parts->events.Pump()) {
            parts->renderer.Invalidate();
        }
        if (steady_clock::now() >= deadline) {
            return;
        }
    }
}

bool Window::Minimised() const {
    return (SDL_GetWindowFlags(parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(parts->window.get(), &width, &height);
    return Vec2(width, height);
}

Vec2 Window::CanvasPixels() const {
    return Letterbox(parts->Pixels()).Size();
}

bool Window::Present(DrawList list, const DrawList& held) {
    if (!parts->renderer.Draw(std::move(list), Letterbox(parts->Pixels()), FrameKind::Live, held)) {
        return false;
    }
    PixelSink& sink = *parts->drawing.sink;
    const std::vector<Renderer::Piece>& repeated = parts->renderer.Repeated();
    if (repeated.empty()) {
        sink.Show(parts->renderer.Changed());
        parts->renderer.KeepShown();
        return true;
    }
    for (const Renderer::Piece& piece : repeated) {
        sink.Put(piece.place, piece.pixels->data());
    }
    sink.Flush();
    return true;
}

const std::vector<Rect>& Window::Changed() const {
    return parts->renderer.Changed();
}

float Window::PaintedPixels() const {
    return parts->renderer.PaintedPixels();
}

int Window::BufferChecks() const {
    return parts->drawing.sink->BufferChecks();
}

void Window::Prefetch(DrawList list) {
    parts->renderer.Prefetch(std::move(list));
}

Bitmap Window::Capture(const DrawList& list) {
    parts->renderer.Draw(list, Letterbox(parts->Pixels()), FrameKind::Still);
    parts->drawing.sink->Forget();
    return Pixels();
}

Bitmap Window::Pixels() const {
    Bitmap bitmap(parts->Pixels());
    if (!parts->drawing.compositor->Read({0, 0, bitmap.width, bitmap.height}, bitmap.pixels.data())) {
        Fail("the picture cannot be read back");
    }
    parts->drawing.sink->Cover(bitmap);
    return bitmap;
}

void Window::SaveShot(const DrawList& list, const std::string& pngFile) {
    Pictures::SavePng(Capture(list), pngFile);
}

}  // namespace Engine::Desktop
