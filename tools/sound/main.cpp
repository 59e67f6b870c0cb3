// Bakes one bank of sounds and measures every file that it has written. docs/sound.md describes the banks.

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "sound/Loudness.h"
#include "sound/Recipe.h"

namespace Sound {
namespace {

namespace fs = std::filesystem;

// Only a default: a clip's `longest` may be shorter or longer.
constexpr double LongestClipSeconds = 4;

/// Turns the clips of one bank into files.
class Baker {
public:
    // Scores are looked up beside the bank file, and the file's stem names the scratch files. A
    // bank "art/swords.xml" leaves "swords.mid" in the working folder, so two banks with the same
    // stem must not be baked there at once.
    explicit Baker(const fs::path& bankFile) : source(bankFile.parent_path()), orchestra(bankFile.stem().string()) {
        if (const pugi::xml_parse_result parsed = document.load_file(bankFile.c_str()); !parsed) {
            throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        }
    }

    void BakeInto(const fs::path& baked) {
        const pugi::xml_node bank = document.document_element();
        const fs::path folder = baked / bank.attribute("folder").value();
        // A bank without swords is baked once, straight into its folder. Otherwise all its clips
        // are baked anew for each sword, into a subfolder named by the sword's id.
        if (!bank.child("sword")) {
            BakeClips(bank, {}, folder);
        }
        for (pugi::xml_node sword : bank.children("sword")) {
            BakeClips(bank, sword, folder / sword.attribute("id").value());
        }
    }

private:
    void BakeClips(pugi::xml_node bank, pugi::xml_node sword, const fs::path& folder) {
        for (pugi::xml_node clip : bank.children("clip")) {
            const fs::path stem = folder / clip.attribute("name").value();
            // The clip's gain is added to the bank's loudness: -18 and -3 give -21 dB.
            const double loudness = bank.attribute("loudness").as_double() + clip.attribute("gain").as_double();
            try {
                if (const pugi::xml_attribute score = clip.attribute("score")) {
                    // A score skips `Trim`, which would spoil its exact length and fade its end.
                    // The seam is checked on the wave that `Deliver` read back, since Vorbis does
                    // not return the samples it was given.
                    CheckSeam(Deliver(orchestra.PlayLoop(source / score.value()), loudness, stem.string() + ".ogg"));
                    continue;
                }
                Wave wave = MixLayers(clip, sword, orchestra);
                // Trimming comes before mastering because cutting and fading change the mean
                // power.
                wave.Trim(clip.attribute("longest").as_double(LongestClipSeconds));
                Deliver(std::move(wave), loudness, stem.string() + ".wav");
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", stem.string(), error.what()));
            }
        }
    }

    /// Returns the clip as the game will hear it.
    static Wave Deliver(Wave wave, double loudness, const fs::path& file) {
        // The levels are measured after encoding and decoding. When the check throws, the file has
        // already been written and stays on disk.
        Master(wave, loudness);
        wave.Write(file);
        Wave written = Wave::Read(file);
        CheckLevels(written, loudness);
        return written;
    }

    fs::path source;
    // Nodes are mere handles into the document, so it has to live as long as the baking.
    pugi::xml_document document;
    Orchestra orchestra;
};

}  // namespace
}  // namespace Sound

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: tessk-sound BANK.xml BAKED_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        // The first clip that fails ends the run, and those after it are not baked.
        Sound::Baker(argv[1]).BakeInto(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
