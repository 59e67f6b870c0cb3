#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// Fades the screen to black and back, and lets no input through meanwhile.
class FadeMask : public Behaviour {
public:
    /// `WhenFull` runs while all is black, `WhenFinish` once input passes again.
    void Fade(Callback WhenFull, Callback WhenFinish = {});

    Ref<Image> fadeMask;

private:
    void OnCreated() override { fadeMask->color = Colors::Clear; }
    Sequence Run(Callback whenFull, Callback whenFinish);
    void ShowStep(int step);
};
