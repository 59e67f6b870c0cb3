#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/client/GameConnection.h"
#include "framework/events/Event.h"
#include "framework/livedata/UserContext.h"

namespace Zarn {

/// The connection that is its own server. An operation runs as it is sent; then the save file is rewritten, and only
/// once it is written are the operation's client calls delivered and the changed records pushed, all inside the call.
///
/// A save that cannot be written holds everything back: the client hears nothing of that operation, nor of any later
/// one, until `Retry` (or a later operation) writes the whole save. Meanwhile the file keeps the last whole save,
/// `GetQueueSize` counts one call waiting, and `SaveFailed` is raised.
class GameLocalServer : public GameConnection {
public:
    explicit GameLocalServer(GameClient& client);

    Zarn::UserContext& UserContext() { return context; }
    void SetDataPath(std::filesystem::path path) { DataPath = std::move(path); }
    /// Teaches the save file's reader a record type.
    void AddType(const RecordType& type);

    /// Loads the save file, if there is one. One that cannot be read (a link that leads nowhere among them) is an
    /// error, and `LoginResult` is not raised.
    void Login(const std::string& UserInfo, const std::string& PlatformInfo) override;
    /// Forgets the player, and whatever a failed save held back.
    void Logout() override;
    /// Refuses to run while there is a save file that is not loaded, because it would be overwritten.
    void SendData(const std::string& MethodName, const Arguments& Params) override;
    int GetQueueSize() const override { return saveError ? 1 : 0; }
    /// Raises `SaveFailed` again while the save is behind, so that each new scene shows it.
    void ProcessMessage() override;
    /// After a failed save: serialises every record anew and writes the whole save; once it is written, delivers what
    /// was held back.
    void Retry() override;

    const std::filesystem::path& SaveFile() const { return DataPath; }
    /// Why the last write failed, while the file is behind the game; none once a write succeeds.
    const std::optional<std::string>& SaveError() const { return saveError; }
    /// Raised when a write fails, and at each `ProcessMessage` until one succeeds.
    Event<> SaveFailed;

    /// The whole save file's text for those records, serialised afresh. The file holds exactly these bytes.
    static std::string FormatSave(const LiveRecords& records);

private:
    /// Hands the server's calls to the client's receivers, or holds them back while asked to. It keeps no books and
    /// refuses no spend.
    class ServerProxy final : public IServerProxy {
    public:
        explicit ServerProxy(GameClient& receiver) : client(receiver) {}

        void SendData(const std::string& MethodName, const Arguments& args) override;
        void Log(const std::string&, const std::vector<std::string>&) override {}
        void Consume(uint32_t, const std::string&) override {}
        void AddMoney(uint32_t, const std::string&) override {}

        /// Delivers the calls held back, in order. Each leaves the queue before it is delivered.
        void Deliver();
        void Drop() { held.clear(); }

        bool holding = false;

    private:
        GameClient& client;
        std::vector<std::pair<std::string, Arguments>> held;
        size_t delivered = 0;  ///< How many of `held` have left.
    };

    /// The save's text, kept record by record so that only what changed is serialised again.
    class SaveText {
    public:
        /// The text for the records as they are, with every record that the context marked since serialised anew.
        const std::string& Format(Zarn::UserContext& context);
        void Forget() { pieces.clear(); }

    private:
        struct Piece {
            const LIVE_OBJECT* record = nullptr;
            std::string text;
        };
        std::unordered_map<Guid, Piece> pieces;
        std::string text;
    };

    void ClaimSave();
    /// Writes the save; on failure keeps the error and raises `SaveFailed`. Answers whether it was written.
    bool Save();
    /// Delivers what was held back, then pushes the changed records.
    void Deliver();

    ServerProxy proxy;
    Zarn::UserContext context;
    std::filesystem::path DataPath;
    Zarn::UserContext::TypeMap TypeMap;
    bool ownsSave = false;  ///< The context holds what the save file holds, or there was no file.
    SaveText saveText;
    std::optional<std::string> saveError;
};

}  // namespace Zarn
