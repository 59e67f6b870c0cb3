/*
 * Builds one clip by making each of its layers as a mono wave, setting that wave's loudness and
 * adding it to the mix at its own time. A layer of notes becomes a `Phrase` for the orchestra,
 * perhaps quoting the sword's melody; other layers are struck once or several times from generated
 * noise, tone or metal. Missing attributes fall back to defaults, and an empty sword node reads as
 * if it had no attributes and no text.
 */
#include "sound/Recipe.h"

#include <fmt/core.h>

#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

#include "sound/Foley.h"
#include "sound/Loudness.h"

namespace Sound {
namespace {

/// Every layer is first brought to this loudness, so that its `gain` says how it stands to the others.
constexpr double LayerDecibels = -20;
// Holds only where a layer gives no `swell`; a shorter one that is given is kept.
constexpr double ShortestSwellSeconds = 0.002;
constexpr int DefaultTempo = 120;

/// The pitches of a phrase whose notes stand apart, without their lengths.
std::vector<std::string> PitchesOf(const std::string& phrase) {
    // Notes are split at spaces, rests are skipped and each note is cut at its first digit or
    // slash. "A2 z ^c/ e3" gives "A", "^c" and "e".
    std::vector<std::string> pitches;
    std::istringstream notes(phrase);
    for (std::string note; notes >> note;) {
        if (!note.starts_with('z')) {
            pitches.push_back(note.substr(0, note.find_first_of("/123456789")));
        }
    }
    return pitches;
}

/// Replaces `$*` by the phrase, `$1` to `$5` by its first pitches and `$$` by its last.
std::string Quote(std::string_view pattern, const std::string& phrase) {
    // With the phrase "A2 c e3", the pattern "$1/ $$4" becomes "A/ e4": the lengths come from the
    // pattern. A `$` at the very end, or a pitch that the phrase lacks, throws through `at`; with
    // no pitches at all, the index of the last one wraps round to a huge number and throws too.
    const std::vector<std::string> pitches = PitchesOf(phrase);
    std::string notes;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '$') {
            notes += pattern[i];
        } else if (const char which = pattern.at(++i); which == '*') {
            notes += phrase;
        } else {
            notes += pitches.at(which == '$' ? pitches.size() - 1 : which - '1');
        }
    }
    return notes;
}

Phrase PhraseOf(pugi::xml_node layer, pugi::xml_node sword) {
    // Instrument and tempo come from the same node, so a layer with its own instrument ignores the
    // sword's tempo. The shifts of both are added in either case.
    const pugi::xml_node player = layer.attribute("on") ? layer : sword;
    const double tempo = player.attribute("tempo").as_int(DefaultTempo) * layer.attribute("pace").as_double(1);
    return {.instrument = player.attribute("on").value(),
            .notes = Quote(layer.child_value(), sword.child_value()),
            .tempo = static_cast<int>(tempo),
            .semitones = sword.attribute("shift").as_int() + layer.attribute("shift").as_int()};
}

Wave Strike(pugi::xml_node layer, double detune, unsigned seed) {
    // Without `to` the pitch stays at `from`. Detuning multiplies both ends, which keeps the
    // interval between them.
    const double from = layer.attribute("from").as_double();
    const Gesture gesture{.seconds = layer.attribute("for").as_double(),
                          .swellSeconds = layer.attribute("swell").as_double(ShortestSwellSeconds),
                          .fromHertz = from * detune,
                          .toHertz = layer.attribute("to").as_double(from) * detune};
    const std::string_view kind = layer.name();
    if (kind == "noise") {
        return Noise(gesture, layer.attribute("focus").as_double(1), seed);
    }
    if (kind == "tone") {
        return Tone(gesture);
    }
    if (kind == "metal") {
        return Metal(gesture);
    }
    throw std::runtime_error(fmt::format("there is no layer <{}>", kind));
}

Wave Strikes(pugi::xml_node layer) {
    // The generator starts from its fixed default seed for each layer, so a bake can be repeated
    // exactly and a change to one layer leaves the chances of the others alone. Adding or
    // reordering draws in the loop changes the sound of every layer made here.
    std::minstd_rand random;
    const double scatter = layer.attribute("scatter").as_double();
    const auto chance = [&] { return scatter * random() / std::minstd_rand::max(); };
    Wave wave;
    for (int i = 0; i < layer.attribute("times").as_int(1); ++i) {
        // With `every` 0.1 and `scatter` 0.2, strike 3 starts between 0.30 and 0.32 seconds,
        // detuned by at most a tenth of an octave either way. Without scatter the strikes are even
        // and in tune.
        const double start = (i + chance()) * layer.attribute("every").as_double();
        const double detune = std::exp2(chance() - scatter / 2);
        wave.Mix(Strike(layer, detune, random()), FramesIn(start));
    }
    return wave;
}

}  // namespace

Wave MixLayers(pugi::xml_node clip, pugi::xml_node sword, Orchestra& orchestra) {
    Wave mix;
    for (pugi::xml_node layer : clip.children()) {
        const bool played = std::string_view(layer.name()) == "notes";
        Wave wave = played ? orchestra.Play(PhraseOf(layer, sword)) : Strikes(layer);
        // A gain of 6 aims at -14 dB. A layer that came out silent throws here.
        SetLoudness(wave, LayerDecibels + layer.attribute("gain").as_double());
        mix.Mix(wave, FramesIn(layer.attribute("at").as_double()));
    }
    return mix;
}

}  // namespace Sound
