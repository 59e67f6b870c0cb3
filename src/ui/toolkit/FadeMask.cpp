/*
 * Darkens the screen step by step, runs one callback at full black, then lightens it and runs the
 * other. The sequence waits a frame after each step, and each step also blocks input.
 */
#include "ui/toolkit/FadeMask.h"

TEMPLATE_BEHAVIOUR(FadeMask, Behaviour, fadeMask);

namespace {

constexpr int Steps = 25;

}  // namespace

void FadeMask::Fade(Callback WhenFull, Callback WhenFinish) {
    fadeMask->SetActive(true);
    Start(Run(std::move(WhenFull), std::move(WhenFinish)));
}

Sequence FadeMask::Run(Callback whenFull, Callback whenFinish) {
    // Both ends count, so each way takes 26 steps; step 5 gives an alpha of 0.2.
    for (int step = 0; step <= Steps; ++step) {
        ShowStep(step);
        co_await EndOfFrame();
    }
    if (whenFull) {
        // A fault in the caller's action must not leave the screen black.
        Engine::RunGuarded(object, whenFull);
    }
    for (int step = Steps; step >= 0; --step) {
        ShowStep(step);
        co_await EndOfFrame();
    }
    // The last ShowStep has blocked input again even though the mask is clear, so it is released
    // here, before the callback.
    fadeMask->hit = false;
    if (whenFinish) {
        whenFinish();
    }
}

void FadeMask::ShowStep(int step) {
    fadeMask->hit = true;
    fadeMask->color = Colors::Black.WithAlpha(static_cast<float>(step) / Steps);
}
