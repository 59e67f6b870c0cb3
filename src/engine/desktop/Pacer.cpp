#include "engine/desktop/Pacer.h"

namespace Engine::Desktop {
namespace {

/// Mesa's software rasteriser queues what it is given and holds all of it, a copy of the drawing state for each change
/// of texture included, until its threads have rasterised it; a frame of many pictures would queue tens of MiB. So the
/// drawing goes to it in parts of this many changes, and each part waits for the one before it to be done.
constexpr int TextureChangesPerPart = 64;

}  // namespace

Pacer::Pacer(bool needed)
    : fenceSync(reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"))),
      clientWaitSync(reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"))),
      deleteSync(reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"))) {
    if (!needed || !clientWaitSync || !deleteSync) {
        fenceSync = nullptr;
    }
}

Pacer::~Pacer() {
    Forget();
}

bool Pacer::Changed(const void* texture) {
    if (!fenceSync || texture == lastTexture) {
        return false;
    }
    lastTexture = texture;
    if (++changes < TextureChangesPerPart) {
        return false;
    }
    changes = 0;
    return true;
}

void Pacer::Sent() {
    if (previous) {
        constexpr GLuint64 Second = 1'000'000'000;
        clientWaitSync(previous, 0, Second);
        deleteSync(previous);
    }
    // Flushing with the fence sets the part going on the rasteriser's threads while the next one is made.
    previous = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    clientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
}

void Pacer::Forget() {
    if (previous) {
        deleteSync(previous);
        previous = nullptr;
    }
    lastTexture = nullptr;
    changes = 0;
}

}  // namespace Engine::Desktop
