/*
 * Plays a batch of seeded random games, each in a forked child that writes a journal, and sums up
 * the results in the parent. main reads the options into a Plan, Troop launches and awaits the
 * children, and PlayOneRun is what a child does. A child answers through its exit status and its
 * journal, from which the parent draws its counts, the coverage and the report of a failure.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <deque>
#include <fstream>

#include "engine/core/World.h"
#include "monkey/Monkey.h"

namespace {

constexpr size_t JournalLinesShown = 40;
/// Real time for a whole run, beyond which it is taken to hang.
constexpr unsigned HangSeconds = 60;
constexpr unsigned ActionsPerHangSecond = 2;

/// The number of the action that a journal line notes, or 0. A failed run has taken fewer than it was given.
int ActionNumber(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == line.npos) {
        return 0;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), number);
    // A space must follow the digits: "  12 tap" gives 12, while "12" alone or "12:" gives 0. The
    // end is compared before it is read, as it may lie past the line.
    return error == std::errc() && end != line.data() + line.size() && *end == ' ' ? number : 0;
}

struct Plan {
    uint64_t seed = 0;
    uint64_t runs = 8;
    int actions = 1000;
    size_t jobs = 1;
    std::filesystem::path folder;

    std::filesystem::path FileOf(uint64_t run, const char* extension) const {
        return folder / fmt::format("seed-{}.{}", run, extension);
    }
};

/// In a process of its own, so that a crash leaves its journal behind and no run can affect another.
int PlayOneRun(const Plan& plan, uint64_t seed) {
    // stdout moves first, since stderr then becomes a duplicate of it and both write to the one
    // journal.
    if (!std::freopen(plan.FileOf(seed, "log").c_str(), "w", stdout) || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
        return EXIT_FAILURE;
    }
    // Unbuffered, so that a crash or the alarm loses no line already printed.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // The alarm's signal kills the process, so a hang is reported as a death; 1000 actions get 60
    // + 1000 / 2 = 560 seconds.
    alarm(HangSeconds + plan.actions / ActionsPerHangSecond);
    Playground game(seed);
    fmt::print("seed {}: {}\n", seed, game.Description());
    try {
        Monkey(game, seed).Play(plan.actions);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print("FAILED: {}\n", error.what());
        game.Shot(plan.FileOf(seed, "png"));
        std::ofstream(plan.FileOf(seed, "tree"))
            << fmt::format("{}\n", fmt::join(Survey::Tree(*Engine::World::Root()), "\n"));
        return EXIT_FAILURE;
    }
}

/// Starts the runs, and reads their journals as they end.
class Troop {
public:
    explicit Troop(Plan plan) : plan(std::move(plan)) {}

    bool Run() {
        for (uint64_t seed = plan.seed; seed < plan.seed + plan.runs; ++seed) {
            if (seedsByProcess.size() == plan.jobs) {
                AwaitOne();
            }
            Launch(seed);
        }
        while (!seedsByProcess.empty()) {
            AwaitOne();
        }
        coverage.Print();
        fmt::print("{} of {} runs passed; {} actions were taken\n", passed, plan.runs, actionsTaken);
        return passed == plan.runs;
    }

private:
    void Launch(uint64_t seed) {
        // Text still buffered at the fork would be printed by the child as well.
        std::fflush(stdout);
        const pid_t process = fork();
        if (process < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (process == 0) {
            // The child must end here, or it would go on with the parent's loop. std::exit does
            // not destroy main's locals, so the temporary folder object is left to the parent.
            std::exit(PlayOneRun(plan, seed));
        }
        seedsByProcess[process] = seed;
    }

    void AwaitOne() {
        int status = 0;
        // Takes whichever child ends first, so reports may come out of the order of seeds, and
        // frees its place among the jobs.
        const uint64_t seed = seedsByProcess.extract(wait(&status)).mapped();
        std::deque<std::string> lastLines;
        int lastAction = 0;
        std::ifstream journal(plan.FileOf(seed, "log"));
        for (std::string line; getline(journal, line);) {
            coverage.Read(line);
            lastAction = std::max(lastAction, ActionNumber(line));
            lastLines.push_back(line);
            // A sanitizer's report is shown whole.
            if (lastLines.size() > JournalLinesShown && line.find(" tap ") != line.npos) {
                // Trimming waits for a tap line, so what follows the last tap is kept: 200 lines
                // of report after 40 kept ones show as 240.
                lastLines.erase(lastLines.begin(), lastLines.end() - JournalLinesShown);
            }
        }
        actionsTaken += lastAction;
        // Zero means a normal exit with success; death by a signal is never zero.
        if (status == 0) {
            ++passed;
            return;
        }
        fmt::print("Seed {} {}. Its journal ends:\n{}\nTo replay: tessk-monkey --seed {} --runs 1 --actions {}\n\n",
                   seed, WIFSIGNALED(status) ? fmt::format("died ({})", strsignal(WTERMSIG(status))) : "failed",
                   fmt::join(lastLines, "\n"), seed, plan.actions);
    }

    Plan plan;
    std::map<pid_t, uint64_t> seedsByProcess;
    CoverageReport coverage;
    uint64_t passed = 0;
    uint64_t actionsTaken = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Plan plan;
    CLI::App app("Plays the game at random, and fails on any fault, crash or dead end; see docs/monkey.md.");
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", plan.seed, "Of the first run; the others count up from it");
    app.add_option("--runs", plan.runs, "Every eight cover each kind of save, offline and online");
    app.add_option("--actions", plan.actions, "In each run")->check(CLI::PositiveNumber);
    app.add_option("--jobs", plan.jobs, "Runs at a time")->check(CLI::PositiveNumber);
    app.add_option("--keep", plan.folder,
                   "A folder for the journals, and for a picture and the object tree of each failure");
    CLI11_PARSE(app, argc, argv);
    try {
        // Outlives the Troop, which reads the journals from it unless --keep names a folder.
        const TemporaryFolder temporary;
        plan.folder = plan.folder.empty() ? temporary.path : plan.folder;
        create_directories(plan.folder);
        return Troop(plan).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessk-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
