/*
 * Runs the login scene from the logo to the main scene. Load shows logo and splash, then raises
 * NeedShowLogin; OnFrame waits for the platform and starts ShowLogin, which may play the movie
 * before opening the server list. Later screens are swapped through SwitchPrefabTo. The login and
 * avatar results decide between an error box, character creation and the game itself, which
 * LoginGame enters by way of the loading screen.
 */
#include "ui/entry/login/LoginManager.h"

#include "engine/services/Folders.h"
#include "engine/widgets/Movie.h"
#include "framework/client/HTTPClientImplement.h"
#include "framework/platform/ZarnPlatform.h"
#include "ui/entry/LoadPanel.h"
#include "ui/entry/NetErrorBox.h"
#include "ui/toolkit/FadeMask.h"
#include "ui/toolkit/Screen.h"

TEMPLATE_BEHAVIOUR(LoginManager, ZarnBehaviour, panelContent, LoginAudio, panelConfirm, SplashPanel, imageFadeMask,
                   LogoImage);

namespace {

constexpr float LogoSeconds = 1.5f;
constexpr float SplashSeconds = 2.5f;

/// A file beside the client configuration takes the place of the game's own.
std::filesystem::path StreamingFile(const std::string& name) {
    const std::filesystem::path file = Engine::Folders::Streaming() / name;
    // When neither place has the file, the streaming path is returned all the same, so the result
    // may name a file that does not exist.
    return is_regular_file(file) ? file : Assets::Find(name, {""}).value_or(file);
}

}  // namespace

void LoginManager::Restart() {
    Scenes::Load("Login");
}

void LoginManager::OnCreated() {
    // Other screens reach this object through Current, so a second one must not silently take its
    // place.
    if (currentInstance) {
        throw std::logic_error("LoginManager already existed");
    }
    currentInstance = this;
    NetErrorBox::ListenForSaveErrors(this);
    // Only a missing key is set. An existing "false" from an earlier viewing stays, and the movie
    // is skipped.
    if (!Preferences::HasKey(PrefKeys::PlayStartMp4)) {
        Preferences::SetString(PrefKeys::PlayStartMp4, "true");
    }
    Start(Load());
}

void LoginManager::OnFirstFrame() {
    Preferences::SetInt(PrefKeys::DuiZhangHp, PrefKeys::NoWound);
    Preferences::SetString(PrefKeys::DuiZhangCodeName, "");
    Sound::WriteDefaults();
}

void LoginManager::OnFrame() {
    if (NeedShowLogin && ZarnPlatform::defaultInstance().GetValue("Inited") == "true") {
        // Cleared first, as OnFrame runs every frame and would otherwise start ShowLogin again and
        // again.
        NeedShowLogin = false;
        Start(ShowLogin());
    }
    Game::Connection().ProcessMessage();
    NetErrorBox::TellOfUnsavedPreferences();
}

Sequence LoginManager::Load() {
    LogoImage->sprite = Sprite::FromFile(StreamingFile("loginbg.jpg"));
    LogoImage->SetActive(true);
    co_await Seconds(LogoSeconds);
    LogoImage->SetActive(false);
    SplashPanel->SetActive(true);
    SplashPanel->Play("Splash");
    NeedShowLogin = true;
}

Sequence LoginManager::ShowLogin() {
    co_await Seconds(SplashSeconds);
    SplashPanel->SetActive(false);
    if (Preferences::GetString(PrefKeys::PlayStartMp4) == "true") {
        // Music that is switched off gives volume 0, so the movie still plays, but silently.
        const float volume = Sound::IsOn(Sound::Kind::Music) ? Sound::Volume(Sound::Kind::Music) : 0;
        const auto movie = Engine::Movie::Play(StreamingFile("brelkin.mp4"), volume);
        while (!movie->done) {
            co_await NextFrame();
        }
        // A movie that did not succeed leaves the key at "true", so it is tried again at the next
        // login.
        if (movie->succeeded) {
            Preferences::SetString(PrefKeys::PlayStartMp4, "false");
        }
    }
    Sound::PlayMusic(LoginAudio);
    SwitchPrefabTo("ServerList");
}

void LoginManager::SwitchPrefabTo(const std::string& Name) {
    // The old screen is hidden and emptied before the new one loads into the same parent, which
    // stays hidden until the fade calls back.
    panelContent->SetActive(false);
    panelContent->DestroyChildren();
    Start(PrefabResource::IELoadResource(Name, panelContent));
    imageFadeMask->Fade([this] {
        At("Backdrop")->SetActive(true);
        panelContent->SetActive(true);
    });
}

void LoginManager::ShowConfirm(const std::string& text, ConfirmAction action) {
    panelConfirm->Show(text, std::move(action));
}

void LoginManager::OnLoginResult(const Zarn::Text& error) {
    if (!error) {
        Game::Server().GetAvatar();
        return;
    }
    // A login that had no answer says so in words, not in the protocol's replacement characters.
    const bool unanswered = *error == Zarn::HTTPClientImplement::TransportFailure;
    // Retry reloads the whole scene, so logo and splash run again; cancel quits, and no ok button
    // is offered.
    NetErrorBox::Show(unanswered ? GameText::NetworkError : *error, Restart, World::Quit, {});
    Log::Debug("{}", *error);
}

void LoginManager::OnGetAvatarResult(const std::vector<Guid>& UUIDs, const std::vector<std::string>&,
                                     const std::vector<std::string>&) {
    // Two or more ids enter the game directly. None opens character creation with the name prompt,
    // and exactly one opens it at the swords.
    if (UUIDs.size() > 1) {
        LoginGame();
        return;
    }
    // Set before the switch, because CreatPlayerPanel reads it on its first frame.
    _isShowInputPlayerName = UUIDs.empty();
    SwitchPrefabTo("CreatPlayerPanel");
}

void LoginManager::LoginGame() {
    const auto player = Game::Player();
    ZarnPlatform& platform = ZarnPlatform::defaultInstance();
    // The platform receives the player's details before the action that announces the login, and a
    // player without a name is passed as an empty one.
    platform.SetAvatarName(player->Name.value_or(""));
    platform.SetAvatarLevel(std::to_string(player->Level));
    platform.SetAvatarBalance(std::to_string(player->Money));
    platform.PlatformAction("ServerLogined", "");
    LoadPanel::LeaveFor("Main");
}
