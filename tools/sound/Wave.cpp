/*
 * Holds the arithmetic on sample buffers and their passage to and from sound files through
 * libsndfile. Callers give positions and lengths in frames, which are multiplied by the channel
 * count to reach the interleaved samples. The editing methods work in place, while `Mono` returns
 * a new wave.
 */
#include "sound/Wave.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Sound {
namespace {

// About 44 dB below the peak.
constexpr float InaudibleShareOfPeak = 0.006f;
constexpr std::size_t FadeShareOfLength = 6;
/// The Vorbis encoder takes its working space from the stack, so it is fed in pieces.
constexpr std::size_t WriteChunk = 8192;

// Copies of a `SndfileHandle` share one open file, so the returned copy keeps it open after the
// temporary is gone.
SndfileHandle Checked(const SndfileHandle& handle, const std::filesystem::path& file) {
    if (handle.error() != SF_ERR_NO_ERROR) {
        throw std::runtime_error(file.string() + ": " + handle.strError());
    }
    return handle;
}

}  // namespace

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Averages the channels rather than adding them up, so the result cannot be louder than the
// loudest channel.
Wave Wave::Mono() const {
    Wave mono{1, std::vector<float>(Frames())};
    for (std::size_t frame = 0; frame < mono.samples.size(); ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            mono.samples[frame] += samples[frame * channels + channel] / channels;
        }
    }
    return mono;
}

void Wave::Scale(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

// New room is filled with zeros, so a gap is silence: 100 frames mixed at frame 250 into a wave of
// 200 leave frames 200 to 249 silent and make 350 in all.
void Wave::Mix(const Wave& other, std::size_t atFrame) {
    const std::size_t start = atFrame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i];
    }
}

// A tail longer than the loop wraps round repeatedly: with a length of 8 samples, sample 17 lands
// on 1. The length is a whole number of frames, so channels stay apart. A wave that is too short
// is filled up with silence.
void Wave::FoldIntoLoop(std::size_t frames) {
    const std::size_t length = frames * channels;
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Wave::Trim(double longestSeconds) {
    const float floor = Peak() * InaudibleShareOfPeak;
    // The search runs from the end, and its distance from `rend` is the number of samples to keep.
    // The comparison is strict, so a silent wave is cut to nothing.
    const auto lastHeard = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    const std::size_t framesHeard = (samples.rend() - lastHeard) / channels;
    samples.resize(std::min(framesHeard, FramesIn(longestSeconds)) * channels);

    // The last sixth fades in a straight line to zero. Of 600 samples the last 100 are scaled,
    // from 0.99 down to 0.
    const std::size_t fade = samples.size() / FadeShareOfLength;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
}

void Wave::Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const int format = file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle out = Checked({file.string(), SFM_WRITE, format, channels, SampleRate}, file);
    // Each piece must hold whole frames, so `WriteChunk` has to be a multiple of the channel
    // count. The file is closed when `out` goes out of scope, so it can be read back once this
    // returns.
    for (std::size_t i = 0; i < samples.size(); i += WriteChunk) {
        const auto count = static_cast<sf_count_t>(std::min(WriteChunk, samples.size() - i));
        if (out.write(&samples[i], count) != count) {
            throw std::runtime_error(file.string() + ": " + out.strError());
        }
    }
}

Wave Wave::Read(const std::filesystem::path& file) {
    SndfileHandle in = Checked({file.string()}, file);
    Wave wave{in.channels(), std::vector<float>(in.frames() * in.channels())};
    // Keeps only as many samples as were really decoded.
    wave.samples.resize(in.read(wave.samples.data(), std::ssize(wave.samples)));
    return wave;
}

}  // namespace Sound
