#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"

/// The last platform login, as "AuthData.bin" keeps it.
struct AuthData {
    std::string token;
    std::string type;
    std::string id;
};

/// The calls into the platform. Each but the first is an error until `nativePlatformInit` has run, which the first use
/// of `ZarnPlatform::defaultInstance` sees to.
namespace ZarnPlatformApi {

void nativePlatformInit(const std::string& configPath);
void nativePlatformLogin(const std::string& objectName, const std::string& methodName);
void nativePlatformLogout();
void nativePlatformSetValue(const std::string& name, const std::string& value);
std::string nativePlatformGetValue(const std::string& name);
void nativePlatformAction(const std::string& action, const std::string& args);
void nativePlatformProcessPayment(const std::string& paymentUrl);
void nativePlatformPay(const std::string& objectName, const std::string& methodName, const std::string& productId,
                       uint32_t price, int32_t count);

void WriteAuthData(const AuthData& data);
/// An empty record unless the file has its three lines.
AuthData ReadAuthData();

/// Chooses the platform, before it is initialised; none means the `Zarn::DesktopPlatform`.
void SetPlatform(std::unique_ptr<Zarn::IPlatform> platform);
std::vector<Zarn::PlatformMessage> TakeMessages();

}  // namespace ZarnPlatformApi
