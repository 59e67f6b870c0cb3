/*
 * Plays a control's click sound through one shared player, to which ButtonAudio hands its own clip
 * at the moment of the click.
 */
#include "ui/toolkit/ButtonAudio.h"

#include "ui/toolkit/PrefabResource.h"
#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(ButtonAudioManager, Behaviour, ButtonClip);
TEMPLATE_BEHAVIOUR(ButtonAudio, Behaviour, ButtonClip);

Ref<ButtonAudioManager> ButtonAudioManager::Current() {
    // Also loads a new player when the former one no longer exists.
    if (!currentInstance) {
        currentInstance = PrefabResource::Load<ButtonAudioManager>("ButtonAudio", {});
    }
    return currentInstance;
}

void ButtonAudioManager::PlayButtonAudio() {
    const Ref<AudioSource> source = Get<AudioSource>();
    source->clip = ButtonClip;
    Sound::PlayEffect(source);
}

void ButtonAudio::OnPointerDown(const PointerEvent&) {
    // Refreshed at every press, so the click that follows is judged by the state at its start.
    interactable = Get<Control>()->interactable;
}

void ButtonAudio::OnPointerClick(const PointerEvent&) {
    if (interactable) {
        ButtonAudioManager::Current()->ButtonClip = ButtonClip;
        ButtonAudioManager::Current()->PlayButtonAudio();
    }
}
