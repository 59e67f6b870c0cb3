#pragma once

#include "ui/toolkit/EngineNames.h"

/// The scene's one player of click sounds, so that a click outlasts the button that it hides.
class ButtonAudioManager : public Behaviour {
public:
    /// Made on first use.
    static Ref<ButtonAudioManager> Current();

    /// Cuts the previous click off.
    void PlayButtonAudio();

    AudioClip ButtonClip;

private:
    static inline Ref<ButtonAudioManager> currentInstance;
};

/// Gives the control on its object a click sound.
class ButtonAudio : public Behaviour, public ClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    AudioClip ButtonClip;

private:
    /// As it was when pressed: the click itself may disable the control.
    bool interactable = false;
};
