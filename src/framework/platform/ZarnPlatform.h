#pragma once

#include <cstdint>
#include <string>

#include "framework/events/Event.h"
#include "framework/platform/ZarnPlatformApi.h"

/// The answers that the platform can give. An empty error message means success.
class ZarnPlatformDelegate {
public:
    virtual ~ZarnPlatformDelegate() = default;
    virtual void LoginResult(const std::string& errorMessage, const std::string& authType, const std::string& authData,
                             const std::string& authId) = 0;
    virtual void PaymentResult(const std::string& errorMessage) = 0;
};

/// The game's one way to the platform: named values, login and payment, with the answers as events.
class ZarnPlatform final : public ZarnPlatformDelegate {
public:
    /// Its first use starts the platform's initialisation.
    static ZarnPlatform& defaultInstance();
    static void ResetInstance();

    /// Answered by `actionLoginResult` in a later frame.
    void Login();
    void Logout();
    /// Answered by `actionPaymentResult` in a later frame. The goods come separately, from the game server.
    void Pay(const std::string& productId, uint32_t price, int32_t count);
    void ProcessPayment(const std::string& url);
    void PlatformAction(const std::string& action, const std::string& args);

    std::string GetValue(const std::string& name);
    void SetValue(const std::string& name, const std::string& value);
    void SetToken(const std::string& token) { SetValue("UserToken", token); }
    void SetServerId(const std::string& id) { SetValue("ServerId", id); }
    void SetServerName(const std::string& name) { SetValue("ServerName", name); }
    void SetAvatarName(const std::string& name) { SetValue("AvatarName", name); }
    void SetAvatarLevel(const std::string& level) { SetValue("AvatarLevel", level); }
    void SetAvatarBalance(const std::string& balance) { SetValue("AvatarBalance", balance); }

    void LoginResult(const std::string& errorMessage, const std::string& authType, const std::string& authData,
                     const std::string& authId) override;
    void PaymentResult(const std::string& errorMessage) override;

    /// Error message, auth type, auth data, auth id.
    Zarn::Event<std::string, std::string, std::string, std::string> actionLoginResult;
    /// Error message.
    Zarn::Event<std::string> actionPaymentResult;

private:
    ZarnPlatform();
};
