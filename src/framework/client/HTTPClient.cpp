/*
 * Links the game's calls with the HTTP protocol object. Outgoing calls are written as a JSON array
 * of arguments and queued there. `ProcessMessage` takes one finished result and turns it into a
 * login event, an error event or client calls, which wait in `_Mesasges` and are delivered in the
 * order received.
 */
#include "framework/client/HTTPClient.h"

#include "engine/services/Log.h"
#include "framework/client/GameClient.h"
#include "framework/core/Formats.h"

namespace Zarn {

HTTPClient::HTTPClient(GameClient& client)
    : GameConnection(client), _Client([this](const Message& call) {
          // An unknown call is passed over at delivery; a known one must fit its receiver.
          if (const MethodItem* method = Client.FindServerMethod(call.name)) {
              method->Check(call.args);
          }
      }) {}

void HTTPClient::Login(const std::string& UserID, const std::string& PlatformInfo) {
    _Client.Logout();
    _Client.Login(_Url, UserID, PlatformInfo);
}

void HTTPClient::SendData(const std::string& MethodName, const Arguments& Params) {
    _Client.SendAction(MethodName, WriteJson(Value::Array(Params)));
}

void HTTPClient::ProcessMessage() {
    const auto result = _Client.GetResult();
    if (!result) {
        return;
    }
    if (result->isLogin) {
        Client.LoginResult.Invoke(result->error ? Text(result->response) : std::nullopt);
        return;
    }
    if (result->error) {
        Client.NetworkError.Invoke(false, result->response);
        return;
    }
    for (auto& call : result->calls) {
        _Mesasges.push_back(std::move(call));
    }
    // The pause is looked at before each message, so one that is set during a delivery holds back
    // the rest. They stay queued until a later good reply reaches this loop.
    while (!IsPause && !_Mesasges.empty()) {
        // The message leaves the queue before it is delivered, so a receiver that throws does not
        // get it a second time.
        const Message message = std::move(_Mesasges.front());
        _Mesasges.pop_front();
        // A call that this client does not know, perhaps from a newer server, is passed over.
        if (!Client.FindServerMethod(message.name)) {
            if (unknownCalls.insert(message.name).second) {
                Engine::Log::Warning("the game server sent the unknown call <{}>; it is skipped", message.name);
            }
            continue;
        }
        Client.ProcessClientMethod(message.name, message.args);
    }
}

}  // namespace Zarn
