#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <future>
#include <iostream>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "engine/desktop/CurlTransport.h"
#include "engine/desktop/WindowBackend.h"
#include "engine/services/Folders.h"
#include "framework/platform/ClientApi.h"
#include "rules/content/ContentManager.h"

namespace {

using namespace Engine;

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path streamingDir;
    bool fullscreen = false;
};

/// Pictures come and go on several threads; this makes their memory go back to the system when they do.
void TuneAllocator() {
    constexpr int Arenas = 2;
    constexpr int SmallestMappedBlock = 256 * 1024;
    mallopt(M_ARENA_MAX, Arenas);
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
}

void Play(const Options& options) {
    const auto folder = std::filesystem::absolute(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    const DataFolder held(folder);
    Folders::SetPersistent(folder);
    Folders::SetStreaming(options.streamingDir);
    ClientApi::GetAppInfo();  // Without it the login road cannot even begin.
    Http::SetTransport(Desktop::MakeCurlTransport());

    // The content is read while the window opens, which takes longer.
    auto content = std::async(std::launch::async, [] { ContentManager::Instance(); });
    auto backend = std::make_unique<Desktop::WindowBackend>(
        Desktop::Window::Options{.title = Game::Title,
                                 .icon = Folders::Data() / "assets" / "tessk.svg",
                                 .fit = true,
                                 .fullscreen = options.fullscreen});
    Desktop::WindowBackend& desktop = *backend;
    Backend::Install(std::move(backend));
    content.get();
    Game::Start(Game::FirstScene);
    desktop.Run([] { Game::Step(); });
    Game::Stop();
}

/// The help's word on the folder that the game would save in without --data-dir.
std::string DefaultDataFolder() {
    try {
        return "by default " + DataFolder::Default().string();
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Tessk (匣中鸣), a card role-playing game about sword spirits.");
    app.set_version_flag("--version", "tessk " TESSK_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen; F11 switches");
    app.add_option("--data-dir", options.dataDir, "Where the game is saved; " + DefaultDataFolder())->type_name("DIR");
    app.add_option("--streaming-dir", options.streamingDir, "The folder of ClientConfig.json")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    TuneAllocator();
    std::string problem;
    try {
        Play(options);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    Backend::Install({});
    if (problem.empty()) {
        return EXIT_SUCCESS;
    }
    std::cerr << "tessk: " << problem << '\n';
    // Started from the desktop's menu, the player would see nothing of standard error.
    problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
    Desktop::Window::Alert(Game::Title, problem + '.');
    return EXIT_FAILURE;
}
