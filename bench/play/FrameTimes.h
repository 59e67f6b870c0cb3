#pragma once

#include <string>
#include <vector>

/// The lengths of frames, in milliseconds, and what they add up to.
class FrameTimes {
public:
    void Add(double milliseconds) { lengths.push_back(milliseconds); }
    bool Empty() const { return lengths.empty(); }
    size_t Count() const { return lengths.size(); }

    /// `share` is between 0 and 1: 0.5 is the median.
    double Quantile(double share) const;
    double Longest() const;
    /// One line: count, median, 99th percentile and longest.
    std::string Summary() const;

private:
    std::vector<double> lengths;
};
