#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

/// A named stream of pseudo-random numbers. Streams are independent, so a draw for a sparkle never changes a drop.
class Random {
public:
    /// The process-wide stream of that name, made on first use.
    static Random& Stream(std::string_view name);
    /// Restarts every stream, present and future, from `seed` (none: from the system's entropy) and ends replacements.
    static void SeedAll(std::optional<uint64_t> seed);

    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Bits();
    /// In [0, 1).
    double Unit();
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

    /// For tests: `Unit`, and with it both `Range`s, answer from `source` until it is replaced by an empty one.
    void Replace(std::function<double()> source) { replacement = std::move(source); }

private:
    uint64_t state;
    std::function<double()> replacement;
};

}  // namespace Engine
