// Measures the game in play, in a real window: frame times, the longest frames, memory over a long session, and the
// driver's speed. See bench/README.md.

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Scenarios.h"
#include "engine/services/Log.h"

namespace {

/// The same as the game's own settings, so that memory comes and goes as it does in play.
void TuneAllocator() {
    constexpr int Arenas = 2;
    constexpr int SmallestMappedBlock = 256 * 1024;
    mallopt(M_ARENA_MAX, Arenas);
    // Setting the threshold also stops glibc from raising it by itself, so freed blocks of 256 KiB
    // and more keep going straight back to the system.
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so that the limits hold before a scenario starts threads or allocates much.
    TuneAllocator();
    constexpr double HourSeconds = 3600;
    constexpr int HourDrawEvery = 4;
    constexpr double SpeedSeconds = 600;
    constexpr double MainSeconds = 15;
    double seconds = 0;
    int drawEvery = HourDrawEvery;
    CLI::App app("Measures the game in play, in a real window.");
    // Exactly one scenario runs in a process, so its peak memory is not mixed with another's.
    app.require_subcommand(1);
    CLI::App* fight = app.add_subcommand("fight", "Frame times in a fight of five against five");
    std::string frameLog;
    fight->add_option("--frames", frameLog, "Writes each frame's milliseconds and pixels changed and painted here");
    // The callback runs during parsing, once the options are read, so `frameLog` is filled by
    // then, or empty if the option was left out.
    fight->callback([&] { Scenarios::Fight(frameLog); });
    CLI::App* main = app.add_subcommand("main", "Frame times on the main page, left alone");
    double mainSeconds = MainSeconds;
    main->add_option("--seconds", mainSeconds, "Seconds on the main page");
    main->callback([&] { Scenarios::MainPage(mainSeconds); });
    app.add_subcommand("scroll", "Frame times while scrolling sixty swords")->callback(Scenarios::Scroll);
    app.add_subcommand("screens", "The longest frames on opening screens and portraits")->callback(Scenarios::Screens);
    CLI::App* hour = app.add_subcommand("hour", "Memory over an hour of play, run faster than real time");
    hour->add_option("--seconds", seconds, "Game seconds")->default_val(HourSeconds);
    hour->add_option("--draw-every", drawEvery, "Draws every so many frames")->default_val(HourDrawEvery);
    hour->callback([&] { Scenarios::Hour(seconds, drawEvery); });
    CLI::App* speed = app.add_subcommand("speed", "The driver's speed without drawing");
    speed->add_option("--seconds", seconds, "Game seconds on the main page")->default_val(SpeedSeconds);
    speed->callback([&] { Scenarios::DriverSpeed(seconds); });
    try {
        // The scenarios run inside this macro, through their callbacks. It handles the parser's
        // own errors and help itself, and returns from main; what a scenario throws, such as a
        // wait in vain, reaches the catch below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tessk-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // The figures are already printed by now, but a fault logged during play still makes the run
    // fail.
    const auto faults = Engine::Log::TakeFaults();
    for (const auto& fault : faults) {
        std::cerr << "fault: " << fault << '\n';
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
