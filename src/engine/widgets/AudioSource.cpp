/*
 * Finds sound assets and plays one clip at a time through the current backend. Play keeps the
 * backend's id of the sound and works out when it will end, and StopPlaying gives the id back and
 * forgets it.
 */
#include "engine/widgets/AudioSource.h"

#include "engine/services/Assets.h"
#include "engine/services/Backend.h"
#include "engine/services/Log.h"
#include "engine/templates/Registry.h"

namespace Engine {

AudioClip AudioClip::Find(std::string_view path) {
    AudioClip clip;
    clip.file = Assets::Find(path, {".ogg", ".wav"}).value_or("");
    return clip;
}

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip = Find(path);
    if (!clip) {
        Log::Fault(fmt::format("there is no sound \"{}\"", path));
    }
    return clip;
}

float AudioClip::Length() const {
    return file.empty() ? 0 : Backend::Current().SoundLength(file);
}

void ReadField(AudioClip& field, std::string_view text, const Binder&) {
    field = text.empty() ? AudioClip() : AudioClip::Find(text);
    // Empty text is a valid way to say no sound; only a path that leads nowhere is an error.
    if (!field && !text.empty()) {
        ThrowBadValue(text, "the path of a sound");
    }
}

void AudioSource::Play() {
    StopPlaying();
    if (clip && object->ActiveInScene() && Enabled()) {
        sound = Backend::Current().PlaySound(clip.File(), volume, loop);
        endTime = loop ? 0 : Time::Now() + clip.Length();
    }
}

void AudioSource::StopPlaying() {
    if (sound) {
        // The exchange clears the id, so a second call does nothing.
        Backend::Current().StopSound(*std::exchange(sound, std::nullopt));
    }
}

bool AudioSource::IsPlaying() const {
    // The id stays set after a clip runs out, so the clock decides; a loop has no end time.
    return sound && (loop || Time::Now() < endTime);
}

void AudioSource::SetVolume(float value) {
    volume = Lerp(0, 1, value);
    if (sound) {
        Backend::Current().SetSoundVolume(*sound, volume);
    }
}

}  // namespace Engine

TEMPLATE_BEHAVIOUR(Engine::AudioSource, Engine::Behaviour, clip, loop, volume, Play, StopPlaying);
