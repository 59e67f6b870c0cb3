/*
 * Draws indices by weight: one number is rolled over the sum of the weights and then walked down
 * through them.
 */
#include "ui/battle/map/WeightedDraw.h"

#include <algorithm>
#include <numeric>

size_t DrawWeighted(const std::vector<uint32_t>& weights, Engine::Random& random) {
    // Summed in 64 bits, as several 32-bit weights together could overflow.
    const uint64_t total = std::accumulate(weights.begin(), weights.end(), uint64_t{0});
    auto roll = static_cast<uint64_t>(random.Unit() * static_cast<double>(total));
    for (size_t index = 0; index < weights.size(); ++index) {
        // For weights 2, 0 and 3, a roll of 0 or 1 picks index 0. A roll of 3 becomes 1 after the
        // first weight, passes the 0 and picks index 2.
        if (roll < weights[index]) {
            return index;
        }
        roll -= weights[index];
    }
    return 0;
}

std::vector<size_t> DrawDistinct(const std::vector<uint32_t>& weights, size_t count, Engine::Random& random) {
    const size_t drawable = weights.size() - static_cast<size_t>(std::ranges::count(weights, 0u));
    std::vector<size_t> drawn;
    // Capped at the number of nonzero weights, since asking for more different indices would never
    // end.
    while (drawn.size() < std::min(count, drawable)) {
        const size_t index = DrawWeighted(weights, random);
        // A repeated index moves to the end: draws of 2, 0 and 2 leave 0, 2.
        std::erase(drawn, index);
        drawn.push_back(index);
    }
    return drawn;
}
