#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>

#include "engine/desktop/Handle.h"
#include "engine/desktop/Samples.h"

namespace Engine::Desktop {

/// Holds interleaved stereo under full scale: it turns down at once the sample that would pass its ceiling, and turns
/// back up over a quarter of a second.
class Limiter {
public:
    /// -1 dBFS.
    static constexpr float Ceiling = 0.891f;

    void Apply(float* samples, size_t count);

private:
    float gain = 1;
};

/// Plays any number of sounds at once, or none if there is no device. One long sound at a time is streamed; all others
/// are decoded whole on another thread, and the last used are kept.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int Play(const std::string& file, float seconds, float volume, bool loop);
    void SetVolume(int sound, float volume);
    void Stop(int sound) { voices.erase(sound); }
    /// Once a frame: starts what has been decoded, and clears away what has ended.
    void Update();

private:
    /// Interleaved, as the device takes them.
    using Mix = std::vector<float>;

    struct Voice {
        bool loop = false;
        int volume = 0;
        std::shared_future<Mix> samples;
        /// Freeing either stops it.
        Handle<Mix_Chunk, Mix_FreeChunk> chunk;
        Handle<Mix_Music, Mix_FreeMusic> music;
        int channel = -1;
    };
    struct Clip {
        std::shared_future<Mix> samples;
        float seconds = 0;
        int lastSound = 0;
    };

    /// False once the voice has ended.
    static bool Advance(Voice& voice);
    std::shared_future<Mix> Decoded(const std::string& file, float seconds);
    void ForgetOldClips();

    bool open = false;
    Limiter limiter;
    int lastSound = 0;
    std::map<int, Voice> voices;
    std::map<std::string, Clip> clips;
};

}  // namespace Engine::Desktop
