/*
 * Synthesises sounds from gestures. Shape runs the common loop, working out pitch and envelope for
 * each sample and asking a source for its value, so Noise and Tone differ only in their source.
 * Those sources keep state from one sample to the next and must be called once a sample, in order.
 * Metal is a mix of Tones.
 */
#include "sound/Foley.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Sound {
namespace {

constexpr double DecayRate = 4;
constexpr double HighestHertz = SampleRate * 0.45;
constexpr double Overtones[] = {1, 1.47, 2.09, 2.76, 3.43, 4.18, 5.4, 6.79};

double Envelope(const Gesture& gesture, double time) {
    if (time < gesture.swellSeconds) {
        return std::pow(time / gesture.swellSeconds, 2);
    }
    // The decay starts at 1, where the swell ends, so the two join without a jump. The factor (1 -
    // gone) takes the end to 0, as exp(-4) alone would stop near 0.018.
    const double gone = (time - gesture.swellSeconds) / (gesture.seconds - gesture.swellSeconds);
    return std::exp(-DecayRate * gone) * (1 - gone);
}

/// Shapes a source, which is asked for each sample with the pitch of the moment in radians a sample.
template <typename Source>
Wave Shape(const Gesture& gesture, Source source) {
    Wave wave{1, std::vector<float>(FramesIn(gesture.seconds))};
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Glides by equal ratios: halfway from 100 to 400 Hz it is at 200.
        const double hertz = gesture.fromHertz * std::pow(gesture.toHertz / gesture.fromHertz, time / gesture.seconds);
        const double pitch = 2 * std::numbers::pi * std::min(hertz, HighestHertz) / SampleRate;
        wave.samples[i] = static_cast<float>(source(pitch) * Envelope(gesture, time));
    }
    return wave;
}

}  // namespace

Wave Noise(const Gesture& gesture, double focus, unsigned seed) {
    std::minstd_rand random(seed);
    double band = 0;
    double low = 0;
    // A state-variable band-pass filter, in the form that stays stable while its pitch moves.
    return Shape(gesture, [&](double pitch) {
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        const double gain = std::tan(pitch / 2);
        const double passed = (band + gain * (white - low)) / (1 + gain * (gain + 1 / focus));
        band = 2 * passed - band;
        low += 2 * gain * passed;
        return passed;
    });
}

Wave Tone(const Gesture& gesture) {
    double phase = 0;
    // Summing the pitch keeps the phase continuous while the pitch glides.
    return Shape(gesture, [&](double pitch) { return std::sin(phase += pitch); });
}

Wave Metal(const Gesture& gesture) {
    Wave wave;
    for (double ratio : Overtones) {
        if (gesture.fromHertz * ratio > HighestHertz) {
            // The overtones ascend, so the rest would be too high as well.
            break;
        }
        const double share = 1 / std::sqrt(ratio);
        Wave overtone =
            Tone({gesture.seconds * share, gesture.swellSeconds, gesture.fromHertz * ratio, gesture.toHertz * ratio});
        overtone.Scale(static_cast<float>(share));
        wave.Mix(overtone, 0);
    }
    return wave;
}

}  // namespace Sound
