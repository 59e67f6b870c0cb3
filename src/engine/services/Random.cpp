/*
 * Hands out named generators from one process-wide table, which `Stream` fills on first use and
 * `SeedAll` restarts in place. Once a seed is set, a stream's start depends only on that seed and
 * its name, so neither the order of first use nor the draws of other streams can change it.
 */
#include "engine/services/Random.h"

#include <map>
#include <random>
#include <string>

namespace Engine {
namespace {

struct Streams {
    std::optional<uint64_t> seed;
    std::map<std::string, Random, std::less<>> byName;

    uint64_t SeedFor(std::string_view name) const {
        if (!seed) {
            std::random_device entropy;
            return uint64_t{entropy()} << 32 | entropy();
        }
        uint64_t mixed = *seed;
        for (const unsigned char letter : name) {
            // Each letter goes through the generator before the next is mixed in, so the letters'
            // order counts too.
            mixed = Random(mixed ^ letter).Bits();
        }
        return mixed;
    }
};

Streams& AllStreams() {
    static Streams streams;
    return streams;
}

}  // namespace

Random& Random::Stream(std::string_view name) {
    Streams& streams = AllStreams();
    if (const auto found = streams.byName.find(name); found != streams.byName.end()) {
        return found->second;
    }
    // A map's nodes don't move, so references handed out earlier stay valid.
    return streams.byName.emplace(name, streams.SeedFor(name)).first->second;
}

void Random::SeedAll(std::optional<uint64_t> seed) {
    Streams& streams = AllStreams();
    streams.seed = seed;
    for (auto& [name, stream] : streams.byName) {
        // Assigning a whole new `Random` also clears its `replacement`.
        stream = Random(streams.SeedFor(name));
    }
}

// SplitMix64.
uint64_t Random::Bits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::Unit() {
    // Keeps 53 bits, as many as a double holds exactly, so the result stays below 1.
    return replacement ? replacement() : static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // In 64 bits, as the span of two ints can overflow an int. For 2 and 5 the span is 3, and a
    // `Unit` of 0.5 gives 2 + 1 = 3.
    const auto span = static_cast<double>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Unit() * span));
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(Unit()) * (max - min);
}

}  // namespace Engine
