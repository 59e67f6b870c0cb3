/*
 * Runs the painter from the command line: it loads the library, paints the chosen recipes and
 * writes their pictures below the output folder. An exception while doing so ends the run with a
 * message and exit code 1, and pictures written before it stay in place.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "painter/Library.h"
#include "painter/Picture.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file);
    // Flushing before the test brings out write errors that would otherwise surface only in the
    // destructor, which reports nothing.
    if (!(stream << text).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path art;
    std::filesystem::path output;
    std::vector<std::string> ids;
    CLI::App app("Paints the portraits of Tessk as SVG.");
    app.add_option("art", art, "Folder of pieces and recipes")->required();
    app.add_option("output", output, "Folder to paint into")->required();
    app.add_option("ids", ids, "Paint only these recipes");
    CLI11_PARSE(app, argc, argv);

    try {
        const Painter::Library library(art);
        for (const pugi::xml_node recipe : library.Recipes()) {
            // An empty list of ids selects every recipe.
            if (!ids.empty() && std::ranges::count(ids, std::string(recipe.attribute("id").value())) == 0) {
                continue;
            }
            for (const Painter::Picture& picture : Painter::PaintRecipe(library, recipe)) {
                Write(output / picture.file, picture.svg);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "tessk-painter: " << error.what() << '\n';
        return 1;
    }
}
