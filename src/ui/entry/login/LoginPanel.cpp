/*
 * Starts the platform login, directly on most platforms and by way of a two-button panel where the
 * platform calls itself "YSDK". Each button records its login method and then starts the same
 * login. The panel is found again by its template name when it is dismissed.
 */
#include "ui/entry/login/LoginPanel.h"

#include "framework/platform/ZarnPlatform.h"
#include "framework/platform/ZarnPlatformApi.h"
#include "ui/entry/login/LoginManager.h"
#include "ui/toolkit/PrefabResource.h"

TEMPLATE_BEHAVIOUR(LoginPanel, Behaviour, WeChatButton, QQButon);

namespace {

constexpr auto TemplateName = "LoginPanle";

void LoginWith(const std::string& method) {
    // The method is stored first, so that it is already set when the login starts.
    ZarnPlatformApi::nativePlatformSetValue("LoginMethod", method);
    ZarnPlatform::defaultInstance().Login();
}

}  // namespace

void LoginPanel::BeginPlatformLogin() {
    if (ZarnPlatformApi::nativePlatformGetValue("PlatformName") != "YSDK") {
        ZarnPlatform::defaultInstance().Login();
        return;
    }
    const Ref<LoginManager> root = LoginManager::Current();
    root->Start(PrefabResource::IELoadResource(TemplateName, root->panelContent));
}

void LoginPanel::Dismiss() {
    // Callers need not know whether a panel was put up: if none is found, nothing happens.
    if (const Ref<Object> panel = LoginManager::Current()->panelContent->Find(TemplateName)) {
        panel->Destroy();
    }
}

void LoginPanel::OnFirstFrame() {
    WeChatButton->onClick.Add(this, &LoginPanel::WeChatButtonClick);
    QQButon->onClick.Add(this, &LoginPanel::QQButtonClick);
}

void LoginPanel::WeChatButtonClick() {
    LoginWith("WX");
}

void LoginPanel::QQButtonClick() {
    LoginWith("QQ");
}
