#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/ListenerOwner.h"

/// The client configuration, "ClientConfig.json", and the four web calls. A callback comes in a later frame, and never
/// if its owner (which may be null) has gone; offline, the first three calls answer at once.
namespace ClientApi {

struct ServerInfo {
    int32_t ServerIndex = 0;
    std::string ServerUrl;
    std::string ServerName;
    int32_t ServerLoad = 0;
    bool HasAvatar = false;
    bool AllowCreate = false;
};

/// `result` is "pass", "error" or "update".
using CheckVersionCallback = std::function<void(const std::string& result, const std::string& ErrorMsg,
                                                const std::string& Url, const std::string& Options)>;
/// `result` is "success" or "error".
using AuthUserCallback =
    std::function<void(const std::string& result, const std::string& ErrorMsg, const std::string& token)>;
/// No list if the call failed.
using GetServerListCallback =
    std::function<void(const std::optional<std::vector<ServerInfo>>& ServerList, int32_t LastServerIndex)>;
using CouponCallback = std::function<void(const std::string& result, const std::string& Msg)>;

/// Reads the configuration, once. Whatever needs it calls this; a missing or unreadable file is an error.
void GetAppInfo();
/// Back to the state before the configuration was read.
void Reset();

/// Whether the game's server is a remote one.
bool OnlineMode();
const std::string& Version();
const std::string& Channel();
/// The address of the announcement page; empty if there is none.
const std::string& AnnouncementUrl();

/// The user id that is sent with the game login.
const std::string& UserID();
void SetUserID(std::string id);
/// The auth type and auth id of the platform login, joined by "@".
const std::string& PlatformUserID();
void SetPlatformUserID(std::string id);
/// The account service's address, as the version check fixed it.
const std::string& GetEnterUrl();

void CheckVersion(const Zarn::ListenerOwner* owner, CheckVersionCallback callback);
void AuthUser(const Zarn::ListenerOwner* owner, const std::string& authType, const std::string& authData,
              AuthUserCallback callback);
void GetServerList(const Zarn::ListenerOwner* owner, GetServerListCallback callback);
/// Redeems a gift code, online or not. With no "CouponUrl" configured it fails as if there were no network.
void Coupon(const Zarn::ListenerOwner* owner, const std::string& giftCode, CouponCallback callback);

}  // namespace ClientApi
