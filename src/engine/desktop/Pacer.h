#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

namespace Engine::Desktop {

/// Hands a software rasteriser the drawing in parts, so that what it holds queued stays small.
class Pacer {
public:
    /// Does nothing unless `needed`.
    explicit Pacer(bool needed);
    ~Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    /// Notes that the next stroke is drawn from `texture`. True when a part is complete: what is queued is to be sent
    /// to the rasteriser, and then `Sent` told.
    bool Changed(const void* texture);
    /// Waits for the part before the one just sent, and sets this one going.
    void Sent();
    /// The frame is done: what is queued goes with the present.
    void Forget();

private:
    PFNGLFENCESYNCPROC fenceSync;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync;
    PFNGLDELETESYNCPROC deleteSync;
    GLsync previous = nullptr;
    const void* lastTexture = nullptr;
    int changes = 0;
};

}  // namespace Engine::Desktop
