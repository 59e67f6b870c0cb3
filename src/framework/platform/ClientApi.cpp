/*
 * Reads the client configuration and makes the web calls for the version check, the account login,
 * the server list and gift codes. The calls share one `State`: a passed `CheckVersion` sets the
 * address that `AuthUser` and `GetServerList` build on, and `AuthUser` stores the token that
 * `GetServerList` sends, so online they have to run in that order. A failed request or an
 * unreadable reply is turned into an ordinary reply value, so a callback gets one shape of answer
 * in either case. Offline, these three answer from local values without any request.
 */
#include "framework/platform/ClientApi.h"

#include <boost/describe/class.hpp>

#include "engine/core/Utf8.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "engine/services/Log.h"
#include "framework/core/Codec.h"
#include "framework/platform/ZarnPlatform.h"
#include "framework/platform/ZarnPlatformBehaviour.h"

namespace ClientApi {

// Boost.Describe shows only the members listed here, so a field added to the struct has to be
// added to this list as well.
BOOST_DESCRIBE_STRUCT(ServerInfo, (), (ServerIndex, ServerUrl, ServerName, ServerLoad, HasAvatar, AllowCreate))

namespace {

using Zarn::Text;
using ZarnPlatformBehaviour::ExecuteWebRequest;

constexpr const char* NetworkFailure = "网络错误";
// The login road offers to try again; the gift code is simply entered again.
constexpr const char* UnreadableVersionReply = "无法读取服务器的回复，是否重试？";
constexpr const char* UnreadableCouponReply = "无法读取服务器的回复，请稍后再试。";
constexpr const char* UnreadableAuthReply = "无法解析从服务器返回的数据";
/// The gift-code service's result words, and what the player is told when it sends no message with them.
constexpr const char* CouponTaken = "True";
constexpr const char* CouponRefused = "False";
constexpr const char* SilentCouponTaken = "兑换成功";
constexpr const char* SilentCouponRefused = "兑换失败";
constexpr const char* OfflineUrl = "nonourl";
// The result word comes from outside, so only a short piece of an unknown one goes into the log.
constexpr size_t LoggedResultLength = 40;

struct ClientConfigData {
    std::string Version = "0.0.0";
    std::string Channel = "CHANNEL_NONE";
    std::string Media = "MEDIA_NONE";  ///< The advertising source.
    bool OnlineMode = false;
    std::string Url = "ENTER_URL";  ///< The version check's address.
    std::string CouponUrl;          ///< The gift-code service, whose path is "/gift/doReceive.do".
    std::string AnnouncementUrl;
};
BOOST_DESCRIBE_STRUCT(ClientConfigData, (), (Version, Channel, Media, OnlineMode, Url, CouponUrl, AnnouncementUrl))

struct CheckVersionData {
    std::string Result;
    std::string ErrorMsg;
    std::string Url;
    std::string Options;
};
BOOST_DESCRIBE_STRUCT(CheckVersionData, (), (Result, ErrorMsg, Url, Options))

struct AuthUserData {
    std::string Result;
    std::string ErrorMsg;
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(AuthUserData, (), (Result, ErrorMsg, Token))

struct GetServerListData {
    // An empty list and no list differ: the first is a reply without servers, the second a failed
    // call.
    std::optional<std::vector<ServerInfo>> ServerList = std::vector<ServerInfo>();
    int32_t LastServer = -1;
};
BOOST_DESCRIBE_STRUCT(GetServerListData, (), (ServerList, LastServer))

struct CouponData {
    std::string Result;
    std::string Msg;
};
BOOST_DESCRIBE_STRUCT(CouponData, (), (Result, Msg))

struct State {
    // Empty until `GetAppInfo` has succeeded; this is what makes the file be read only once.
    std::optional<ClientConfigData> config;
    std::string _UserID = "UNKNOWN_USER";
    std::string _PlatformUserID = "UNKNOWN_PLATFORM_USER_ID";
    std::string enterUrl;
    std::string userToken;
};
State state;

// The dereference is valid because `GetAppInfo` either leaves a configuration in place or throws.
const ClientConfigData& Config() {
    GetAppInfo();
    return *state.config;
}

void FillIfEmpty(std::string& setting, const std::string& builtIn) {
    if (setting.empty()) {
        setting = builtIn;
    }
}

/// The fields that name the client, followed by those of the call.
Engine::HttpForm ClientForm(const Engine::HttpForm& fields = {}) {
    Engine::HttpForm form{{"Version", Config().Version}, {"Channel", Config().Channel}, {"Media", Config().Media}};
    form.insert(form.end(), fields.begin(), fields.end());
    return form;
}

/// Why a reply cannot be read, for the log only: the reader's words, never the body, which may hold a token.
void LogUnreadable(const char* call, const std::exception& failure) {
    Engine::Log::Warning("The reply to the {} cannot be read: {}", call, failure.what());
}

/// The reply, or one with that result that says why there is none.
template <class Reply>
Reply ReadReply(const Text& error, const std::string& body, const char* failedResult, const char* unreadable,
                const char* call) {
    if (error) {
        // Filled by position, so a `Reply` must begin with its result word and its message, in
        // that order. Fields after these keep their defaults.
        return {failedResult, NetworkFailure};
    }
    try {
        return Zarn::FromJson<Reply>(body);
    } catch (const Zarn::Error& failure) {
        LogUnreadable(call, failure);
        return {failedResult, unreadable};
    }
}

/// A gift-code reply without one of the two result words is as unreadable as one that is no JSON.
CouponData ReadCouponReply(const Text& error, const std::string& body) {
    CouponData reply = ReadReply<CouponData>(error, body, CouponRefused, UnreadableCouponReply, "gift code");
    // A reply made up by `ReadReply` after a failure has the result "False", so it passes this
    // check and keeps its own message.
    if (reply.Result != CouponTaken && reply.Result != CouponRefused) {
        Engine::Log::Warning("The gift-code service answered the unknown result \"{}\"",
                             Engine::Utf8::Shorten(reply.Result, LoggedResultLength));
        return {CouponRefused, UnreadableCouponReply};
    }
    // A bare "True" becomes "兑换成功" and a bare "False" becomes "兑换失败", so the player has something
    // to read either way.
    if (reply.Msg.empty()) {
        reply.Msg = reply.Result == CouponTaken ? SilentCouponTaken : SilentCouponRefused;
    }
    return reply;
}

// Works as `ReadReply` does, but also logs the size of a body that cannot be read.
AuthUserData ReadAuthReply(const Text& error, const std::string& body) {
    if (error) {
        return {"error", NetworkFailure};
    }
    try {
        return Zarn::FromJson<AuthUserData>(body);
    } catch (const Zarn::Error& failure) {
        LogUnreadable("account authentication", failure);
        // The body may hold the token.
        Engine::Log::Debug("Auth User return : {} bytes", body.size());
        return {"error", UnreadableAuthReply};
    }
}

GetServerListData ReadServerListReply(const std::string& body) {
    try {
        return Zarn::FromJson<GetServerListData>(body);
    } catch (const Zarn::Error& failure) {
        LogUnreadable("server list", failure);
        return {std::nullopt, 0};
    }
}

}  // namespace

void GetAppInfo() {
    if (state.config) {
        return;
    }
    const std::filesystem::path file = Engine::Folders::Streaming() / "ClientConfig.json";
    // What cannot be read names the file itself.
    const std::string bytes = Engine::Files::ReadFile(file);
    ClientConfigData config;
    try {
        config = Zarn::FromJson<ClientConfigData>(bytes);
    } catch (const std::exception& error) {
        // `FromJson` sees only the bytes, so the name of the file is added to the message here.
        throw Zarn::Error("{} is not a client configuration: {}", file.string(), error.what());
    }
    // Supplies the fallbacks for settings that are empty in the file. The version falls back to
    // `TESSK_VERSION` instead of the struct's "0.0.0", and `CouponUrl` and `AnnouncementUrl` have
    // no fallback and may stay empty.
    const ClientConfigData builtIn;
    FillIfEmpty(config.Version, TESSK_VERSION);
    FillIfEmpty(config.Channel, builtIn.Channel);
    FillIfEmpty(config.Media, builtIn.Media);
    FillIfEmpty(config.Url, builtIn.Url);
    // Stored last, when it is complete: after a failure there is still no configuration, and the
    // next call reads the file again.
    state.config = std::move(config);
}

// Destroys the configuration, so references got earlier from `Version`, `Channel` or
// `AnnouncementUrl` must not be used afterwards. The login token and the service address go too,
// so the calls have to start again from `CheckVersion`.
void Reset() {
    state = State();
}

// Like the other getters that go through `Config`, this may be the call that reads the file, and
// then it throws if the file is bad.
bool OnlineMode() {
    return Config().OnlineMode;
}

const std::string& Version() {
    return Config().Version;
}

const std::string& Channel() {
    return Config().Channel;
}

const std::string& AnnouncementUrl() {
    return Config().AnnouncementUrl;
}

const std::string& UserID() {
    return state._UserID;
}

void SetUserID(std::string id) {
    state._UserID = std::move(id);
}

const std::string& PlatformUserID() {
    return state._PlatformUserID;
}

void SetPlatformUserID(std::string id) {
    state._PlatformUserID = std::move(id);
}

// Empty until an online version check has passed.
const std::string& GetEnterUrl() {
    return state.enterUrl;
}

void CheckVersion(const Zarn::ListenerOwner* owner, CheckVersionCallback callback) {
    if (!OnlineMode()) {
        // The callback runs before `CheckVersion` returns, so the caller must have its own state
        // ready before the call.
        callback("pass", "", OfflineUrl, "");
        return;
    }
    // The callback is captured by copy, because the reply comes after this function has returned
    // and its parameters are gone.
    ExecuteWebRequest(owner, Config().Url, ClientForm(), [callback](const Text& error, const std::string& body) {
        const CheckVersionData reply =
            ReadReply<CheckVersionData>(error, body, "error", UnreadableVersionReply, "version check");
        if (reply.Result == "pass") {
            state.enterUrl = reply.Url;
            // Without an address in the reply, the account service is taken to lie beside the
            // version check: "/a/b/check" gives "/a/b". If there is no slash, `rfind` returns
            // `npos` and the whole text is kept, so "ENTER_URL" stays as it is.
            FillIfEmpty(state.enterUrl, Config().Url.substr(0, Config().Url.rfind('/')));
        }
        // The address is passed on as the server sent it, possibly empty; the one worked out above
        // is had from `GetEnterUrl`.
        callback(reply.Result, reply.ErrorMsg, reply.Url, reply.Options);
    });
}

void AuthUser(const Zarn::ListenerOwner* owner, const std::string& authType, const std::string& authData,
              AuthUserCallback callback) {
    if (!OnlineMode()) {
        state.userToken = authData;
        callback("success", "", OfflineUrl);
        return;
    }
    const Engine::HttpForm form = ClientForm({{"AuthType", authType}, {"AuthData", authData}});
    ExecuteWebRequest(owner, state.enterUrl + "/AuthUser", form,
                      [callback](const Text& error, const std::string& body) {
                          const AuthUserData reply = ReadAuthReply(error, body);
                          // Any other result leaves the former token in place.
                          if (reply.Result == "success") {
                              state.userToken = reply.Token;
                          }
                          callback(reply.Result, reply.ErrorMsg, reply.Token);
                      });
}

void GetServerList(const Zarn::ListenerOwner* owner, GetServerListCallback callback) {
    if (!OnlineMode()) {
        // The fields not named keep their defaults, so the only server has index 0, which is also
        // reported as the last one used.
        const ServerInfo local{
            .ServerUrl = "nonoserverurl", .ServerName = "LocalServer", .ServerLoad = 1, .AllowCreate = true};
        callback(std::vector{local}, local.ServerIndex);
        return;
    }
    const Engine::HttpForm form = ClientForm({{"Token", state.userToken}});
    ExecuteWebRequest(
        owner, state.enterUrl + "/GetServerList", form, [callback](const Text& error, const std::string& body) {
            // A failed request and an unreadable reply give the same answer, no list and index 0,
            // so the callback cannot tell them apart; the log can, since only the second is noted
            // here.
            const GetServerListData reply = error ? GetServerListData{std::nullopt, 0} : ReadServerListReply(body);
            callback(reply.ServerList, reply.LastServer);
        });
}

void Coupon(const Zarn::ListenerOwner* owner, const std::string& giftCode, CouponCallback callback) {
    ZarnPlatform& platform = ZarnPlatform::defaultInstance();
    // The service gets these three fields and none of `ClientForm`. The role name and the server
    // id are read from the platform's named values at the time of the call, so they must be there
    // before a code is sent.
    const Engine::HttpForm form{{"giftCode", giftCode},
                                {"roleName", platform.GetValue("AvatarName")},
                                {"serverId", platform.GetValue("ServerId")}};
    ExecuteWebRequest(owner, Config().CouponUrl, form, [callback](const Text& error, const std::string& body) {
        const CouponData reply = ReadCouponReply(error, body);
        callback(reply.Result, reply.Msg);
    });
}

}  // namespace ClientApi
