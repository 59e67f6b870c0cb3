#pragma once

#include <fluidsynth.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "sound/Wave.h"

namespace Sound {

/// One line of ABC in eighths, without bars, for one instrument.
struct Phrase {
    std::string instrument;
    std::string notes;
    int tempo = 120;
    int semitones = 0;
};

/// Plays ABC: abc2midi reads it, and FluidSynth sounds it.
class Orchestra {
public:
    /// The files that pass to and from abc2midi are named `scratch` plus an extension, in the working folder.
    explicit Orchestra(std::string scratch);

    /// In stereo, exactly as long as the score, with its echo at the beginning. The score keeps one tempo.
    Wave PlayLoop(const std::filesystem::path& score);
    /// In mono, with its echo.
    Wave Play(const Phrase& phrase);

private:
    struct Take {
        Wave wave;
        double writtenSeconds = 0;
    };

    void Compile(const std::filesystem::path& score) const;
    Take Perform(const std::filesystem::path& score, double echoSeconds);
    void Record(Wave& wave, double seconds);

    std::string scratch;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace Sound
