#pragma once

#include "ui/toolkit/ZarnBehaviour.h"

/// The choice between two kinds of account, on the one platform that has both.
class LoginPanel : public Behaviour {
public:
    /// Logs in with the platform, by way of this panel where there is a choice.
    static void BeginPlatformLogin();
    /// Takes the panel away, if it is up.
    static void Dismiss();

private:
    friend Engine::TemplateAccess<LoginPanel>;

    void OnFirstFrame() override;
    void WeChatButtonClick();
    void QQButtonClick();

    Ref<Button> WeChatButton;
    Ref<Button> QQButon;
};
