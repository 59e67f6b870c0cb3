// What libFuzzer calls. It leaves options that start with two dashes to us:
//   --harness=NAME  what to fuzz
//   --seeds=FOLDER  where to write the seeds first

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "fuzz/harnesses/Harness.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// Made after the game's own statics, and so gone before them.
Fuzz::Harness& CurrentHarness(const std::string& name = "") {
    static const auto harness = Fuzz::Harnesses.at(name)();
    return *harness;
}

std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) {
            return std::string(argument.substr(prefix.size()));
        }
    }
    return "";
}

void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const std::string& seed : CurrentHarness().Seeds()) {
        Engine::Files::WriteFile(folder / fmt::format("seed-{}", ++number), seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const std::string name = Option(arguments, "--harness=");
    if (!Fuzz::Harnesses.contains(name)) {
        for (const auto& [known, make] : Fuzz::Harnesses) {
            fmt::print(stderr, "usage: {} --harness={} [--seeds=FOLDER] [libFuzzer's options]\n", arguments[0], known);
        }
        std::exit(EXIT_FAILURE);
    }
    CurrentHarness(name);
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty()) {
        WriteSeeds(folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CurrentHarness().Run({reinterpret_cast<const char*>(data), size});
    Engine::Log::TakeFaults();
    return 0;
}

/// Half of the changes know the format; the others are libFuzzer's own.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Engine::Random random(seed);
    std::string input(data, data + size);
    const auto mutate = [&] { input = CurrentHarness().Mutate(input, random); };
    if (random.Range(0, 2) == 0 || !Fuzz::Succeeds(mutate) || input.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(input, data);
    return input.size();
}
