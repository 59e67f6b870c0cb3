#include "ui/entry/login/CheckWenBen.h"

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "ui/entry/login/LoginManager.h"
#include "ui/entry/login/LoginPanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(CheckWenBen, Behaviour);

namespace {

constexpr size_t DigestLength = 32;

/// The content file may take longer than a web call, as long as it keeps coming at a useful pace.
constexpr Engine::HttpLimits DownloadLimits{
    .deadline = std::chrono::minutes(5), .slowestRate = 8 << 10, .window = std::chrono::seconds(15)};

/// Nothing else may name a file in the player's folder.
bool IsDigest(std::string_view name) {
    return name.size() == DigestLength && name.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool HasDigest(std::string_view bytes, std::string_view digest) {
    return std::ranges::equal(ContentManager::CreateMD5Hash(bytes), digest,
                              [](char upper, char given) { return upper == std::toupper(given); });
}

/// With `bytes`, stores them under that name first, and keeps them only if they are taken. False when the file cannot
/// be written or loaded, or lacks what the game needs: the content in use stays.
bool TakeIntoUse(const std::string& name, std::optional<std::string_view> bytes) {
    const std::filesystem::path file = Engine::Folders::Persistent() / name;
    try {
        if (bytes) {
            Engine::Files::WriteFile(file, *bytes);
        }
        ContentManager::ChangeContentManager(name);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("content file {}: {}", name, error.what());
        if (bytes) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        return false;
    }
}

}  // namespace

Sequence CheckWenBen::DownloadAsyn(std::string url, Ref<Text> Prog) {
    ProgText = Prog;
    const std::string name = url.substr(url.rfind('/') + 1);
    if (!IsDigest(name)) {
        AskToRetry(url);
        co_return;
    }
    if (!exists(Engine::Folders::Persistent() / name) || !TakeIntoUse(name, std::nullopt)) {
        request = Engine::Http::Get(url, DownloadLimits);
        while (!request->done) {
            co_await NextFrame();
        }
        const auto reply = std::move(request);
        ProgText->text.clear();
        if (!reply->error.empty() || !HasDigest(reply->body, name) || !TakeIntoUse(name, reply->body)) {
            AskToRetry(url);
            co_return;
        }
    }
    LoginPanel::BeginPlatformLogin();
}

void CheckWenBen::OnFrame() {
    if (request && !request->done) {
        ProgText->text = fmt::format("游戏数据更新中...：{0}/{1}", fmt::format("{:.2f}", request->progress * 100), 100);
    }
}

void CheckWenBen::AskToRetry(const std::string& url) {
    // The game cannot go on without the content that the server asks for: the other answer quits.
    LoginManager::Current()->ShowConfirm(GameText::ShuJuError, WhileAlive([this, url](bool again) {
                                             if (again) {
                                                 Start(DownloadAsyn(url, ProgText));
                                             } else {
                                                 World::Quit();
                                             }
                                         }));
}
