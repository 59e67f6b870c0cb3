/*
 * Reads the command line, runs the packer and prints its findings as errors. The exit code is a
 * failure as soon as there is one finding, so a build step can rely on it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/services/Files.h"
#include "packer/Pack.h"

int main(int argc, char** argv) {
    Packer::Sources sources;
    std::filesystem::path output;
    CLI::App app("Checks the game's tables and packs them into a content file.");
    app.add_option("tables", sources.tables, "The folder of JSON tables")->required();
    app.add_option("--layouts", sources.layouts, "The description of the level layouts")->required();
    auto* assets =
        app.add_option("--assets", sources.assets, "Folders that must hold the pictures that the tables name");
    app.add_flag("--check-templates", sources.checkTemplates, "Also check the level maps and tea-party scenes in them")
        ->needs(assets);
    app.add_option("--output", output, "The content file to write; without it the tables are only checked");
    // Returns from main by itself when the arguments are wrong or help is asked for.
    CLI11_PARSE(app, argc, argv);

    Packer::Findings findings;
    try {
        const std::string file = Packer::Pack(sources, findings);
        // A table with faults never replaces an existing content file.
        if (findings.empty() && !output.empty()) {
            Engine::Files::WriteFile(output, file);
        }
    } catch (const std::exception& error) {
        // An exception joins the findings gathered so far, so those are still printed.
        findings.emplace_back(error.what());
    }
    for (const std::string& finding : findings) {
        fmt::print(stderr, "error: {}\n", finding);
    }
    return findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
