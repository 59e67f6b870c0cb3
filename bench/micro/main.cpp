// Micro-figures: one operation on a late-game save, and loading the content file. See bench/README.md.
//
//   tessk-bench-micro [--stream FILE] [benchmark flags]
//
// --stream writes the content file's record stream, unpacked, to FILE, so that it can be compressed again with the
// game's settings and unpacked with bunzip2 for comparison.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>

#include "driver/Players.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "rules/content/ContentFile.h"
#include "rules/content/ContentManager.h"
#include "ui/toolkit/Game.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Monday 2024-01-15 10:00:00, server time.
constexpr uint64_t StartStamp = 1'705'312'800;
constexpr Veteran LateGame{.swords = 60, .teamSize = 5, .swordLevel = 30, .map = 5, .part = 5, .mapLevel = 4};

std::filesystem::path ContentFilePath() {
    return Engine::Folders::Data() / "baked" / "GameData";
}

/// The time that the last save spent in its syncs: from the sync step to the rename, and the folder's after that.
class SyncClock {
public:
    SyncClock() {
        using Engine::Files::WriteStep;
        Engine::Files::SetWriteHook([this](WriteStep step, const std::filesystem::path&) {
            if (step == WriteStep::Sync || step == WriteStep::SyncFolder) {
                syncStart = Clock::now();
            } else if (step == WriteStep::Rename || step == WriteStep::Written) {
                synced += Clock::now() - syncStart;
            }
        });
    }
    ~SyncClock() { Engine::Files::SetWriteHook({}); }
    SyncClock(const SyncClock&) = delete;
    SyncClock& operator=(const SyncClock&) = delete;

    Clock::duration Take() { return std::exchange(synced, {}); }

private:
    Clock::time_point syncStart;
    Clock::duration synced{};
};

/// Locks and unlocks a sword: each call is one operation, run and saved as in play. The figure leaves out the time
/// spent waiting for the disk.
void OperationOnALateGameSave(benchmark::State& state, const char* folder) {
    std::optional<std::filesystem::path> data;
    if (folder) {
        data = std::filesystem::path(folder) / "tessk-bench-save";
        std::filesystem::remove_all(*data);
    }
    Driver driver({.dataDir = data.value_or(""), .seed = 1, .clock = StartStamp, .scene = ""});
    Players::CreateVeteran(LateGame);
    const Guid sword = (*Game::Store().GetEnumerable<CARD_DATA>().begin())->Uuid;
    SyncClock syncs;
    double synced = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Game::Server().LockSword(sword);
        const Clock::duration sync = syncs.Take();
        synced += std::chrono::duration<double>(sync).count();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start - sync).count());
    }
    state.counters["save_KiB"] =
        static_cast<double>(std::filesystem::file_size(driver.DataDir() / "TesskGameData.json")) / 1024;
    state.counters["sync_ms"] = benchmark::Counter(synced * 1000 / static_cast<double>(state.iterations()));
    if (data) {
        std::filesystem::remove_all(*data);
    }
}
BENCHMARK_CAPTURE(OperationOnALateGameSave, on_disk, nullptr)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OperationOnALateGameSave, in_memory, "/dev/shm")->UseManualTime()->Unit(benchmark::kMillisecond);

/// Reading, deciphering, unpacking and indexing the whole file, as the game does once at its start.
void LoadingTheContentFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ContentManager::Load(Engine::Files::ReadFile(ContentFilePath())));
    }
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(ContentFilePath())) / 1024;
}
BENCHMARK(LoadingTheContentFile)->Unit(benchmark::kMillisecond);

/// Takes out --stream FILE before the benchmark library reads the rest.
void WriteStreamIfAsked(int& argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--stream") != 0) {
            continue;
        }
        std::ofstream(argv[i + 1], std::ios::binary) << ContentFile::Unpack(Engine::Files::ReadFile(ContentFilePath()));
        std::copy(argv + i + 2, argv + argc, argv + i);
        argc -= 2;
        return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    WriteStreamIfAsked(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
