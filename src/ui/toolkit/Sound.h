#pragma once

#include "ui/toolkit/EngineNames.h"

/// Plays sounds as the player's settings say, which are read at the moment of playing.
namespace Sound {

enum class Kind { Music, Effect, Voice };

/// A setting that was never written is off, at volume 0.
bool IsOn(Kind kind);
void SetOn(Kind kind, bool on);
float Volume(Kind kind);
void SetVolume(Kind kind, float volume);
/// Gives every setting that was never written its default.
void WriteDefaults();

/// These play the source's clip from its start, if that kind of sound is on.
void PlayMusic(const Ref<AudioSource>& source);
void PlayEffect(const Ref<AudioSource>& source);
void PlayVoice(const Ref<AudioSource>& source);

/// Plays the asset at that path once, beside whatever else is playing.
void PlayEffect(std::string_view path);
/// Gives the source a line of a sword, such as "get", and plays it. A line that the sword lacks is silence.
void PlayVoice(const Ref<AudioSource>& source, std::string_view codeName, std::string_view line);
AudioClip FindVoice(std::string_view codeName, std::string_view line);

}  // namespace Sound

/// Plays its object's audio source as music whenever the object is shown.
class ScreenMusic : public Behaviour {
    void OnShown() override { Sound::PlayMusic(Get<AudioSource>()); }
};
