#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Sound {

constexpr int SampleRate = 32000;

constexpr std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

/// Sound as interleaved samples, full scale being 1.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
    float Peak() const;

    Wave Mono() const;
    void Scale(float gain);
    /// Adds a wave with as many channels, growing as needed.
    void Mix(const Wave& other, std::size_t atFrame);
    /// Cuts to the given length and lays what rings on over the beginning, so that a repeat has no seam.
    void FoldIntoLoop(std::size_t frames);
    /// Drops the inaudible end and whatever passes the limit, and fades out.
    void Trim(double longestSeconds);

    /// Ogg Vorbis or 16-bit WAV, by the extension.
    void Write(const std::filesystem::path& file) const;
    static Wave Read(const std::filesystem::path& file);
};

}  // namespace Sound
