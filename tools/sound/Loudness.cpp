/*
 * Measures loudness, sets it, and checks finished sounds against it. Loudness cuts the bass, takes
 * the power of short blocks and averages the stronger ones; the other functions here build on that
 * measure. SetLoudness and Master change the wave in place, and a failed check throws.
 */
#include "sound/Loudness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Sound {
namespace {

constexpr std::size_t BlockFrames = FramesIn(0.1);
constexpr double BassCutHertz = 120;
/// Blocks this much weaker than the strongest are pauses and echoes.
constexpr double GateShareOfPower = 0.04;
constexpr double SilentDecibels = -70;
constexpr double ToleranceDecibels = 1.5;
constexpr float Knee = 0.6f;
constexpr float Ceiling = 0.89f;
constexpr float ClippingPeak = 0.99f;
constexpr double DeepestGapDecibels = 30;
/// A click is a step across the seam this many times the largest step just before it.
constexpr float ClickRatio = 3;

std::vector<double> BlockPowers(const Wave& mono) {
    constexpr double BassFollow = 2 * std::numbers::pi * BassCutHertz / SampleRate;
    // The extra block takes the frames left over after the last whole one. When there are none it
    // stays at 0, and the gate leaves it out of any sound that is not silent.
    std::vector<double> powers(mono.Frames() / BlockFrames + 1);
    double bass = 0;
    for (std::size_t i = 0; i < mono.samples.size(); ++i) {
        // bass follows the slow part of the signal, so subtracting it leaves mainly what lies
        // above the cut.
        bass += BassFollow * (mono.samples[i] - bass);
        const double heard = mono.samples[i] - bass;
        powers[i / BlockFrames] += heard * heard / BlockFrames;
    }
    return powers;
}

}  // namespace

double Loudness(const Wave& wave) {
    const std::vector<double> powers = BlockPowers(wave.Mono());
    const double gate = std::ranges::max(powers) * GateShareOfPower;
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power >= gate) {
            sum += power;
            ++count;
        }
    }
    // Silence gives the logarithm of 0, which is minus infinity.
    return 10 * std::log10(sum / count);
}

void SetLoudness(Wave& wave, double target) {
    const double loudness = Loudness(wave);
    // Written as a negation so that a NaN is refused as well.
    if (!(loudness > SilentDecibels)) {
        throw std::runtime_error("it is silent");
    }
    wave.Scale(static_cast<float>(std::pow(10, (target - loudness) / 20)));
}

void Master(Wave& wave, double target) {
    SetLoudness(wave, target);
    constexpr float Room = Ceiling - Knee;
    for (float& sample : wave.samples) {
        // Samples up to 0.6 pass unchanged, and tanh bends larger ones towards 0.89: 0.8 becomes
        // about 0.77. This follows the scaling, so it can leave the sound slightly below the
        // target.
        if (const float over = std::abs(sample) - Knee; over > 0) {
            sample = std::copysign(Knee + Room * std::tanh(over / Room), sample);
        }
    }
}

void CheckLevels(const Wave& wave, double target) {
    if (const double loudness = Loudness(wave); !(std::abs(loudness - target) <= ToleranceDecibels)) {
        throw std::runtime_error(fmt::format("its loudness is {:.1f} dB, not {:.1f}", loudness, target));
    }
    if (wave.Peak() >= ClippingPeak) {
        throw std::runtime_error("it clips");
    }
}

void CheckSeam(const Wave& loop) {
    const Wave mono = loop.Mono();
    // The loop must hold at least one block, or this range would begin before its first sample.
    const Wave ending{1, {mono.samples.end() - BlockFrames, mono.samples.end()}};
    if (Loudness(ending) < Loudness(mono) - DeepestGapDecibels) {
        throw std::runtime_error("it falls silent before it repeats");
    }
    float largestStep = 0;
    for (std::size_t i = 1; i < ending.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(ending.samples[i] - ending.samples[i - 1]));
    }
    if (std::abs(mono.samples.front() - mono.samples.back()) > largestStep * ClickRatio) {
        throw std::runtime_error("it clicks where it repeats");
    }
}

}  // namespace Sound
