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

    /// Notes that the next stroke is drawn from `texture`.
    void Changed(SDL_Renderer* renderer, const SDL_Texture* texture);
    /// The frame is done: what is queued goes with the present.
    void Forget();

private:
    PFNGLFENCESYNCPROC fenceSync;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync;
    PFNGLDELETESYNCPROC deleteSync;
    GLsync previous = nullptr;
    const SDL_Texture* lastTexture = nullptr;
    int changes = 0;
};

}  // namespace Engine::Desktop
