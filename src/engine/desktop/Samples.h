#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Desktop {

inline constexpr int SampleRate = 44100;
inline constexpr int SampleChannels = 2;

/// Interleaved, at `SampleRate` on `SampleChannels`.
using Samples = std::vector<int16_t>;

/// The whole sound of an Ogg, WAV or MP4 file; empty if it has none. Safe on any thread.
Samples DecodeSamples(const std::string& file);
/// How long that sound lasts; 0 if there is none. Safe on any thread.
double SoundSeconds(const std::string& file);

}  // namespace Engine::Desktop
