#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

/// A sound asset (Ogg or WAV), or none.
class AudioClip {
public:
    /// None when there is no such asset.
    static AudioClip Find(std::string_view path);
    /// The same for one that must exist: a missing one is logged as a fault.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;
    /// In seconds; 0 for none.
    float Length() const;
    const std::string& File() const { return file; }

private:
    std::string file;
};

void ReadField(AudioClip& field, std::string_view text, const Binder&);

/// Plays one clip at a time, until it ends or the object is hidden.
class AudioSource : public Behaviour {
public:
    AudioClip clip;
    bool loop = false;

    /// From the start, cutting off what was playing. With no clip, or while hidden, it only stops.
    void Play();
    void StopPlaying();
    /// By the running clock, so it is the same with and without a sound device.
    bool IsPlaying() const;
    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    friend TemplateAccess<AudioSource>;

    void OnHidden() override { StopPlaying(); }

    float volume = 1;
    std::optional<int> sound;
    double endTime = 0;
};

}  // namespace Engine
