#include "framework/client/GameLocalServer.h"

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "framework/client/GameClient.h"
#include "framework/core/Codec.h"

namespace Zarn {
namespace {

std::vector<UserObject> ParseSave(std::string_view text) {
    return FromValue<std::vector<UserObject>>(ParseJson(text).Require(Value::Kind::Array));
}

/// One record's part of the save, up to its closing brace, which depends on whether another record follows.
std::string FormatRecord(const LIVE_OBJECT& record) {
    const UserObject object = ToUserObject(record);
    std::string text = "\t{\n";
    text += fmt::format("\t\t\"{0}\" : \"{1}\",\n", "Uuid", object.Uuid.ToString());
    text += fmt::format("\t\t\"{0}\" : \"{1}\",\n", "Type", object.Type);
    text += fmt::format("\t\t\"{0}\" : {1}\n", "Data", WriteJson(Value::String(object.Data)));
    return text;
}

constexpr std::string_view SaveStart = "[\n";
constexpr std::string_view SaveEnd = "]\n";
constexpr std::string_view RecordEnd = "\t},\n";
constexpr std::string_view LastRecordEnd = "\t}\n";

/// Holds the server's calls back for as long as it lives.
class Holding {
public:
    explicit Holding(bool& flag) : held(flag), was(std::exchange(flag, true)) {}
    ~Holding() { held = was; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    bool& held;
    const bool was;
};

}  // namespace

void GameLocalServer::ServerProxy::SendData(const std::string& MethodName, const Arguments& args) {
    if (holding) {
        held.emplace_back(MethodName, args);
    } else {
        client.ProcessClientMethod(MethodName, args);
    }
}

void GameLocalServer::ServerProxy::Deliver() {
    // A receiver may send another operation, whose calls join the queue and are delivered in their turn.
    while (delivered < held.size()) {
        const auto [name, args] = std::move(held[delivered++]);
        if (delivered == held.size()) {
            held.clear();
            delivered = 0;
        }
        client.ProcessClientMethod(name, args);
    }
}

std::string GameLocalServer::FormatSave(const LiveRecords& records) {
    std::string text(SaveStart);
    size_t remaining = records.Size();
    for (const auto& [uuid, record] : records) {
        text += FormatRecord(*record);
        text += --remaining > 0 ? RecordEnd : LastRecordEnd;
    }
    return text += SaveEnd;
}

const std::string& GameLocalServer::SaveText::Format(Zarn::UserContext& context) {
    for (const Guid& uuid : context.TakeUnsaved()) {
        pieces.erase(uuid);
    }
    const LiveRecords& records = context.GetAllLiveObject();
    if (pieces.size() > records.Size()) {
        pieces.clear();  // Some were removed without a mark.
    }
    const size_t capacity = text.size();
    text.clear();
    text.reserve(capacity);
    text += SaveStart;
    size_t remaining = records.Size();
    for (const auto& [uuid, record] : records) {
        Piece& piece = pieces[uuid];
        if (piece.record != record.get() || piece.text.empty()) {
            piece = {record.get(), FormatRecord(*record)};
        }
        text += piece.text;
        text += --remaining > 0 ? RecordEnd : LastRecordEnd;
    }
    text += SaveEnd;
    return text;
}

GameLocalServer::GameLocalServer(GameClient& client) : GameConnection(client), proxy(client), context(proxy) {}

void GameLocalServer::AddType(const RecordType& type) {
    if (!type.isLive || !TypeMap.emplace(type.name, &type).second) {
        throw Error("{0} is not a live record type, or was added before", type.qualifiedName);
    }
}

void GameLocalServer::Login(const std::string&, const std::string&) {
    Logout();
    // A link that leads nowhere may be a save on a disk that is not there now: it cannot be read, so it is no new
    // player's.
    if (Engine::Files::Taken(DataPath)) {
        context.LoadData(ParseSave(Engine::Files::ReadFile(DataPath)), TypeMap);
    }
    ownsSave = true;
    Client.LoginResult.Invoke(std::nullopt);
}

void GameLocalServer::Logout() {
    ownsSave = false;
    context.Reset();
    saveText.Forget();
    saveError.reset();
    proxy.Drop();
}

void GameLocalServer::SendData(const std::string& MethodName, const Arguments& Params) {
    ClaimSave();
    try {
        const Holding holding(proxy.holding);
        context.Invoke(MethodName, Params);
    } catch (...) {
        // A refused or failed operation saves nothing; what it said before it failed is said, unless a failed save
        // holds the calls back.
        if (!saveError) {
            proxy.Deliver();
        }
        throw;
    }
    ClaimSave();  // The operation may have logged out.
    if (Save()) {
        Deliver();
    }
}

void GameLocalServer::ProcessMessage() {
    if (saveError) {
        SaveFailed.Invoke();
    }
}

void GameLocalServer::Retry() {
    if (!saveError) {
        return;
    }
    // Nothing kept from before the failure is trusted: every record is serialised again.
    saveText.Forget();
    if (Save()) {
        Deliver();
    }
}

bool GameLocalServer::Save() {
    try {
        Engine::Files::WriteFile(DataPath, saveText.Format(context));
        saveError.reset();
        return true;
    } catch (const std::exception& error) {
        saveText.Forget();
        saveError = error.what();
        Engine::Log::Error("The game was not saved: {}", error.what());
        SaveFailed.Invoke();
        return false;
    }
}

void GameLocalServer::Deliver() {
    proxy.Deliver();
    context.Sync();
}

void GameLocalServer::ClaimSave() {
    if (!ownsSave && Engine::Files::Taken(DataPath)) {
        throw Error("the save file {0} is not loaded and must not be overwritten", DataPath.string());
    }
    ownsSave = true;
}

}  // namespace Zarn
