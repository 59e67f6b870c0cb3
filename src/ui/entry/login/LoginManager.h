#pragma once

#include "framework/core/Guid.h"
#include "framework/core/Text.h"
#include "ui/toolkit/ConfirmBox.h"

class FadeMask;

/// The root of the "Login" scene. It shows logo, splash and movie, swaps the screens of the road into the game, and
/// pumps the connection meanwhile.
class LoginManager : public ZarnBehaviour {
public:
    /// None outside the "Login" scene.
    static Ref<LoginManager> Current() { return currentInstance; }
    /// Starts the road again.
    static void Restart();
    /// The picture that the first frame shows over the whole screen.
    static std::string LogoFile();

    /// Fades over to another screen of "Prefab/UI/".
    void SwitchPrefabTo(const std::string& Name);
    void ShowConfirm(const std::string& text, ConfirmAction action = {});

    void OnLoginResult(const Zarn::Text& error);
    void OnGetAvatarResult(const std::vector<Guid>& UUIDs, const std::vector<std::string>& Types,
                           const std::vector<std::string>& Datas);
    /// Leaves for the main scene.
    static void LoginGame();

    Ref<Object> panelContent;
    /// The character creation must ask for a name.
    bool _isShowInputPlayerName = false;

private:
    friend Engine::TemplateAccess<LoginManager>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    Sequence Load();
    Sequence ShowLogin();

    static inline Ref<LoginManager> currentInstance;

    Ref<AudioSource> LoginAudio;
    Ref<ConfirmBox> panelConfirm;
    Ref<Animator> SplashPanel;
    Ref<FadeMask> imageFadeMask;
    Ref<Image> LogoImage;
    /// The splash is up, waiting for the platform.
    bool NeedShowLogin = false;
};
