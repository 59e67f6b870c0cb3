/*
 * Puts one object, made on first use, between the game and the native platform calls. Login and
 * payment requests carry the names of a receiver and a method; the answers come in through
 * `LoginResult` and `PaymentResult`, which raise the events that listeners wait for.
 */
#include "framework/platform/ZarnPlatform.h"

#include "engine/services/Folders.h"
#include "engine/services/Log.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/ZarnPlatformBehaviour.h"

using namespace ZarnPlatformApi;

namespace {

std::unique_ptr<ZarnPlatform> instance;

/// The game never reads the file back, so a full disk must not stop the login.
void RememberLogin(const AuthData& data) {
    try {
        WriteAuthData(data);
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("{}", error.what());
    }
}

}  // namespace

ZarnPlatform::ZarnPlatform() {
    nativePlatformInit(Engine::Folders::Streaming() / "Payment.json");
}

ZarnPlatform& ZarnPlatform::defaultInstance() {
    if (!instance) {
        instance.reset(new ZarnPlatform());
    }
    return *instance;
}

// The next `defaultInstance` makes a new object and initializes the platform again; references to
// the old one become invalid.
void ZarnPlatform::ResetInstance() {
    instance.reset();
}

void ZarnPlatform::Login() {
    // The method is named by text, so renaming `LoginResult` means changing this string too; the
    // compiler does not check it.
    nativePlatformLogin(ZarnPlatformBehaviour::defaultInstanceName, "LoginResult");
}

void ZarnPlatform::Logout() {
    nativePlatformLogout();
}

void ZarnPlatform::Pay(const std::string& productId, uint32_t price, int32_t count) {
    nativePlatformPay(ZarnPlatformBehaviour::defaultInstanceName, "PaymentResult", productId, price, count);
}

void ZarnPlatform::ProcessPayment(const std::string& url) {
    nativePlatformProcessPayment(url);
}

void ZarnPlatform::PlatformAction(const std::string& action, const std::string& args) {
    nativePlatformAction(action, args);
}

std::string ZarnPlatform::GetValue(const std::string& name) {
    return nativePlatformGetValue(name);
}

void ZarnPlatform::SetValue(const std::string& name, const std::string& value) {
    nativePlatformSetValue(name, value);
}

void ZarnPlatform::LoginResult(const std::string& errorMessage, const std::string& authType,
                               const std::string& authData, const std::string& authId) {
    if (authType != "token") {
        RememberLogin({.type = authType, .id = authId});
    }
    // Set before the event, so its listeners already find the new id, such as "desktop@local". A
    // failed login keeps the former one.
    if (errorMessage.empty()) {
        ClientApi::SetPlatformUserID(authType + "@" + authId);
    }
    actionLoginResult.Invoke(errorMessage, authType, authData, authId);
}

void ZarnPlatform::PaymentResult(const std::string& errorMessage) {
    // Raised for success and failure alike; an empty text means success.
    actionPaymentResult.Invoke(errorMessage);
}
