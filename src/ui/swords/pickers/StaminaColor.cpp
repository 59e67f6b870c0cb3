/*
 * Blends in two straight stretches that meet at 0.4, where the colour is exactly the warning.
 */
#include "ui/swords/pickers/StaminaColor.h"

Color StaminaColor(float share, Color warning) {
    constexpr float RedUpTo = 0.2f;
    constexpr float WarningAt = 0.4f;
    constexpr float WhiteFrom = 0.8f;
    if (share < WarningAt) {
        // A share of 0.3 gives a factor of 0.5, halfway from red to the warning; below 0.2 the
        // factor is negative.
        return Lerp(Colors::Red, warning, (share - RedUpTo) / (WarningAt - RedUpTo));
    }
    return Lerp(warning, Colors::White, (share - WarningAt) / (WhiteFrom - WarningAt));
}
