#pragma once

#include <initializer_list>
#include <numeric>
#include <vector>

#include "engine/services/Random.h"

/// The monkey's own random numbers, apart from those of the game.
class Dice : public Engine::Random {
public:
    using Random::Random;

    bool Chance(double probability) { return Unit() < probability; }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[Range(0, static_cast<int>(values.size()))];
    }

    /// An index into `weights`, each as likely as its weight.
    size_t Weighted(const std::vector<double>& weights) {
        double rest = Unit() * std::accumulate(weights.begin(), weights.end(), 0.0);
        size_t index = 0;
        while (index + 1 < weights.size() && (rest -= weights[index]) >= 0) {
            ++index;
        }
        return index;
    }
};
