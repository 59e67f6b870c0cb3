// A desktop panel along the bottom of the screen, as tall as the argument says, which the window manager keeps other
// windows clear of. It stays until it is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned long Grey = 0x404040;

void SetValues(Display* display, Window window, const char* property, Atom type, const long* values, int count) {
    XChangeProperty(display, window, XInternAtom(display, property, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    const long height = argc == 2 ? std::atol(argv[1]) : 0;
    if (!display || height <= 0) {
        std::fputs("usage: tessk-panel HEIGHT, on a display\n", stderr);
        return EXIT_FAILURE;
    }
    const int screen = DefaultScreen(display);
    const long width = DisplayWidth(display, screen);
    const long top = DisplayHeight(display, screen) - height;
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0, static_cast<int>(top),
                                             static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, Grey);
    const long dock = static_cast<long>(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False));
    SetValues(display, panel, "_NET_WM_WINDOW_TYPE", XA_ATOM, &dock, 1);
    // Left, right, top and bottom, then where along each edge: only the bottom is taken, over the whole width.
    const long strut[] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    SetValues(display, panel, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, strut, 12);
    SetValues(display, panel, "_NET_WM_STRUT", XA_CARDINAL, strut, 4);
    XSizeHints place{};
    place.flags = USPosition | USSize;
    place.y = static_cast<int>(top);
    place.width = static_cast<int>(width);
    place.height = static_cast<int>(height);
    XSetWMNormalHints(display, panel, &place);
    XMapWindow(display, panel);
    XSync(display, False);
    for (XEvent event;;) {
        XNextEvent(display, &event);
    }
}
