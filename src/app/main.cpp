#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <future>
#include <iostream>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/StartupError.h"
#include "engine/desktop/Allocator.h"
#include "engine/desktop/CurlTransport.h"
#include "engine/desktop/Typeface.h"
#include "engine/desktop/WindowBackend.h"
#include "engine/services/Folders.h"
#include "framework/platform/ClientApi.h"
#include "rules/content/ContentManager.h"
#include "ui/entry/login/LoginManager.h"

namespace {

using namespace Engine;

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path streamingDir;
    bool fullscreen = false;
};

/// What the player reads when the start fails at each step, above the detail.
namespace Said {
constexpr const char* Typeface = "电脑里没有中文字体，游戏的文字无法显示。";
constexpr const char* Folder = "无法使用存档文件夹，游戏没能启动。";
constexpr const char* Configuration = "无法读取客户端配置，游戏没能启动。";
constexpr const char* Window = "无法打开游戏窗口。";
constexpr const char* Content = "游戏数据缺失或已损坏，游戏没能启动。";
constexpr const char* Unexpected = "游戏出了意外的错误，只能关闭。";
}  // namespace Said

/// Without a font that has Chinese characters, every text would be drawn as empty boxes.
void RequireChineseFont() {
    if (!Desktop::FontsCover(Game::Title)) {
        throw StartupError(Said::Typeface,
                           fmt::format("no font here has Chinese characters, so every text would show as empty "
                                       "boxes. Install the game's typeface, {}:\nsudo apt-get install {}",
                                       Desktop::Typeface, Desktop::TypefacePackage));
    }
}

void Play(const Options& options) {
    RequireChineseFont();
    const auto folder = StartupError::During(Said::Folder, [&] {
        return std::filesystem::absolute(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    });
    const DataFolder held = StartupError::During(Said::Folder, [&] { return DataFolder(folder); });
    Folders::SetPersistent(folder);
    Folders::SetStreaming(options.streamingDir);
    // Without it the login road cannot even begin.
    StartupError::During(Said::Configuration, [] { ClientApi::GetAppInfo(); });
    Http::SetTransport(Desktop::MakeCurlTransport());

    // The content is read, and the first screen's logo painted, while the window opens, which takes longer.
    const std::string logo = LoginManager::LogoFile();
    auto content = std::async(std::launch::async, [] { ContentManager::Instance(); });
    auto backend = StartupError::During(Said::Window, [&] {
        return std::make_unique<Desktop::WindowBackend>(
            Desktop::Window::Options{.title = Game::Title,
                                     .icon = Folders::Data() / "assets" / "tessk.svg",
                                     .fit = true,
                                     .fullscreen = options.fullscreen,
                                     .firstPicture = logo});
    });
    Desktop::WindowBackend& desktop = *backend;
    Backend::Install(std::move(backend));
    StartupError::During(Said::Content, [&] { content.get(); });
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

/// The detail as standard error gets it.
std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// The first letter of the detail in capitals, as the box shows it.
std::string Capitalised(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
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

    Desktop::TuneAllocator();
    std::string sentence;
    std::string detail;
    try {
        Play(options);
    } catch (const StartupError& problem) {
        sentence = problem.Sentence();
        detail = problem.what();
    } catch (const std::exception& problem) {
        sentence = Said::Unexpected;
        detail = problem.what();
    }
    Backend::Install({});
    if (sentence.empty()) {
        return EXIT_SUCCESS;
    }
    // A command to copy has a line of its own in the box.
    std::cerr << "tessk: " << OneLine(detail) << '\n';
    // Started from the desktop's menu, the player would see nothing of standard error.
    Desktop::Window::Alert(Game::Title, sentence, Capitalised(detail));
    return EXIT_FAILURE;
}
