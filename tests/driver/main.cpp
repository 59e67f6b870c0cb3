/*
 * Reads the options, runs the driver's commands from a script or standard input, and turns the
 * outcome into an exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/Commands.h"
#include "engine/services/Log.h"

namespace {

bool Drive(const Driver::Options& options, const std::string& script) {
    Driver driver(options);
    std::ifstream file(script);
    // Without a script the stream has opened nothing and is not read; standard input takes its
    // place.
    return Commands::Serve(driver, script.empty() ? std::cin : file, std::cout, !script.empty());
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int LargestSide = 8192;
    Driver::Options options;
    // The parser fills a pair of whole numbers, starting from the default size, which is copied
    // back after parsing. "1280x720" gives 1280 and 720, and each must lie between 1 and
    // LargestSide.
    std::pair<int, int> size(options.size.x, options.size.y);
    std::string script;
    CLI::App app("Runs the game without a window, on a virtual clock, by the commands in docs/driver.md.");
    app.add_option("--data-dir", options.dataDir, "The persistent data folder; by default a new temporary one");
    app.add_option("--streaming-dir", options.streamingDir, "The folder of ClientConfig.json");
    app.add_option("--content", options.content, "A file in the place of the built-in GameData");
    app.add_option("--seed", options.seed, "Seeds every generator of the game");
    app.add_option("--clock", options.clock, "The server-time stamp at the start");
    app.add_option("--size", size, "WxH of the screenshots")->delimiter('x')->check(CLI::Range(1, LargestSide));
    app.add_flag("--window", options.window,
                 "Shows each frame in a real window, which takes the taps and typing as a player's events");
    app.add_flag_callback(
        "--no-scene", [&options] { options.scene.clear(); }, "Loads no scene");
    app.add_option("script", script, "The commands; by default standard input")->check(CLI::ExistingFile);
    // Returns from main at once on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    options.size = Engine::Vec2(size.first, size.second);
    try {
        // Drive comes first, so that the faults taken include those logged while its Driver was
        // destroyed. A fault fails the run even if every command succeeded.
        return Drive(options, script) && Engine::Log::TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "tessk-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
