#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// The whole part of `value`, held to the range of `To`; 0 for what is not a number. The rules turn every
/// floating-point number into an integer through this.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<From>(Limits::min())) {
        return Limits::min();
    }
    return std::isnan(value) ? To{0} : static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::in_range<To>(value)) {
        return static_cast<To>(value);
    }
    return std::cmp_less(value, 0) ? Limits::min() : Limits::max();
}

/// Adds to `total`, stopping at the ends of its range.
template <std::integral Total, std::integral Amount>
constexpr void SaturatingAdd(Total& total, Amount amount) {
    if (__builtin_add_overflow(total, amount, &total)) {
        total = std::cmp_less(amount, 0) ? std::numeric_limits<Total>::min() : std::numeric_limits<Total>::max();
    }
}
