#include "framework/client/GameLocalServer.h"

#include "engine/services/Files.h"
#include "framework/client/GameClient.h"
#include "framework/core/Codec.h"

namespace Zarn {
namespace {

std::vector<UserObject> ParseSave(std::string_view text) {
    return FromValue<std::vector<UserObject>>(ParseJson(text).Require(Value::Kind::Array));
}

std::string FormatSave(const LiveRecords& records) {
    std::string text = "[\n";
    size_t remaining = records.Size();
    for (const auto& [uuid, record] : records) {
        const UserObject object = ToUserObject(*record);
        text += "\t{\n";
        text += fmt::format("\t\t\"{0}\" : \"{1}\",\n", "Uuid", object.Uuid.ToString());
        text += fmt::format("\t\t\"{0}\" : \"{1}\",\n", "Type", object.Type);
        text += fmt::format("\t\t\"{0}\" : {1}\n", "Data", WriteJson(Value::String(object.Data)));
        text += --remaining > 0 ? "\t},\n" : "\t}\n";
    }
    return text + "]\n";
}

}  // namespace

void GameLocalServer::ServerProxy::SendData(const std::string& MethodName, const Arguments& args) {
    client.ProcessClientMethod(MethodName, args);
}

GameLocalServer::GameLocalServer(GameClient& client) : GameConnection(client), proxy(client), context(proxy) {}

void GameLocalServer::AddType(const RecordType& type) {
    if (!type.isLive || !TypeMap.emplace(type.name, &type).second) {
        throw Error("{0} is not a live record type, or was added before", type.qualifiedName);
    }
}

void GameLocalServer::Login(const std::string&, const std::string&) {
    Logout();
    if (exists(DataPath)) {
        context.LoadData(ParseSave(Engine::Files::ReadFile(DataPath)), TypeMap);
    }
    ownsSave = true;
    Client.LoginResult.Invoke(std::nullopt);
}

void GameLocalServer::Logout() {
    ownsSave = false;
    context.Reset();
}

void GameLocalServer::SendData(const std::string& MethodName, const Arguments& Params) {
    ClaimSave();
    context.Invoke(MethodName, Params);
    context.Sync();
    ClaimSave();  // A listener may have logged out meanwhile.
    Engine::Files::WriteFile(DataPath, FormatSave(context.GetAllLiveObject()));
}

void GameLocalServer::ClaimSave() {
    if (!ownsSave && exists(DataPath)) {
        throw Error("the save file {0} is not loaded and must not be overwritten", DataPath.string());
    }
    ownsSave = true;
}

}  // namespace Zarn
