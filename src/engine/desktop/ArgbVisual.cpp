/*
 * Accepts a window's visual only when its depth, its three colour masks and the server's byte
 * order all match; anything else gives an empty result.
 */
#include "engine/desktop/ArgbVisual.h"

#include <X11/Xutil.h>

namespace Engine::Desktop {

std::optional<ArgbVisual> ArgbVisualOf(Display* display, ::Window window) {
    XWindowAttributes attributes;
    // The query comes first, as `attributes` holds nothing meaningful until it succeeds.
    if (!XGetWindowAttributes(display, window, &attributes) || !attributes.visual ||
        (attributes.depth != 24 && attributes.depth != 32) || attributes.visual->red_mask != 0xFF0000 ||
        attributes.visual->green_mask != 0xFF00 || attributes.visual->blue_mask != 0xFF ||
        ImageByteOrder(display) != LSBFirst) {
        return std::nullopt;
    }
    return ArgbVisual{attributes.visual, attributes.depth};
}

}  // namespace Engine::Desktop
