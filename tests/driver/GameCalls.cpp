/*
 * Sends operations to the server through the game's own client and lists the client calls they
 * cause. Both entry points hand their action to Watch, which refuses a remote server, listens
 * while the action runs, and returns what was heard.
 */
#include "driver/GameCalls.h"

#include "binding/TesskGameClient.h"
#include "framework/core/Error.h"
#include "framework/core/Formats.h"
#include "framework/platform/ClientApi.h"
#include "framework/platform/ZarnPlatform.h"

namespace GameCalls {
namespace {

using Zarn::Value;

template <class Action>
Value Watch(Action action) {
    if (ClientApi::OnlineMode()) {
        throw Zarn::Error("the client is configured for a remote server");
    }
    TesskGameClient& client = TesskGameClient::Default();
    Value calls = Value::Array();
    // Declared after the list that the listener writes to, so it is destroyed before it.
    Zarn::ListenerOwner watcher;
    client.CallReceived.AddListener(&watcher, [&](const std::string& name, const Zarn::Arguments& args) {
        // Each call becomes an object with one member, its name, holding the array of its
        // arguments.
        calls.Append(Value::Object()).Append(name, Value::Array(args));
    });
    action(client);
    return calls;
}

}  // namespace

Value Login() {
    return Watch([](TesskGameClient& client) {
        client.Login(ClientApi::UserID(), ZarnPlatform::defaultInstance().GetValue("PlatformInfo"));
        client.TesskGameNetworkServerApi().GetAvatar();
    });
}

Value Send(const std::string& operation, std::string_view arguments) {
    // Parsed before anything is sent, so malformed arguments throw without touching the server.
    const Zarn::Arguments args = Zarn::ParseJson(arguments).Require(Value::Kind::Array).Items();
    return Watch([&](TesskGameClient& client) { client.Connection().SendData(operation, args); });
}

}  // namespace GameCalls
