/*
 * Turns ABC scores into waves by running abc2midi and letting FluidSynth render the MIDI file that
 * it leaves. Both public ways of playing go through `Perform`, which compiles the score, resets
 * the synthesizer and records the written length plus some echo; a loop then folds that echo onto
 * its beginning, while a phrase keeps it and is mixed down to mono. One synthesizer and one set of
 * scratch files serve every call, so calls must follow one another and each overwrites the files
 * of the last.
 */
#include "sound/Orchestra.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Sound {
namespace {

// The division of the MIDI file, by which its length in ticks becomes beats. It must agree with
// what abc2midi writes, or each loop gets a wrong length.
constexpr double TicksPerBeat = 480;
constexpr double LoopEchoSeconds = 4;
constexpr double PhraseEchoSeconds = 1.2;
// Just enough sound to get the player going: 320 frames at 32000 a second.
constexpr double LeadInSeconds = 0.01;

/// The General MIDI program that stands in for each instrument.
const std::map<std::string, int> Programs = {
    // Plucked and hammered strings
    {"zheng", 107},
    {"pipa", 106},
    {"sanxian", 105},
    {"ruan", 24},
    {"konghou", 46},
    {"yangqin", 15},
    // Flutes, reeds, horn and bowed strings
    {"dizi", 73},
    {"xiao", 77},
    {"paixiao", 75},
    {"xun", 79},
    {"suona", 111},
    {"sheng", 20},
    {"horn", 60},
    {"erhu", 110},
    {"strings", 48},
    // Struck metal, stone, wood and skin
    {"bells", 14},
    {"chimes", 9},
    {"stones", 11},
    {"slats", 12},
    {"block", 115},
    {"drum", 116},
};

// A name outside the table throws, and so does the empty one that comes from a layer of notes with
// neither an instrument nor a sword.
int ProgramOf(const std::string& instrument) {
    const auto found = Programs.find(instrument);
    if (found == Programs.end()) {
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", instrument));
    }
    return found->second;
}

}  // namespace

Orchestra::Orchestra(std::string scratch) : scratch(std::move(scratch)) {
    // The synthesizer reads its settings as it is created, so they are filled in first. Its rate
    // has to be `SampleRate`, because `FramesIn` counts by that.
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    synth.reset(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), SOUND_FONT, 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load " SOUND_FONT);
    }
}

Wave Orchestra::PlayLoop(const std::filesystem::path& score) {
    Take take = Perform(score, LoopEchoSeconds);
    // The recording runs over the written length by the lead-in and the echo, and this lays the
    // surplus over the beginning.
    take.wave.FoldIntoLoop(FramesIn(take.writtenSeconds));
    return std::move(take.wave);
}

Wave Orchestra::Play(const Phrase& phrase) {
    // The stream is a temporary, so the file is closed at the end of the statement, before
    // abc2midi opens it. `M:none` lets the notes do without bars, and controller 91 sets how much
    // goes to the reverb.
    const std::string score = scratch + ".abc";
    std::ofstream(score) << fmt::format(
        "X:1\nT:Phrase\nM:none\nL:1/8\nQ:1/4={}\nK:C\n"
        "%%MIDI program {}\n%%MIDI transpose {}\n%%MIDI control 91 60\n%%MIDI nobeataccents\n!f!{}\n",
        phrase.tempo, ProgramOf(phrase.instrument), phrase.semitones, phrase.notes);
    return Perform(score, PhraseEchoSeconds).wave.Mono();
}

/// abc2midi succeeds whatever it thinks of a score, so its complaints (a short bar, say) are read from its log.
void Orchestra::Compile(const std::filesystem::path& score) const {
    const std::string command = fmt::format(R"("{0}" "{1}" -o {2}.mid > {2}.log)", ABC2MIDI, score.string(), scratch);
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("abc2midi cannot read " + score.string());
    }
    std::ifstream log(scratch + ".log");
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            throw std::runtime_error(line);
        }
    }
}

Orchestra::Take Orchestra::Perform(const std::filesystem::path& score, double echoSeconds) {
    Compile(score);
    // Silences what still rings from the previous score and undoes its programs and controllers.
    fluid_synth_system_reset(synth.get());
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                                 delete_fluid_player);
    fluid_player_add(player.get(), (scratch + ".mid").c_str());
    fluid_player_play(player.get());

    // The player knows the length and the tempo only once it has begun.
    Take take{.wave = {.channels = 2}};
    // FluidSynth moves its player on as it renders, so a little sound must be recorded before the
    // player can be asked anything.
    Record(take.wave, LeadInSeconds);
    // Rounding takes off stray ticks, so a loop must fill whole beats. For example, 15361 ticks
    // are 32.002 beats and count as 32; at 500000 microseconds a beat that makes 16 seconds.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / TicksPerBeat);
    take.writtenSeconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    Record(take.wave, take.writtenSeconds + echoSeconds);
    return take;
}

void Orchestra::Record(Wave& wave, double seconds) {
    const std::size_t start = wave.samples.size();
    const std::size_t frames = FramesIn(seconds);
    // The wave grows before the pointer is taken, since growing may move the samples. Left goes to
    // the even places and right to the odd ones, so the wave must have two channels.
    wave.samples.resize(start + 2 * frames);
    float* out = &wave.samples[start];
    fluid_synth_write_float(synth.get(), static_cast<int>(frames), out, 0, 2, out, 1, 2);
}

}  // namespace Sound
