/*
 * Decides, before OpenGL is loaded, whether frames are drawn by it or on the CPU. One
 * ChooseDrawing gathers the facts from the environment, the device folder and the display; the
 * other weighs them in a fixed order and touches none of these itself, except through the callback
 * it is given.
 */
#include "engine/desktop/DrawingWay.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

constexpr std::string_view RenderNodePrefix = "renderD";
constexpr const char* DirectRenderingExtension = "DRI3";
constexpr const char* RenderNodes = "/dev/dri";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // parameter.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// Set, and not to a word that says no.
bool Affirms(std::string_view value) {
    static constexpr std::array<std::string_view, 6> Denials{"0", "false", "no", "n", "f", "off"};
    // Lowered first, so "Off" and "FALSE" deny too; any other word, such as "1" or "yes", affirms.
    return !value.empty() && std::ranges::find(Denials, Lower(value)) == Denials.end();
}

// The view points into the environment itself, so it holds only until the variable is changed.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string_view NameOf(DrawingWay way) {
    return way == DrawingWay::Soft ? "soft" : "opengl";
}

DrawingWay ChooseDrawing(const DrawingFacts& facts) {
    const bool x11 = facts.driver == "x11";
    // Comes before the request is read, so asking for "soft" changes nothing on, say, wayland.
    if (!x11 && facts.driver != "offscreen") {
        return DrawingWay::OpenGl;
    }
    const std::string asked = Lower(facts.asked);
    if (asked == NameOf(DrawingWay::OpenGl)) {
        return DrawingWay::OpenGl;
    }
    if (asked == NameOf(DrawingWay::Soft)) {
        return DrawingWay::Soft;
    }
    if (!asked.empty()) {
        Log::Warning("TESSK_DRAWING is \"{}\": it takes \"opengl\" or \"soft\", so the GPU decides", facts.asked);
    }
    if (Affirms(facts.softwareGl) || !facts.renderNode) {
        return DrawingWay::Soft;
    }
    // Asked last because it opens a connection to the display. A missing callback counts as no;
    // offscreen skips the question, so there a render node is enough.
    if (x11 && !(facts.directRendering && facts.directRendering())) {
        return DrawingWay::Soft;
    }
    return DrawingWay::OpenGl;
}

DrawingWay ChooseDrawing(std::string_view driver) {
    const DrawingWay way = ChooseDrawing({.asked = Variable("TESSK_DRAWING"),
                                          .softwareGl = Variable("LIBGL_ALWAYS_SOFTWARE"),
                                          .driver = driver,
                                          .renderNode = HasRenderNode(RenderNodes),
                                          .directRendering = DisplayRendersDirectly});
    Log::Debug("frames are drawn {} on the {} display", way == DrawingWay::Soft ? "on the CPU" : "by OpenGL", driver);
    return way;
}

bool HasRenderNode(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a missing or unreadable folder ends the loop and gives false instead of
    // throwing; ++ would have no way to report but to throw.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The name must be longer than the prefix, since all_of accepts an empty range and a bare
        // "renderD" would pass. "renderD128" matches, "card0" does not.
        if (name.size() > RenderNodePrefix.size() && name.starts_with(RenderNodePrefix) &&
            std::all_of(name.begin() + RenderNodePrefix.size(), name.end(),
                        [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return true;
        }
    }
    return false;
}

bool DisplayRendersDirectly() {
    // A connection of its own, to the display that the environment names, closed again before
    // returning.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    int opcode = 0;
    int event = 0;
    int error = 0;
    const bool has = XQueryExtension(display, DirectRenderingExtension, &opcode, &event, &error) != False;
    XCloseDisplay(display);
    return has;
}

}  // namespace Engine::Desktop
