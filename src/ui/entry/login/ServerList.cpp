/*
 * Walks the player from the version check through platform login and account authentication to the
 * server list. Each reply handler either sets the next state and starts the next step, or puts up
 * a box that repeats the step or quits. The platform's answer arrives through a listener, and the
 * login data is kept in members so that authentication can be repeated. Meanwhile the frame
 * handler animates the caption of the current state.
 */
#include "ui/entry/login/ServerList.h"

#include "engine/core/Utf8.h"
#include "engine/services/Address.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/entry/login/CheckWenBen.h"
#include "ui/entry/login/LoginManager.h"
#include "ui/entry/login/LoginPanel.h"
#include "ui/entry/login/ServerPanel.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(ServerList, ZarnBehaviour, serverPanel, checkCaption, versionText);

namespace {

constexpr double DotSeconds = 0.2;
constexpr size_t MostDots = 6;
/// For an update that the version check asks for without a word of its own.
constexpr const char* SilentUpdate = "游戏有新版本，请更新后再进入。";

}  // namespace

void ServerList::OnFirstFrame() {
    // The flag is static, so a later instance of this screen does not start analytics again.
    if (!std::exchange(AnalyticsStarted, true)) {
        Analytics::Start(ClientApi::Channel());
    }
    serverPanel->SetActive(false);
    SetState(State::CheckingVersion);
    // Listening begins before the version check, since a pass can lead straight to the platform
    // login.
    ZarnPlatform::defaultInstance().actionLoginResult.AddListener(this, &ServerList::OnLoginResult);
    versionText->text = ClientApi::Version();
    CheckVersion();
}

void ServerList::OnFrame() {
    if (Time::Now() - lastUpdate <= DotSeconds) {
        return;
    }
    lastUpdate = Time::Now();
    // Counts 1 to 6 and starts over: 5 % 6 + 1 is 6, and 6 % 6 + 1 is 1.
    dotCount = dotCount % MostDots + 1;
    // A state without text gets no dots either, which leaves the caption blank.
    checkCaption->text = stateContent + std::string(stateContent.empty() ? 0 : dotCount, '.');
}

void ServerList::SetState(State state) {
    StopAllSequences();
    // Only the text is stored here; `OnFrame` puts it on screen at its next update. The order of
    // `State` must match the order of the texts.
    stateContent = GameText::ServerState.at(static_cast<size_t>(state));
}

void ServerList::CheckVersion() {
    ClientApi::CheckVersion(this, std::bind_front(&ServerList::OnCheckVersion, this));
}

void ServerList::OnCheckVersion(const std::string& result, const std::string& ErrorMsg, const std::string& Url,
                                const std::string& Options) {
    if (result == "update") {
        // The answer is ignored: either button opens the update's address and quits, so an
        // outdated client cannot go on.
        LoginManager::Current()->ShowConfirm(ErrorMsg.empty() ? SilentUpdate : ErrorMsg, [Url](bool) {
            Engine::Address::Open(Url);
            World::Quit();
        });
        return;
    }
    if (result == "error") {
        AskToRetry(ErrorMsg, &ServerList::CheckVersion);
        return;
    }
    if (result != "pass") {
        // The texts come from outside and can be of any length, so they are shortened for the log.
        Log::Debug("ServerList.OnCheckVersion~ Unknown parameters [{0}] [{1}] [{2}] [{3}]",
                   Engine::Utf8::Shorten(result, BoxTextLength), Engine::Utf8::Shorten(ErrorMsg, BoxTextLength),
                   Engine::Utf8::Shorten(Url, BoxTextLength), Engine::Utf8::Shorten(Options, BoxTextLength));
        OfferRetry(&ServerList::CheckVersion);
        return;
    }
    SetState(State::AcquiringUser);
    // Payment options are handed over before the login or the download starts.
    if (!Options.empty()) {
        ZarnPlatform::defaultInstance().ProcessPayment(Options);
    }
    // On a pass, the message is the address of a newer content file.
    if (ErrorMsg.empty()) {
        LoginPanel::BeginPlatformLogin();
    } else {
        Start(Get<CheckWenBen>()->DownloadAsyn(ErrorMsg, checkCaption));
    }
}

void ServerList::OnLoginResult(const std::string& errorMsg, const std::string& type, const std::string& data,
                               const std::string&) {
    if (!errorMsg.empty()) {
        NetErrorBox::Show(errorMsg, LoginManager::Restart, World::Quit, {});
        return;
    }
    // Kept in members because a retry calls `AuthUser` again without a new platform login.
    authType = type;
    authData = data;
    LoginPanel::Dismiss();
    SetState(State::CheckingUser);
    AuthUser();
}

void ServerList::AuthUser() {
    ClientApi::AuthUser(this, authType, authData, std::bind_front(&ServerList::OnAuthUser, this));
}

void ServerList::OnAuthUser(const std::string& result, const std::string& ErrorMsg, const std::string& token) {
    if (result == "error") {
        AskToRetry(ErrorMsg, &ServerList::AuthUser);
        return;
    }
    if (result != "success") {
        Log::Debug("ServerList.OnAuthUser~ Unknown parameters [{0}] [{1}]",
                   Engine::Utf8::Shorten(result, BoxTextLength), Engine::Utf8::Shorten(ErrorMsg, BoxTextLength));
        OfferRetry(&ServerList::AuthUser);
        return;
    }
    // The token serves as the user ID, which `ServerPanel::Login` reads later, so it must be set
    // before the server list is offered.
    ClientApi::SetUserID(token);
    ZarnPlatform::defaultInstance().SetToken(token);
    SetState(State::AcquiringServerList);
    // The callback runs once a list with at least one server has arrived, and clears the caption.
    serverPanel->GetServerList([this] { SetState(State::None); });
}

void ServerList::AskToRetry(const std::string& error, void (ServerList::*step)()) {
    if (error.empty()) {
        OfferRetry(step);  // A refusal that gives no reason says no more than a failed call.
        return;
    }
    // The step comes as a member pointer, so one box serves both the version check and the
    // authentication.
    LoginManager::Current()->ShowConfirm(
        error, WhileAlive([this, step](bool again) { again ? (this->*step)() : World::Quit(); }));
}

void ServerList::OfferRetry(void (ServerList::*step)()) {
    NetErrorBox::Show(GameText::NetworkError, WhileAlive([this, step] { (this->*step)(); }), World::Quit, {});
}
