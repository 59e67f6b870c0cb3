/*
 * Answers the version, account, server-list and gift-code paths with ready texts, and the login
 * and action paths by running code. A login gives the user a new session and opens it on the
 * user's account. An action finds the user by that session, and the account runs the named method
 * and replies with the client calls gathered so far. Accounts are made on first use, whether by a
 * login, a push or a test's own access.
 */
#include "support/game/GameServices.h"

#include <fmt/core.h>

#include <utility>

#include "binding/TesskGameServerApis.h"
#include "engine/services/Files.h"
#include "engine/services/Folders.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Formats.h"
#include "rules/api/TesskGameTypes.h"

/// One player's rules and records, and the calls waiting for the next reply.
class GameServices::Account final : public Zarn::IServerProxy {
public:
    // Each call is an object of its own in the array, so the order holds and a name may repeat.
    void SendData(const std::string& MethodName, const Zarn::Arguments& args) override {
        calls.Append(Zarn::Value::Object()).Append(MethodName, Zarn::Value::Array(args));
    }
    void Log(const std::string&, const std::vector<std::string>&) override {}
    void Consume(uint32_t, const std::string&) override {}
    void AddMoney(uint32_t, const std::string&) override {}

    // Forgets the sequence number, so that a client that counts afresh is not taken for one that
    // repeats itself. Calls already waiting stay and go out with the next reply.
    void Open(std::string newSession) {
        session = std::move(newSession);
        lastSeq.clear();
    }

    /// A call that is posted again is answered again, not run again. An operation's fault reaches the test.
    std::string Run(const Request& request) {
        // If seq 5 has just run, a second post with 5 skips this block and gets the stored "5;..."
        // text again.
        if (request.Field("seq") != lastSeq) {
            context.Invoke(request.Field("method"), Zarn::ParseJson(request.Field("params")).Items());
            context.Sync();
            // Noted only after the operation: one that throws leaves the old number, so posting it
            // again runs it again.
            lastSeq = request.Field("seq");
            lastReply = lastSeq + ";" + Zarn::WriteJson(std::exchange(calls, Zarn::Value::Array()));
        }
        return lastReply;
    }

    Zarn::UserContext context{*this};
    std::string session;

private:
    // Built from `context`, so it must stay declared after it.
    TesskGameServerApis apis{context};
    Zarn::Value calls = Zarn::Value::Array();
    std::string lastSeq;
    std::string lastReply;
};

GameServices::GameServices() {
    TesskGameTypes::GetLiveTypes();  // Makes the record types known to the player contexts.
    On(VersionPath, Reply{R"({"Result":"pass"})"});
    On(AuthPath, Reply{fmt::format(R"({{"Result":"success","Token":"{}"}})", Token)});
    On(ServerListPath, Reply{fmt::format(R"({{"ServerList":[{{"ServerIndex":0,"ServerUrl":"{}","ServerName":"{}",)"
                                         R"("ServerLoad":1,"HasAvatar":false,"AllowCreate":true}}],"LastServer":0}})",
                                         Url(), ServerName)});
    On(CouponPath, [](const Request& request) {
        return Reply{request.Field("giftCode") == GiftCode ? R"({"Result":"True","Msg":"兑换成功"})"
                                                           : R"({"Result":"False","Msg":"礼包码无效"})"};
    });
    On(LoginPath, [this](const Request& request) { return Login(request); });
    On(ActionPath, [this](const Request& request) { return Action(request); });
}

// Stands here because deleting an `Account` needs the complete type, which the header only
// declares.
GameServices::~GameServices() = default;

std::string GameServices::ClientConfig() const {
    return fmt::format(R"({{"Version":"1.0.0","OnlineMode":true,"Url":"{}","CouponUrl":"{}"}})", Url(VersionPath),
                       Url(CouponPath));
}

void GameServices::ServeFrom(const std::filesystem::path& folder) {
    Engine::Files::WriteFile(folder / "ClientConfig.json", ClientConfig());
    Engine::Folders::SetStreaming(folder);
    InstallTransport();
}

std::string GameServices::OfferContent(const std::string& fileBytes) {
    std::string path = "/content/" + Zarn::ContentManager::CreateMD5Hash(fileBytes);
    On(path, Reply{fileBytes});
    On(VersionPath, Reply{fmt::format(R"({{"Result":"pass","ErrorMsg":"{}"}})", Url(path))});
    return path;
}

Zarn::UserContext& GameServices::Player(const std::string& userId) {
    return AccountOf(userId).context;
}

// The user's sessions stay listed. An action with one of them meets a new account, whose session
// is empty, and gets ERROR=40.
void GameServices::Forget(const std::string& userId) {
    accounts.erase(userId);
}

void GameServices::Push(const std::string& name, const Zarn::Arguments& args, const std::string& userId) {
    AccountOf(userId).SendData(name, args);
}

GameServices::Account& GameServices::AccountOf(const std::string& userId) {
    auto& account = accounts[userId];
    if (!account) {
        account = std::make_unique<Account>();
    }
    return *account;
}

LoopbackServer::Reply GameServices::Login(const Request& request) {
    // No entry is ever removed, so the size plus one is always an unused number: session-1, then
    // session-2.
    const std::string session = fmt::format("session-{}", usersBySession.size() + 1);
    usersBySession[session] = request.Field("UserID");
    AccountOf(request.Field("UserID")).Open(session);
    return {"OK;" + session};
}

LoopbackServer::Reply GameServices::Action(const Request& request) {
    const auto user = usersBySession.find(request.Field("session"));
    // 20 is for a session that no login gave out; 40, below, for one that a later login replaced
    // or that was forgotten.
    if (user == usersBySession.end()) {
        return {"ERROR=20"};
    }
    Account& account = AccountOf(user->second);
    return {account.session == user->first ? account.Run(request) : "ERROR=40"};
}
