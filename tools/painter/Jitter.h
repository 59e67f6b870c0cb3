#pragma once

#include <random>

namespace Painter {

/// The unsteadiness of a hand: random numbers that are the same for a seed on every platform.
class Jitter {
public:
    explicit Jitter(double seed) : engine(static_cast<unsigned>(seed)) {}

    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine()) / static_cast<double>(std::mt19937::max());
    }

private:
    std::mt19937 engine;
};

}  // namespace Painter
