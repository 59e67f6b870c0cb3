#pragma once

#include <filesystem>
#include <string>

#include "framework/client/GameConnection.h"
#include "framework/livedata/UserContext.h"

namespace Zarn {

/// The connection that is its own server. An operation runs as it is sent, its client calls are delivered inside it,
/// and then the changed records are pushed and the save file is rewritten.
class GameLocalServer : public GameConnection {
public:
    explicit GameLocalServer(GameClient& client);

    Zarn::UserContext& UserContext() { return context; }
    void SetDataPath(std::filesystem::path path) { DataPath = std::move(path); }
    /// Teaches the save file's reader a record type.
    void AddType(const RecordType& type);

    /// Loads the save file, if there is one. One that cannot be read is an error, and `LoginResult` is not raised.
    void Login(const std::string& UserInfo, const std::string& PlatformInfo) override;
    void Logout() override;
    /// Refuses to run while there is a save file that is not loaded, because it would be overwritten.
    void SendData(const std::string& MethodName, const Arguments& Params) override;

    const std::filesystem::path& SaveFile() const { return DataPath; }

private:
    /// Hands the server's calls straight to the client's receivers. It keeps no books and refuses no spend.
    class ServerProxy final : public IServerProxy {
    public:
        explicit ServerProxy(GameClient& receiver) : client(receiver) {}

        void SendData(const std::string& MethodName, const Arguments& args) override;
        void Log(const std::string&, const std::vector<std::string>&) override {}
        void Consume(uint32_t, const std::string&) override {}
        void AddMoney(uint32_t, const std::string&) override {}

    private:
        GameClient& client;
    };

    void ClaimSave();

    ServerProxy proxy;
    Zarn::UserContext context;
    std::filesystem::path DataPath;
    Zarn::UserContext::TypeMap TypeMap;
    bool ownsSave = false;  ///< The context holds what the save file holds, or there was no file.
};

}  // namespace Zarn
