#include "engine/desktop/WindowPlace.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/desktop/Viewport.h"

// Last: they define macros that clash with the names above.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Engine::Desktop::WindowPlace {
namespace {

using Clock = std::chrono::steady_clock;

/// A window manager that knows the request answers it at once; one that does not is not waited on for longer.
constexpr Clock::duration FrameWait = std::chrono::milliseconds(250);
constexpr Clock::duration FramePoll = std::chrono::milliseconds(5);
constexpr size_t FrameSides = 4;

/// The window as Xlib knows it.
struct XWindow {
    Display* display = nullptr;
    ::Window id = 0;
};

std::optional<XWindow> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return XWindow{info.info.x11.display, info.info.x11.window};
}

Atom Named(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

/// A property of 32-bit values, with `count` of them at most; empty if it is not set.
std::vector<long> Values(Display* display, ::Window window, const char* property, Atom kind, size_t count) {
    Atom type = 0;
    int format = 0;
    unsigned long length = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, Named(display, property), 0, static_cast<long>(count), False, kind, &type,
                           &format, &length, &left, &data) == Success &&
        type == kind && format == 32) {
        // Xlib hands 32-bit values over as longs.
        const auto* first = reinterpret_cast<const long*>(data);
        values.assign(first, first + length);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

bool ManagerRuns(Display* display) {
    const std::string selection = fmt::format("WM_S{}", DefaultScreen(display));
    return XGetSelectionOwner(display, Named(display, selection.c_str())) != None ||
           !Values(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1).empty();
}

std::optional<Insets> FrameOf(const XWindow& window) {
    const std::vector<long> sides = Values(window.display, window.id, "_NET_FRAME_EXTENTS", XA_CARDINAL, FrameSides);
    if (sides.size() != FrameSides) {
        return std::nullopt;
    }
    return Insets{.left = static_cast<float>(sides[0]),
                  .top = static_cast<float>(sides[2]),
                  .right = static_cast<float>(sides[1]),
                  .bottom = static_cast<float>(sides[3])};
}

/// Asks the window manager to tell the frame of a window that it has not shown yet.
void AskForFrame(const XWindow& window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = Named(window.display, "_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(window.display, DefaultRootWindow(window.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(window.display);
}

std::optional<Insets> AwaitFrame(const XWindow& window) {
    for (const Clock::time_point end = Clock::now() + FrameWait;; std::this_thread::sleep_for(FramePoll)) {
        if (const std::optional<Insets> frame = FrameOf(window)) {
            // SDL reads the same property from its events, and counts the frame in when it moves the window.
            SDL_PumpEvents();
            return frame;
        }
        if (Clock::now() >= end) {
            return std::nullopt;
        }
    }
}

/// None where it is not known: on a display that is not X's, or when the window manager does not say in time.
std::optional<Insets> FrameBeforeShowing(const std::optional<XWindow>& window) {
    if (!window) {
        return std::nullopt;
    }
    if (!ManagerRuns(window->display)) {
        return Insets{};
    }
    AskForFrame(*window);
    return AwaitFrame(*window);
}

void Place(SDL_Window* window, const Rect& place) {
    const SDL_Rect pixels = ToSdl(place);
    SDL_SetWindowSize(window, pixels.w, pixels.h);
    SDL_SetWindowPosition(window, pixels.x, pixels.y);
}

}  // namespace

std::optional<Rect> FreeArea(int display) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) {
        return std::nullopt;
    }
    return Rect{Vec2(area.x, area.y), Vec2(area.x + area.w, area.y + area.h)};
}

std::optional<Rect> Guess(Vec2 wanted) {
    const std::optional<Rect> free = FreeArea(0);
    return free ? std::optional(FirstWindowPlace(wanted, *free, AnyFrame)) : std::nullopt;
}

void Show(SDL_Window* window, Vec2 wanted) {
    const std::optional<Rect> free = FreeArea(std::max(0, SDL_GetWindowDisplayIndex(window)));
    const std::optional<XWindow> xWindow = XWindowOf(window);
    const std::optional<Insets> frame = FrameBeforeShowing(xWindow);
    if (free) {
        Place(window, FirstWindowPlace(wanted, *free, frame.value_or(AnyFrame)));
    }
    SDL_ShowWindow(window);
    if (free && xWindow && !frame) {
        if (const std::optional<Insets> shown = AwaitFrame(*xWindow)) {
            Place(window, FirstWindowPlace(wanted, *free, *shown));
        }
    }
}

}  // namespace Engine::Desktop::WindowPlace
