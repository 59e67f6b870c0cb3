#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/drawing/DrawList.h"

namespace Engine::Desktop {

class Bitmap;

/// The game's window, with its input and its renderer. There is one at a time.
class Window {
public:
    struct Options {
        std::string title;
        /// An SVG file; may be empty.
        std::string icon;
        Vec2 size{1280, 720};
        /// Makes the window smaller, keeping its shape, where the desktop has no room for `size`.
        bool fit = false;
        bool fullscreen = false;
        /// Needs no display, and is only good for `Capture`.
        bool offscreen = false;
        /// A PNG or JPEG that the first frame draws over the whole canvas; may be empty. It is painted while the
        /// window opens, so that the first frame shows it.
        std::string firstPicture;
    };

    /// Throws, with one line for the player, when there is no display, or no OpenGL where it draws the frames.
    explicit Window(const Options& options);
    /// Shows a box on the display, if there is one, until the player closes it: `sentence` in the game's language, then
    /// the `detail`, then a button.
    static void Alert(const std::string& title, const std::string& sentence, const std::string& detail);
    ~Window();

    /// Hands the player's input to the engine as it comes, until `deadline`. Closing the window asks the world to quit.
    void PumpEventsUntil(std::chrono::steady_clock::time_point deadline);
    bool Minimised() const;
    /// In the units of the window's events, which may differ from its pixels.
    Vec2 Size() const;
    Vec2 CanvasPixels() const;

    /// Draws nothing if the window already shows this. Returns whether it drew. The art of `held` is kept ready.
    bool Present(DrawList list, const DrawList& held = {});
    /// The parts of the window, in pixels, that the last drawing changed and showed; empty when it was all of it.
    const std::vector<Rect>& Changed() const;
    /// The pixels that the last drawing painted, counted once for each item that reached them.
    float PaintedPixels() const;
    /// How many times the size of the buffer drawn in has been read back before parts of it were shown.
    int BufferChecks() const;
    /// Starts on the art of pictures that a later frame will draw.
    void Prefetch(DrawList list);
    /// Draws with all art in place, and reads the pixels back.
    Bitmap Capture(const DrawList& list);
    /// Reads back what was last drawn.
    Bitmap Pixels() const;
    void SaveShot(const DrawList& list, const std::string& pngFile);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Engine::Desktop
