/*
 * Sums up recorded frame lengths by nearest rank, with 0 for an empty record.
 */
#include "FrameTimes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

double FrameTimes::Quantile(double share) const {
    if (lengths.empty()) {
        return 0;
    }
    std::vector<double> sorted = lengths;
    std::ranges::sort(sorted);
    // The rank counts from 1: five lengths and a share of 0.5 give ceil(2.5) = 3, the third
    // shortest. The clamp makes a share of 0 the shortest.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double FrameTimes::Longest() const {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

std::string FrameTimes::Summary() const {
    constexpr double Median = 0.5;
    constexpr double Tail = 0.99;
    return fmt::format("frames {} median {:.2f} ms p99 {:.2f} ms longest {:.2f} ms", Count(), Quantile(Median),
                       Quantile(Tail), Longest());
}
