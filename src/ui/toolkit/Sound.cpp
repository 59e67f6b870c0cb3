/*
 * Keeps a switch and a volume for each kind of sound in the preferences and applies them whenever
 * a source is started. The public play functions all end in the private `Play`, which does nothing
 * if the kind is switched off. Changing a setting only writes the preference, so a source started
 * earlier is not touched here.
 */
#include "ui/toolkit/Sound.h"

TEMPLATE_BEHAVIOUR(ScreenMusic, Behaviour);

namespace Sound {
namespace {

struct Setting {
    const char* switchKey;
    const char* volumeKey;
    float defaultVolume;
};

// Indexed by `Kind`, so the rows must stay in the order music, effect, voice.
constexpr Setting Settings[] = {
    {"IsPlayYinYue", "YinYueVaule", 0.25f},
    {"IsPlayYinXiao", "YinXiaoVaule", 0.5f},
    {"IsPlayShengYou", "ShengYouVaule", 1},
};

const Setting& SettingOf(Kind kind) {
    return Settings[static_cast<size_t>(kind)];
}

void Play(Kind kind, AudioSource& source) {
    if (IsOn(kind)) {
        source.SetVolume(Volume(kind));
        source.Play();
    }
}

}  // namespace

bool IsOn(Kind kind) {
    // Only the exact text "true" means on; a missing key or any other text means off.
    return Preferences::GetString(SettingOf(kind).switchKey) == "true";
}

void SetOn(Kind kind, bool on) {
    Preferences::SetString(SettingOf(kind).switchKey, on ? "true" : "false");
}

float Volume(Kind kind) {
    return Preferences::GetFloat(SettingOf(kind).volumeKey);
}

void SetVolume(Kind kind, float volume) {
    Preferences::SetFloat(SettingOf(kind).volumeKey, volume);
}

void WriteDefaults() {
    // Switch and volume are tested separately, so a saved volume survives when only its switch is
    // missing.
    for (const Setting& setting : Settings) {
        if (!Preferences::HasKey(setting.switchKey)) {
            Preferences::SetString(setting.switchKey, "true");
        }
        if (!Preferences::HasKey(setting.volumeKey)) {
            Preferences::SetFloat(setting.volumeKey, setting.defaultVolume);
        }
    }
}

void PlayMusic(const Ref<AudioSource>& source) {
    Play(Kind::Music, *source);
}

void PlayEffect(const Ref<AudioSource>& source) {
    Play(Kind::Effect, *source);
}

void PlayVoice(const Ref<AudioSource>& source) {
    Play(Kind::Voice, *source);
}

void PlayEffect(std::string_view path) {
    // Each effect gets an object of its own, so that effects can overlap. It is destroyed after
    // the clip's length, also when effects are off and nothing was played.
    const Ref<AudioSource> source = Object::Create("Effect")->Add<AudioSource>();
    source->clip = AudioClip::Load(path);
    PlayEffect(source);
    source->object->Destroy(source->clip.Length());
}

void PlayVoice(const Ref<AudioSource>& source, std::string_view codeName, std::string_view line) {
    source->clip = FindVoice(codeName, line);
    PlayVoice(source);
}

AudioClip FindVoice(std::string_view codeName, std::string_view line) {
    return AudioClip::Find(fmt::format("Sword/{}/{}", codeName, line));
}

}  // namespace Sound
