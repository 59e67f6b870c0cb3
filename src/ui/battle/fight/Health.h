#pragma once

/// A fighter's health (XueLiang) against the end of its bar. It may lie above that, or below 0.
struct Health {
    static constexpr float WoundedBelow = 0.4f;

    float Share() const { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0; }
    /// Badly wounded (ZhongShang), or worse.
    bool IsLow() const { return Share() < WoundedBelow; }
    bool IsGone() const { return now <= 0; }

    int now = 0;
    int max = 0;
};
