/*
 * Renders a storyboard frame by frame into an encoder, returning 2 for a wrong argument count and
 * 1 for an exception.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "title/Encoder.h"
#include "title/Storyboard.h"

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3) {
        std::cerr << "Usage: tessk-title STORYBOARD SCENERY_FOLDER OUTPUT.mp4|OUTPUT.jpg\n";
        return 2;
    }
    try {
        const Title::Storyboard storyboard(arguments[0], arguments[1]);
        Title::Encoder encoder(arguments[2], storyboard.Width(), storyboard.Height());
        // Even a length that rounds to 0 frames gives one.
        const double frames = std::max(1.0, std::round(storyboard.Seconds() * Title::Encoder::FramesPerSecond));
        for (double frame = 0; frame < frames; ++frame) {
            // Time is derived from the frame number, so rounding errors don't build up.
            encoder.Add(storyboard.Frame(frame / Title::Encoder::FramesPerSecond).get());
        }
        // Reached only after every Add has returned; an exception skips it.
        encoder.Finish();
    } catch (const std::exception& error) {
        std::cerr << "tessk-title: " << arguments[0].string() << ": " << error.what() << '\n';
        return 1;
    }
}
