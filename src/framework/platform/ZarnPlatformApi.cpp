/*
 * Holds the one platform object behind a set of free functions and passes their calls on to it. A
 * platform is chosen by SetPlatform or, failing that, by nativePlatformInit, and the forwarding
 * functions go through a helper that logs the call and refuses it before initialisation. Answers
 * are not returned by login or pay; they wait in the platform until TakeMessages collects them.
 * The last login is kept separately in a small text file that needs no platform.
 */
#include "framework/platform/ZarnPlatformApi.h"

#include <sstream>

#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/Log.h"
#include "framework/core/Error.h"

namespace ZarnPlatformApi {
namespace {

std::unique_ptr<Zarn::IPlatform> current;
// Kept apart from the pointer, because a platform set by SetPlatform exists before its Init has
// run.
bool initialised = false;

Zarn::IPlatform& Call(const char* method) {
    Engine::Log::Debug("call Java com.QuorvaneGames.AndroidPlatform.AndroidPlatformAPI.{}", method);
    if (!initialised) {
        throw Zarn::Error("the platform's {} was called before its Init", method);
    }
    return *current;
}

std::filesystem::path AuthDataFile() {
    return Engine::Folders::Persistent() / "AuthData.bin";
}

}  // namespace

void nativePlatformInit(const std::string& configPath) {
    if (!current) {
        current = std::make_unique<Zarn::DesktopPlatform>();
    }
    // Must come before the next line, since Call throws while the flag is false.
    initialised = true;
    Call("Init").Init(configPath);
}

void nativePlatformLogin(const std::string& objectName, const std::string& methodName) {
    Call("Login").Login(objectName, methodName);
}

void nativePlatformLogout() {
    Call("Logout").Logout();
}

void nativePlatformSetValue(const std::string& name, const std::string& value) {
    Call("SetValue").SetValue(name, value);
}

std::string nativePlatformGetValue(const std::string& name) {
    return Call("GetValue").GetValue(name);
}

void nativePlatformAction(const std::string& action, const std::string& args) {
    Call("Action").Action(action, args);
}

void nativePlatformProcessPayment(const std::string& paymentUrl) {
    Call("ProcessPayment").ProcessPayment(paymentUrl);
}

void nativePlatformPay(const std::string& objectName, const std::string& methodName, const std::string& productId,
                       uint32_t price, int32_t count) {
    // The platform takes a signed price, so values up to 2147483647 arrive unchanged.
    Call("Pay").Pay(objectName, methodName, productId, static_cast<int32_t>(price), count);
}

// One field per line, so no field may contain a line break. The last newline matters too: with an
// empty id it still leaves a third line for ReadAuthData to find.
void WriteAuthData(const AuthData& data) {
    Engine::Files::WriteFile(AuthDataFile(), fmt::format("{}\n{}\n{}\n", data.token, data.type, data.id));
}

AuthData ReadAuthData() {
    if (!exists(AuthDataFile())) {
        return {};
    }
    std::istringstream lines(Engine::Files::ReadFile(AuthDataFile()));
    AuthData data;
    // Stops at the first missing line. A file with just a token and a type gives an empty record,
    // not a half-filled one.
    const bool complete = getline(lines, data.token) && getline(lines, data.type) && getline(lines, data.id);
    return complete ? data : AuthData();
}

void SetPlatform(std::unique_ptr<Zarn::IPlatform> platform) {
    current = std::move(platform);
    // The new platform has not been initialised, so calls are refused until nativePlatformInit
    // runs again.
    initialised = false;
}

std::vector<Zarn::PlatformMessage> TakeMessages() {
    // Gives an empty list before initialisation where the other calls throw, so polling may start
    // early.
    return initialised ? current->TakeMessages() : std::vector<Zarn::PlatformMessage>();
}

}  // namespace ZarnPlatformApi
