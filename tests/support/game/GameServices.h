#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/livedata/UserContext.h"
#include "support/LoopbackServer.h"

/// Everything that an online game talks to, on loopback: the version, account, server-list, content and gift-code
/// services, and a game server that runs the real rules. All succeed until a test replaces, holds or drops a reply.
class GameServices : public LoopbackServer {
public:
    static constexpr const char* VersionPath = "/CheckVersion";
    static constexpr const char* AuthPath = "/AuthUser";
    static constexpr const char* ServerListPath = "/GetServerList";
    static constexpr const char* CouponPath = "/gift/doReceive.do";
    static constexpr const char* LoginPath = "/Login";
    static constexpr const char* ActionPath = "/Action";

    /// The token that the account service gives, and so the user id of the game login.
    static constexpr const char* Token = "token-1";
    static constexpr const char* ServerName = "龙泉";
    /// The one code that the gift-code service accepts.
    static constexpr const char* GiftCode = "GIFT2024";

    GameServices();
    ~GameServices() override;

    /// The text of a "ClientConfig.json" that is online and points here.
    std::string ClientConfig() const;
    /// Writes that configuration into the folder, makes it the game's streaming folder, and takes the game's requests.
    void ServeFrom(const std::filesystem::path& folder);
    /// Makes the version check name this content file. Answers its path, which ends in its digest.
    std::string OfferContent(const std::string& fileBytes);

    /// The server's records of that user. Changes marked here reach the client with the next operation's reply.
    Zarn::UserContext& Player(const std::string& userId = Token);
    /// Drops that user's records, running quests and session.
    void Forget(const std::string& userId = Token);
    /// Adds a client call to that user's next reply.
    void Push(const std::string& name, const Zarn::Arguments& args, const std::string& userId = Token);

private:
    class Account;

    Account& AccountOf(const std::string& userId);
    Reply Login(const Request& request);
    Reply Action(const Request& request);

    std::map<std::string, std::unique_ptr<Account>> accounts;
    std::map<std::string, std::string> usersBySession;
};
