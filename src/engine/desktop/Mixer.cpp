/*
 * Plays sounds through SDL_mixer by one of two routes. `Play` either streams a long file as music
 * or has it decoded on another thread into a clip, which a later `Update` turns into a chunk and
 * puts on a channel. Voices go by the number that `Play` returns; clips go by file name and are
 * shared between voices. The finished mix passes through the limiter before it reaches the device.
 */
#include "engine/desktop/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/services/Log.h"

namespace Engine::Desktop {
namespace {

constexpr int BufferSamples = 1024;
constexpr int Channels = 32;
constexpr float ShortestStreamedSeconds = 8;
constexpr float KeptSeconds = 45;

int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

int Repeats(bool loop) {
    return loop ? -1 : 0;
}

constexpr float ReleaseSeconds = 0.25f;

/// What ALSA would otherwise write to standard error, line by line, when it finds no device: into the debug log.
void AlsaSays(const char* file, int line, const char* function, int error, const char* format, ...) {
    constexpr size_t Longest = 512;
    char text[Longest];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Debug("ALSA, {}:{} {}: {}{}", file, line, function, text, error ? fmt::format(" ({})", error) : "");
}

/// The sound library loads ALSA by the same name, and so shares its handler of errors.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa) {
        if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(AlsaSays);
        }
    }
}

std::vector<float> InFloats(const Samples& samples) {
    constexpr float FullScale = 32768;
    std::vector<float> floats(samples.size());
    std::ranges::transform(samples, floats.begin(), [](int16_t sample) { return sample / FullScale; });
    return floats;
}

}  // namespace

// `count` is in floats, not frames. One gain serves both channels, which keeps the balance between
// them, and it carries over from call to call. With the gain at 1, a peak of 1.782 sets it to
// 0.891 / 1.782 = 0.5 within that same frame.
void Limiter::Apply(float* samples, size_t count) {
    static const float release = 1 - std::exp(-1 / (ReleaseSeconds * SampleRate));
    for (size_t frame = 0; frame + SampleChannels <= count; frame += SampleChannels) {
        float peak = 0;
        for (int channel = 0; channel < SampleChannels; ++channel) {
            peak = std::max(peak, std::abs(samples[frame + channel]));
        }
        gain += (1 - gain) * release;
        if (peak * gain > Ceiling) {
            gain = Ceiling / peak;
        }
        for (int channel = 0; channel < SampleChannels; ++channel) {
            // The clamp only takes up the rounding of the gain.
            samples[frame + channel] = std::clamp(samples[frame + channel] * gain, -Ceiling, Ceiling);
        }
    }
}

Mixer::Mixer() {
    QuietAlsa();
    // Mixed in floating point, whose sums can pass full scale until the limiter brings them back.
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, SampleChannels, BufferSamples, nullptr, 0) == 0;
    if (open) {
        Mix_AllocateChannels(Channels);
        // Runs on SDL's audio thread, so the limiter has to outlive the device, which the
        // destructor closes before any member goes. The device was opened with no change of format
        // allowed, so the stream holds floats.
        Mix_RegisterEffect(
            MIX_CHANNEL_POST,
            [](int, void* stream, int bytes, void* limiter) {
                static_cast<Limiter*>(limiter)->Apply(static_cast<float*>(stream), bytes / sizeof(float));
            },
            nullptr, &limiter);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    // Voices go before the device is closed: freeing a chunk or music stops it, which needs the
    // mixer still open.
    voices.clear();
    clips.clear();
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Play(const std::string& file, float seconds, float volume, bool loop) {
    if (!open) {
        return 0;
    }
    // Clears away a streamed voice that has ended. Left in place, it would take the new music for
    // its own, since `Advance` only asks whether music is playing.
    Update();
    Voice& voice = voices[++lastSound];
    voice.loop = loop;
    if (seconds >= ShortestStreamedSeconds && !Mix_PlayingMusic() && !file.ends_with(".mp4")) {
        voice.music.reset(Mix_LoadMUS(file.c_str()));
    }
    SetVolume(lastSound, volume);
    if (voice.music) {
        Mix_PlayMusic(voice.music.get(), Repeats(loop));
    } else {
        voice.samples = Decoded(file, seconds);
    }
    return lastSound;
}

void Mixer::SetVolume(int sound, float volume) {
    const auto found = voices.find(sound);
    if (found == voices.end()) {
        return;
    }
    Voice& voice = found->second;
    // Kept even while the samples are still being decoded; `Advance` hands it to the chunk once
    // there is one.
    voice.volume = Level(volume);
    if (voice.music) {
        Mix_VolumeMusic(voice.volume);
    } else if (voice.chunk) {
        Mix_VolumeChunk(voice.chunk.get(), voice.volume);
    }
}

void Mixer::Update() {
    for (auto entry = voices.begin(); entry != voices.end();) {
        entry = Advance(entry->second) ? std::next(entry) : voices.erase(entry);
    }
    ForgetOldClips();
}

bool Mixer::Advance(Voice& voice) {
    if (voice.music) {
        return Mix_PlayingMusic();
    }
    if (voice.chunk) {
        // A channel whose sound has ended may already be playing another voice's chunk, so a busy
        // channel alone does not prove that this voice still sounds.
        return Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk.get();
    }
    if (voice.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return true;
    }
    const Mix& samples = voice.samples.get();
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
    // The chunk only points at the samples. The voice's own future keeps them alive, even after
    // the clip is forgotten.
    voice.chunk.reset(Mix_QuickLoad_RAW(bytes, samples.size() * sizeof(float)));
    Mix_VolumeChunk(voice.chunk.get(), voice.volume);
    // Gives -1 when all 32 channels are busy, and the voice is then dropped.
    voice.channel = Mix_PlayChannel(-1, voice.chunk.get(), Repeats(voice.loop));
    return voice.channel >= 0;
}

std::shared_future<Mixer::Mix> Mixer::Decoded(const std::string& file, float seconds) {
    Clip& clip = clips[file];
    if (!clip.samples.valid()) {
        clip = {std::async(std::launch::async, [file] { return InFloats(DecodeSamples(file)); }), seconds};
    }
    clip.lastSound = lastSound;
    return clip.samples;
}

void Mixer::ForgetOldClips() {
    float seconds = 0;
    for (const auto& [file, clip] : clips) {
        seconds += clip.seconds;
    }
    // Lets go of one clip a call, the one least recently asked for. Clips of 20, 20 and 10 seconds
    // make 50, which is over 45, so one of them goes.
    if (seconds > KeptSeconds) {
        clips.erase(std::ranges::min_element(clips, {}, [](const auto& entry) { return entry.second.lastSound; }));
    }
}

}  // namespace Engine::Desktop
